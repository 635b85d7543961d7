#pragma once

// The federation's table entries as the rules read them: a wrestler by his place in the roster,
// a finish by what kind of finish it is. Texts are read into these once, where they enter
// (a pick, a booked match); the rules compare these, never display texts.

#include "content/federation.h"

#include <compare>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace korvax::content {

class Wrestler {
public:
    // The wrestler at that place in the roster, from 0; throws std::out_of_range past its end.
    static constexpr Wrestler at(std::size_t index) {
        if (index >= Roster.size()) throw std::out_of_range("no wrestler at that place in the roster");
        return Wrestler(index);
    }
    // The wrestler of that name, or nothing for a name the roster lacks.
    static constexpr std::optional<Wrestler> named(std::string_view name) {
        for (std::size_t i = 0; i < Roster.size(); ++i)
            if (Roster[i] == name) return Wrestler(i);
        return std::nullopt;
    }

    constexpr std::size_t index() const { return index_; }
    constexpr std::string_view name() const { return Roster[index_]; }

    friend constexpr auto operator<=>(Wrestler, Wrestler) = default;

private:
    explicit constexpr Wrestler(std::size_t index) : index_(index) {}
    std::size_t index_;
};

inline constexpr std::size_t kWrestlers = Roster.size();

// How a match was won, as its finish's table entry says.
struct Finish {
    enum class Kind {
        None,              // no finish picked, or none the tables hold
        Move,              // a finishing move: `move` is its place in FinishingMoves
        Table,             // "by putting his opponent through a table"
        Chair,             // "by use of a chair"
        Interference,      // "interference from ...": `wrestler` is who came out
        Disqualification,  // "by DQ"
    };

    Kind kind = Kind::None;
    std::size_t move = 0;
    std::optional<Wrestler> wrestler;
    std::string_view text;  // the table's entry; empty for None

    // The finish a table entry names; any other text is None.
    static constexpr Finish read(std::string_view text) {
        for (std::size_t i = 0; i < FinishingMoves.size(); ++i)
            if (FinishingMoves[i] == text) return {Kind::Move, i, std::nullopt, FinishingMoves[i]};
        if (text == OtherOutcomes[kTable]) return {Kind::Table, 0, std::nullopt, OtherOutcomes[kTable]};
        if (text == OtherOutcomes[kChair]) return {Kind::Chair, 0, std::nullopt, OtherOutcomes[kChair]};
        if (text == OtherOutcomes[kDisqualification])
            return {Kind::Disqualification, 0, std::nullopt, OtherOutcomes[kDisqualification]};
        for (std::size_t i = 0; i < kWrestlers; ++i)
            if (OtherOutcomes[kFirstInterference + i] == text)
                return {Kind::Interference, 0, Wrestler::at(i), OtherOutcomes[kFirstInterference + i]};
        return {};
    }

private:
    // Where the other outcomes stand in their table: the table, the chair, one interference a
    // wrestler in roster order, then the disqualification.
    static constexpr std::size_t kTable = 0;
    static constexpr std::size_t kChair = 1;
    static constexpr std::size_t kFirstInterference = 2;
    static constexpr std::size_t kDisqualification = kFirstInterference + kWrestlers;
};

static_assert(OtherOutcomes.size() == 2 + kWrestlers + 1,
              "a table, a chair, one interference a wrestler, and a disqualification");
static_assert(Finish::read("by putting his opponent through a table").kind == Finish::Kind::Table &&
              Finish::read("by use of a chair").kind == Finish::Kind::Chair &&
              Finish::read("by DQ").kind == Finish::Kind::Disqualification &&
              Finish::read("interference from JRZ").wrestler == Wrestler::named("JRZ") &&
              Finish::read("the Thundril Bomb").move == 10 && Finish::read("").kind == Finish::Kind::None);

}  // namespace korvax::content
