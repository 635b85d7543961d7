#pragma once

// The federation's fixed tables. Every list in the game shows these entries in exactly
// this order, so they are ordered constants and nothing ever sorts or edits them.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace korvax::content {

template <std::size_t N>
using Table = std::array<std::string_view, N>;

inline constexpr Table<15> Roster{
    "Tavrik Brannoch", "Olem Pellard",   "Ulvar Crowdis", "Vexen",         "Osmer Halvane",
    "Dunmar Aldrecht", "Ulvar Aldrecht", "Rulf Querrow",  "Edrik Colvane", "Wrenfold",
    "Garro Thundrel",  "Fenn Quistor",   "JRZ",           "Vell Brimsby",  "Nollan Driftmoor",
};

inline constexpr Table<15> FinishingMoves{
    "the Legdrop of Ruin",   "a Hairpin Powerbomb",        "the Wayfarer Edge",    "a Hornet Deathlock",
    "the Rivetgun",          "a Top Rope Bulldog",         "the Aldrecht Lounger", "a One Punch Knockout",
    "a Figurefour Leg Lock", "a Shooting Star Press",      "the Thundril Bomb",    "a Fenn Bockbuster",
    "a Garnet Cutter",       "the use of knuckle dusters", "the Nightfall",
};

inline constexpr Table<18> OtherOutcomes{
    "by putting his opponent through a table",
    "by use of a chair",
    "interference from Tavrik Brannoch",
    "interference from Olem Pellard",
    "interference from Ulvar Crowdis",
    "interference from Vexen",
    "interference from Osmer Halvane",
    "interference from Dunmar Aldrecht",
    "interference from Ulvar Aldrecht",
    "interference from Rulf Querrow",
    "interference from Edrik Colvane",
    "interference from Wrenfold",
    "interference from Garro Thundrel",
    "interference from Fenn Quistor",
    "interference from JRZ",
    "interference from Vell Brimsby",
    "interference from Nollan Driftmoor",
    "by DQ",
};

// The finish list offers the finishing moves first, then the other outcomes.
inline constexpr Table<FinishingMoves.size() + OtherOutcomes.size()> FinishChoices = [] {
    Table<FinishingMoves.size() + OtherOutcomes.size()> all{};
    std::size_t i = 0;
    for (auto entry : FinishingMoves) all[i++] = entry;
    for (auto entry : OtherOutcomes) all[i++] = entry;
    return all;
}();

// Entries are numbered from 1, as the player counts them.
template <std::size_t N>
constexpr std::string_view entryAt(const Table<N>& table, std::size_t position) {
    if (position < 1 || position > N) throw std::out_of_range("table position out of range");
    return table[position - 1];
}

}  // namespace korvax::content
