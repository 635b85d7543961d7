#pragma once

#include "card/file_path.h"
#include "card/rating_source.h"

#include <cstdint>
#include <functional>

namespace korvax::windows {

// What the game is started with: where the results file lives, where the ratings come from,
// the seed of a new season's proposals, and where the season is kept (empty: nowhere). main
// passes the player's; tests pass a folder of their own, a fresh source and a fixed seed.
struct GameSetup {
    card::FilePath resultsFile;
    std::reference_wrapper<card::RatingSource> ratings;
    std::uint32_t storylineSeed = 1;
    card::FilePath seasonFile = {};
};

}  // namespace korvax::windows
