#pragma once

namespace korvax::windows {

// The application-wide settings every start of the game makes, before any window exists.
void configureApplication();

}  // namespace korvax::windows
