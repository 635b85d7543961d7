// What a huge paste into the show-name box costs the player, on any backend, through the
// toolkit's test driver: the paste, a key press after it, and running the card with that name.
// Each figure includes the window's repaint. The Windows build runs it under Wine.
#include "card/rating_source.h"
#include "game/season.h"
#include "silent_boxes.h"
#include "timing.h"
#include "toolkit/dialogs.h"
#include "toolkit/program.h"
#include "toolkit/testing/driver.h"
#include "windows/card_generator.h"
#include "windows/window_slot.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace drive = korvax::toolkit::testing;
using korvax::windows::Form2;

namespace {

std::string repeated(const std::string& unit, std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    while (text.size() + unit.size() <= bytes) text += unit;
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    korvax::toolkit::Program program(argc, argv, {"korvax-zuzizidu", "Korvax Zuzizidu"});
    SilentBoxes silent;
    korvax::card::RatingSource source;
    korvax::game::Season season{1};
    const auto results = SilentBoxes::resultsFile();
    korvax::windows::WindowSlot<Form2> slot([&] {
        return std::make_unique<Form2>(korvax::windows::GameSetup{results, source}, season);
    });
    auto& w = slot.show().window();
    drive::waitUntilExposed(w);
    drive::click(w, "cmdset6");

    std::string marks = "K";
    for (int i = 0; i < 100000; ++i) marks += "\u0301";
    const std::pair<const char*, std::string> pastes[] = {
        {"1 MB of emoji", repeated("\U0001F93C", 1 << 20)},
        {"10 MB of text", repeated("Korvax Rampage ", 10 << 20)},
        {"100000 combining marks", marks},
    };
    // Rows of "figure<TAB>value<TAB>unit<TAB>goal", for the benchmark table.
    for (const auto& [name, text] : pastes) {
        std::vector<double> pasted, keys, runs;
        for (int repeat = 0; repeat < 5; ++repeat) {
            pasted.push_back(millis([&] {
                drive::paste(w, "txtshowname", text);
                drive::settle();
            }));
            keys.push_back(millis([&] {
                drive::typeKeys(w, "txtshowname", "K");
                drive::settle();
            }));
            runs.push_back(millis([&] {
                drive::click(w, "cmdRunCard");
                drive::settle();
            }));
            drive::click(w, "cmdback");
            slot.show();
        }
        std::printf("paste %s into the show name\t%.3f\tms\t\n", name, median(pasted));
        std::printf("key press after pasting %s\t%.3f\tms\t< 50\n", name, median(keys));
        std::printf("run card with %s as show name\t%.3f\tms\t< 100\n", name, median(runs));
    }
    return 0;
}
