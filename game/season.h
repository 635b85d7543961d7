#pragma once

// The game in progress, from its first card: the shows run, what passed between the wrestlers,
// the storylines and the proposals offered, kept in the season file as they happen. Its
// operations are what the player does; the windows only pass the player's picks to it and show
// what it says. Plain C++, tested without any window.

#include "card/file_path.h"
#include "card/show_run.h"
#include "game/season_file.h"
#include "storyline/proposals.h"
#include "storyline/storylines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvax::game {

// The year the meeting speaks of: a show a week, and Korvax has fifty-two to catch up with the
// Draymor in the ratings.
inline constexpr std::size_t kWeeksInAYear = 52;

class Season {
public:
    // A season kept nowhere. The proposals draw from a generator of their own with that seed,
    // never the ratings'.
    explicit Season(std::uint32_t proposalSeed);
    // The season kept in that file (empty: nowhere), continued where the last launch left it,
    // or a new one there with that seed. What the player must be told of the file goes in news.
    // Only what tells whether the file can be trusted is read now: the season itself is read
    // when it is first needed, so a long season costs a start nothing.
    static std::unique_ptr<Season> resume(const card::FilePath& file, std::uint32_t newSeed, std::string& news);
    ~Season();
    Season(const Season&) = delete;
    Season& operator=(const Season&) = delete;

    // A card was run: its meetings, acts, angles and chapters are taken at once, and kept.
    void showRun(card::ShowRun show);
    // Generate: the next proposal, or nothing when nothing new is left to propose.
    std::optional<storyline::Proposal> propose();
    // Starts a storyline; empty, or the plain reason it was refused.
    std::string start(const storyline::Storyline& storyline, StartedFrom from = StartedFrom::Picks);
    // Ends the current storyline at that place; empty, or the reason.
    std::string end(int position);
    // Starts over with no show run and no storyline. The season played so far is kept beside,
    // named with its first and last nights' days, never deleted. What to tell the player.
    std::string beginNew();

    // Whether what is played now is kept for the next launch.
    bool kept() const { return file_ != nullptr; }
    // Told, once, when something could not be kept or the file was found damaged in play: what
    // to say to the player. The season kept before stays as it was.
    void onKeepFailed(std::function<void(const std::string&)> tell) { keepFailed_ = std::move(tell); }

    // The season so far; the first of these reads it from the file.
    const std::vector<ShowListed>& shows();
    // The year's standing, one line a year: each year over gives its verdict ("Year 1: Korvax
    // caught up with the Draymor, averaging ..."), then the year in progress, week by week
    // ("Week 12 of 52: Korvax averages 5.48, Draymor 5.52"). A new year begins after week 52.
    std::vector<std::string> yearLines();
    // A show as the season lists it: "Night 12, Korvax Rampage: Korvax 5.48, Draymor 5.52; main
    // event won by Vexen". Nights count from 1.
    std::string showLine(std::size_t night);
    // Both ratings over the season, in words: "Ratings over 52 nights: Korvax ahead on 27;
    // averages 5.49 and 5.51" (Korvax's first).
    std::string ratingsInWords();
    const storyline::History& history();
    const storyline::Storylines& storylines();

    // Called after every card run, and when a new season begins, for as long as the season lives.
    void onChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

private:
    struct State;
    // The season with its rules, its record, or both, read from the file if need be.
    State& load(bool rules, bool record);
    State& state();
    // A season with nothing in it yet, nothing to read.
    std::unique_ptr<State> emptyState() const;
    // Keeps the entry, which the season in memory already has.
    void keep(const SeasonEvent& event, const std::string& what);
    // The season could not be read: the player is told, and a new one begins.
    void unreadable(const sql::SqlError& error);
    void tell(const std::string& told) const;
    void changed();

    std::unique_ptr<SeasonFile> file_;
    card::FilePath path_;
    std::uint32_t seed_;
    std::function<void(const std::string&)> keepFailed_;
    std::unique_ptr<State> state_;  // read from the file when first needed
    std::vector<std::function<void()>> listeners_;
};

}  // namespace korvax::game
