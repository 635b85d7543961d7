#pragma once

#include "card/match_card.h"

#include <array>
#include <string>

namespace korvax::card {

// One show as it was run: its name and its six matches.
struct ShowRun {
    std::string showName;
    std::array<MatchSlot, kMatchCount> matches;
};

}  // namespace korvax::card
