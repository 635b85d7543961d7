// The storyline tools and the season window opened under Win32 on a long season, each timed
// from the click to the window shown and painted, as game_probe's "windows" does under Qt:
//
//   win32_season_windows FILE     FILE is a season, as make_season makes one
//
// It prints "opened storylines MILLISECONDS" and "opened season MILLISECONDS".
#include "card/rating_source.h"
#include "silent_boxes.h"
#include "toolkit/program.h"
#include "toolkit/testing/driver.h"
#include "windows/title.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void timeOpening(korvax::toolkit::Window& from, const std::string& button, const char* name) {
    const auto start = std::chrono::steady_clock::now();
    korvax::toolkit::testing::click(from, button);
    korvax::toolkit::testing::settle();  // shown and painted
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("opened %s %.1f\n", name, took.count());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: win32_season_windows FILE\n");
        return 2;
    }
    korvax::toolkit::Program program(argc, argv, {"korvax-zuzizidu", "Korvax Zuzizidu"});
    SilentBoxes silent;
    korvax::card::RatingSource source;
    const auto title =
        korvax::windows::startUp({SilentBoxes::resultsFile(), source, 1, std::filesystem::path(argv[1]).native()});
    auto& business = title->business().show();
    korvax::toolkit::testing::settle();
    timeOpening(business.window(), "cmdStoryline", "storylines");
    timeOpening(business.storylines().get()->window(), "cmdSeason", "season");
    return 0;
}
