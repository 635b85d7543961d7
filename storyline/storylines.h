#pragma once

// The promoter's storylines: which pairs of wrestlers have one, of which kind, what has happened
// between them since, night by night, with the turns it took and its running score; and the
// storylines that have ended, kept with their chapters for the player to read. Plain C++, so its
// rules are tested without any window; the storyline window only passes picks through and shows
// what this says.

#include "storyline/history.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvax::storyline {

// After a storyline ends, its pair rests for this many shows before it is proposed again.
inline constexpr std::size_t kRestingShows = 3;
// A feud with this many nights of chapters is hot: the deciding match is due.
inline constexpr std::size_t kHotFeud = 3;
// A storyline without a chapter for this many shows has gone cold.
inline constexpr std::size_t kColdShows = 5;

struct StorylineLog {
    Storyline storyline;
    std::optional<std::size_t> endedAfter;  // the nights run when it ended
    std::vector<std::string> chapters;      // "Night 3, Korvax Rampage: Vexen def JRZ by DQ"
    std::array<int, 2> wins{};              // their meetings since it started: first's, second's
    std::array<int, 2> helped{};            // in an alliance, the times first helped second, and back
    std::string betrayal;                   // in an alliance broken: "broken on night 5: ...", until a reunion
    std::string outcome;                    // a feud decided, a pursuit over: "decided: Vexen won it, 5–4"
    std::size_t startedAfter = 0;           // the nights run when it started
    std::size_t lastChapter = 0;            // the night of its newest chapter; 0 for none yet
    std::size_t nightsNow = 0;              // the nights run, as of its newest night
    std::string cause;                      // what it was started for: "Vexen beat JRZ with a chair"
    int run = 1;                            // the pair's first storyline this season, or a later one
};

class Storylines {
public:
    // Starts a storyline; empty on success, otherwise the plain reason it was refused: a
    // wrestler cannot have one with himself, the pair (in either order) already has one, or a
    // title pursuit has no man on top to chase yet, or picks another man.
    std::string start(const Storyline& storyline, const History& history, std::string cause = {});
    // What start would say, without starting anything: empty when it would start.
    std::string refusal(const Storyline& storyline, const History& history) const;
    // Ends the storyline at that position: it moves, with its chapters, to the finished ones.
    // Empty on success, otherwise the reason.
    std::string end(int position, const History& history);

    // Adds the chapters the newest night of the history makes (call after History::addNight).
    void addNight(const Night& night, const History& history);

    const std::vector<StorylineLog>& current() const { return current_; }
    const std::vector<StorylineLog>& finished() const { return finished_; }
    bool hasPair(Wrestler a, Wrestler b) const;
    // The pair's storyline ended fewer than kRestingShows shows ago.
    bool resting(Wrestler a, Wrestler b, std::size_t nightsRun) const;

    // Its state in bytes and back, for a season file to keep (kept_state.cpp).
    void write(StateWriter& out) const;
    void read(StateReader& in);

private:
    std::vector<StorylineLog> current_;
    std::vector<StorylineLog> finished_;
    // For each pair, as History::pairIndex orders them: whether it has a current storyline, and
    // the nights run when its last one ended. The generator asks these of every pair it weighs,
    // however long the season.
    std::array<bool, History::kPairs> paired_{};
    std::array<std::optional<std::size_t>, History::kPairs> lastEnded_{};
    std::array<int, History::kPairs> ended_{};  // the storylines of each pair ended so far
};

// When the storyline began and why, and the pair's record where its score, counted since then,
// differs: "Since night 12: Vexen beat JRZ with a chair. Its score counts from then; all told,
// Vexen leads 5–3."
std::string sinceLine(const StorylineLog& log, const History& history);

// The storyline's line in a list: "Feud: Vexen vs JRZ (Vexen leads 2–1)", with "; hot: book the
// deciding match" once a feud is hot, and for a finished one the night it ended.
std::string headline(const StorylineLog& log);

}  // namespace korvax::storyline
