#pragma once

// The promoter's storylines: which pairs of wrestlers have one, of which kind, and what has
// happened between them since. Plain C++, so its rules are tested without any window; the
// storyline window only passes picks through and shows what this says.

#include "card/shows_run.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korvax::storyline {

inline constexpr std::array<std::string_view, 3> StorylineKinds{"Feud", "Alliance", "Title pursuit"};

struct Storyline {
    std::string kind;
    std::string first;
    std::string second;

    friend bool operator==(const Storyline&, const Storyline&) = default;
    bool samePair(const std::string& a, const std::string& b) const {
        return (first == a && second == b) || (first == b && second == a);
    }
};

// "Feud: Vexen vs JRZ"; an alliance joins its pair with "and".
std::string describe(const Storyline& storyline);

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
    std::string end(int position);

    const std::vector<Storyline>& current() const { return current_; }
    bool hasPair(const std::string& a, const std::string& b) const;

    // Every match between the pair on a card run since the storyline started, in the order run:
    // "Night One: Vexen def JRZ by DQ".
    std::vector<std::string> chapters(int position, const std::vector<card::RunCard>& shows) const;

private:
    std::vector<Storyline> current_;
    std::vector<std::size_t> since_;  // for each storyline, the cards run before it started
};

}  // namespace korvax::storyline
