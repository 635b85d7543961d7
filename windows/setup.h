#pragma once

#include "card/rating_source.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace korvax::windows {

// What the game is started with: where the results file lives, where the ratings come from,
// and the seed of the storyline proposals' own generator. main passes the player's; tests
// pass a folder of their own, a fresh source and a fixed seed.
struct GameSetup {
    std::filesystem::path resultsFile;
    std::reference_wrapper<card::RatingSource> ratings;
    std::uint32_t storylineSeed = 1;
};

}  // namespace korvax::windows
