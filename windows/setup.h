#pragma once

#include "card/rating_source.h"

#include <filesystem>
#include <functional>

namespace korvax::windows {

// What the game is started with: where the results file lives and where the ratings come
// from. main passes the player's; tests pass a folder of their own and a fresh source.
struct GameSetup {
    std::filesystem::path resultsFile;
    std::reference_wrapper<card::RatingSource> ratings;
};

}  // namespace korvax::windows
