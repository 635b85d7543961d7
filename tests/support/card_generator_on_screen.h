#pragma once

#include "support/dialog_script.h"
#include "temp_folder.h"
#include "windows/card_generator.h"
#include "windows/window_slot.h"

#include <filesystem>
#include <memory>

// A card generator of its own for one test: its results file in a fresh folder (with or
// without the results folder), its boxes answered by a script, ratings drawn from a fresh
// generator, so they are the same in every test, and the window made at the first call of
// window(). The player's own results file is never touched.
struct CardGeneratorOnScreen {
    explicit CardGeneratorOnScreen(bool withResultsFolder = true) {
        if (withResultsFolder) std::filesystem::create_directories(resultsFile.parent_path());
    }

    korvax::windows::Form2& show() { return slot.show(); }
    korvax::toolkit::Window& window() { return existing().window(); }
    // The game window if it has been made, without showing it again.
    korvax::windows::Form2& existing() { return slot.get() != nullptr ? *slot.get() : slot.show(); }
    const std::vector<std::string>& report() { return window().printedLines(); }

    TempFolder folder;
    std::filesystem::path resultsFile = folder.path() / "Tendrel" / "korvax" / "shows.txt";
    DialogScript dialogs;
    korvax::card::RatingSource source;
    korvax::game::Season season{1};
    korvax::windows::WindowSlot<korvax::windows::Form2> slot{[this] {
        return std::make_unique<korvax::windows::Form2>(korvax::windows::GameSetup{resultsFile, source}, season);
    }};
};
