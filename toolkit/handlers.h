#pragma once

#include <functional>

namespace korvax::toolkit {

// Runs one handler of the game; every backend delivers every event through it. This is the one
// place where the game catches exceptions: no event loop can carry one (it would end the
// program with the player's card), so whatever a handler throws is told to the player in a
// warning box, and the game goes on.
void runHandler(const std::function<void()>& handler) noexcept;

}  // namespace korvax::toolkit
