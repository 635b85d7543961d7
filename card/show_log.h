#pragma once

#include "card/match_card.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace korvax::card {

// One show as it was run: its name and its six matches.
struct ShowRun {
    std::string showName;
    std::array<MatchSlot, kMatchCount> matches;
};

// The shows run since the game started, oldest first. The card generator appends each card
// it runs; whoever follows the shows (the storyline tools) reads it, or is told of each run.
// Nothing of it is saved.
class ShowLog {
public:
    void append(ShowRun card) {
        shows_.push_back(std::move(card));
        for (const auto& listener : listeners_) listener();
    }
    const std::vector<ShowRun>& shows() const { return shows_; }
    // Called after every card appended, for as long as the record lives.
    void onAppend(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

private:
    std::vector<ShowRun> shows_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace korvax::card
