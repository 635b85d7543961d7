#pragma once

namespace korvax::toolkit {

// Ends the game: every window closes, shown or hidden, and the event loop returns 0.
void endProgram();

}  // namespace korvax::toolkit
