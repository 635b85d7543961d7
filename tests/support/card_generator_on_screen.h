#pragma once

#include "support/dialog_script.h"
#include "support/temp_home.h"
#include "toolkit/window_slot.h"
#include "windows/card_generator.h"

#include <memory>

// A card generator of its own for one test: a fresh home folder (with or without the results
// folder), its boxes answered by a script, ratings drawn from a fresh generator, so they are
// the same in every test, and the window made at the first call of window().
struct CardGeneratorOnScreen {
    explicit CardGeneratorOnScreen(bool withResultsFolder = true) : home(withResultsFolder) {}

    korvax::windows::Form2& window() { return slot.show(); }
    // The window if it has been made, without showing it again.
    korvax::windows::Form2& existing() { return slot.get() != nullptr ? *slot.get() : slot.show(); }

    TempHome home;
    DialogScript dialogs;
    korvax::card::RatingSource source;
    korvax::toolkit::WindowSlot<korvax::windows::Form2> slot{
        [this] { return std::make_unique<korvax::windows::Form2>(korvax::card::defaultResultsPath(), source); }};
};
