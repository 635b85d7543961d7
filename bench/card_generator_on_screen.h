#pragma once

#include "card/rating_source.h"
#include "card/show_log.h"
#include "toolkit/dialogs.h"
#include "toolkit/qt/native.h"
#include "windows/window_slot.h"
#include "windows/card_generator.h"

#include <QApplication>
#include <QWindow>

#include <filesystem>
#include <memory>

// The card generator on screen for a benchmark, its results folder missing and its warning
// boxes answered by nobody, so a run's own cost is measured without the file and without a box.
// The benchmarks measure the Qt backend's widgets themselves, as the player's clicks reach them.
struct CardGeneratorOnScreen final : korvax::toolkit::DialogAnswerer {
    CardGeneratorOnScreen() {
        korvax::toolkit::setDialogAnswerer(this);
        // Nothing is painted until the window is exposed: wait for it, as a player's screen does.
        while (frame.windowHandle() == nullptr || !frame.windowHandle()->isExposed()) QApplication::processEvents();
    }
    ~CardGeneratorOnScreen() override { korvax::toolkit::setDialogAnswerer(nullptr); }
    CardGeneratorOnScreen(const CardGeneratorOnScreen&) = delete;
    CardGeneratorOnScreen& operator=(const CardGeneratorOnScreen&) = delete;

    void message(const std::string&, const std::string&, korvax::toolkit::BoxIcon) override {}
    std::string input(const std::string&, const std::string&) override { return {}; }

    const std::filesystem::path results = std::filesystem::temp_directory_path() / "korvax-bench-no-such-folder" / "shows.txt";
    korvax::card::RatingSource source;
    korvax::card::ShowLog shows;
    korvax::windows::WindowSlot<korvax::windows::Form2> slot{
        [this] { return std::make_unique<korvax::windows::Form2>(korvax::windows::GameSetup{results, source}, shows); }};
    QWidget& frame = slot.show().window().native().frame();
};
