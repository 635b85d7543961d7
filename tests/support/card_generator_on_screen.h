#pragma once

#include "support/dialog_script.h"
#include "support/temp_home.h"
#include "toolkit/window_slot.h"
#include "windows/card_generator.h"

// A card generator of its own for one test: a fresh home folder (with or without the results
// folder), its boxes answered by a script, the window made at the first call of window().
struct CardGeneratorOnScreen {
    explicit CardGeneratorOnScreen(bool withResultsFolder = true) : home(withResultsFolder) {}

    korvax::windows::Form2& window() { return slot.show(); }

    TempHome home;
    DialogScript dialogs;
    korvax::toolkit::WindowSlot<korvax::windows::Form2> slot;
};
