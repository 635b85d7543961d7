#pragma once

// The promoter's storylines: which pairs of wrestlers have one, of which kind, and what has
// happened between them since, night by night. Plain C++, so its rules are tested without any
// window; the storyline window only passes picks through and shows what this says.

#include "card/shows_run.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korvax::storyline {

inline constexpr std::string_view kFeud = "Feud";
inline constexpr std::string_view kAlliance = "Alliance";
// One wrestler chasing the man on top: the winner of the last main event (match 6).
inline constexpr std::string_view kTitlePursuit = "Title pursuit";
inline constexpr std::array<std::string_view, 3> StorylineKinds{kFeud, kAlliance, kTitlePursuit};

// After a storyline ends, its pair rests for this many shows before it is proposed again.
inline constexpr std::size_t kRestingShows = 3;

struct Storyline {
    std::string kind;
    std::string first;
    std::string second;

    friend bool operator==(const Storyline&, const Storyline&) = default;
    bool samePair(std::string_view a, std::string_view b) const {
        return (first == a && second == b) || (first == b && second == a);
    }
};

// "Feud: Vexen vs JRZ"; an alliance joins its pair with "and".
std::string describe(const Storyline& storyline);

// The wrestler an interference names ("interference from JRZ": JRZ), or empty for any other
// finish.
std::string_view interferer(std::string_view finish);

// The storylines running now, in the order they were started. They last as long as the game
// runs; nothing of them is saved.
class Storylines {
public:
    // Starts a storyline; empty on success, otherwise the plain reason it was refused: a pick
    // is missing, a wrestler cannot have one with himself, or the pair (in either order)
    // already has one. showsRunSoFar: how many cards had been run when it started; only later
    // cards make its chapters.
    std::string start(const Storyline& storyline, std::size_t showsRunSoFar = 0);
    // Ends the storyline at that position; empty on success, otherwise the reason.
    std::string end(int position, std::size_t showsRunSoFar = 0);

    const std::vector<Storyline>& current() const { return current_; }
    bool hasPair(std::string_view a, std::string_view b) const;
    // The pair's storyline ended fewer than kRestingShows shows ago.
    bool resting(std::string_view a, std::string_view b, std::size_t showsRunSoFar) const;

    // One chapter a night since the storyline started, for each night on which something
    // happened between the pair: "Night 3, Korvax Rampage: Vexen def JRZ by DQ".
    std::vector<std::string> chapters(int position, const std::vector<card::RunCard>& shows) const;

private:
    struct Ended {
        Storyline storyline;
        std::size_t atShows;
    };
    std::vector<Storyline> current_;
    std::vector<std::size_t> since_;  // for each storyline, the cards run before it started
    std::vector<Ended> ended_;
};

}  // namespace korvax::storyline
