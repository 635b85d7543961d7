#pragma once

#include "card/match_card.h"
#include "card/results_file.h"

#include <array>
#include <string>

namespace korvax::card {

// One show as it was run: its name, its six matches and the ratings it drew.
struct ShowRun {
    std::string showName;
    std::array<MatchSlot, kMatchCount> matches;
    ShowRatings ratings{};
};

}  // namespace korvax::card
