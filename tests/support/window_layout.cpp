// Prints where the game's windows and controls lie, from the windows' own tables, so that the
// scripts which play the game with a mouse find each control by its name: a control moved in
// its table is clicked where it now is.
//
//   window_layout [--dpi N]
//
// One line a window, then one a control, in pixels at N dots per inch (96 unless given):
//   Form2 - 22 20 672 547             the client area's place on the screen and its size
//   Form2 cmdRunCard 536 48 129 33    a control's place in the client area and its size

#include "windows/business.h"
#include "windows/card_generator.h"
#include "windows/storyline.h"
#include "windows/title.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using korvax::toolkit::TwipsRect;

// Twips to pixels at that density, rounded to the nearest, as the backends place controls.
int pixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

void print(const char* window, const char* control, const TwipsRect& place, int dpi) {
    std::printf("%s %s %d %d %d %d\n", window, control, pixels(place.left, dpi), pixels(place.top, dpi),
                pixels(place.width, dpi), pixels(place.height, dpi));
}

}  // namespace

int main(int argc, char** argv) {
    int dpi = 96;
    if (argc == 3 && std::strcmp(argv[1], "--dpi") == 0) {
        dpi = std::atoi(argv[2]);
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: window_layout [--dpi N]\n");
        return 2;
    }
    if (dpi < 48 || dpi > 960) {
        std::fprintf(stderr, "window_layout: a dpi from 48 to 960, please\n");
        return 2;
    }
    using namespace korvax::windows;
    for (const auto* table : {&Form1::table(), &Form2::table(), &frmbusiness::table(), &frmMeeting::table(),
                              &frmStoryline::table()}) {
        print(table->name, "-", table->clientArea, dpi);
        for (const auto& control : table->controls) print(table->name, control.name, control.place, dpi);
    }
    return 0;
}
