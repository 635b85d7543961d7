#pragma once

#include <functional>
#include <string>

namespace korvax::toolkit {

// Runs one handler of the program; every backend delivers every event through it. This is the
// one place where exceptions are caught: no event loop can carry one (it would end the program
// and whatever the player was doing), so whatever a handler throws is told to the player in a
// warning box, and the program goes on.
void runHandler(const std::function<void()>& handler) noexcept;

// What that box says, in the program's own words, of a failure (what the exception said, or
// "an unknown error."); until one is set, the failure alone.
void setFailureWording(std::function<std::string(const std::string& failure)> wording);

}  // namespace korvax::toolkit
