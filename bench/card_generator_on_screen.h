#pragma once

#include "card/rating_source.h"
#include "game/season.h"
#include "silent_boxes.h"
#include "toolkit/qt/native.h"
#include "windows/card_generator.h"
#include "windows/window_slot.h"

#include <QApplication>
#include <QWindow>

#include <memory>

// The card generator on screen for a benchmark, its results folder missing and its boxes
// answered by nobody, so a run's own cost is measured without the file and without a box. The
// benchmarks measure the Qt backend's widgets themselves, as the player's clicks reach them.
struct BenchedCardGenerator {
    BenchedCardGenerator() {
        // Nothing is painted until the window is exposed: wait for it, as a player's screen does.
        while (frame.windowHandle() == nullptr || !frame.windowHandle()->isExposed()) QApplication::processEvents();
    }

    SilentBoxes silent;
    korvax::card::RatingSource source;
    korvax::game::Season season{1};
    korvax::windows::WindowSlot<korvax::windows::Form2> slot{[this] {
        return std::make_unique<korvax::windows::Form2>(korvax::windows::GameSetup{SilentBoxes::resultsFile(), source},
                                                        season);
    }};
    QWidget& frame = slot.show().window().native().frame();
};
