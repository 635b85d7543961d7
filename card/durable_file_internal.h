#pragma once

#include "card/durable_file.h"

#include <chrono>
#include <string>

namespace korvax::card {

// A fresh name for a temporary file. It is short and does not grow with the target's name, so a
// path that is valid for the target stays valid for the temporary file beside it.
std::string newTemporaryName();

// A temporary file of ours that is older than this was left by a write that never finished; a
// younger one may belong to another copy of the game writing at this moment.
inline constexpr std::chrono::minutes kStaleTemporaryAge{10};

}  // namespace korvax::card
