// Prints where the game's windows and controls lie, from the windows' own tables, so that the
// scripts which play the game with a mouse find each control by its name: a control moved in
// its table is clicked where it now is.
//
//   window_layout [--dpi N]
//
// One line a window, then one a control, in pixels at N dots per inch (96 unless given):
//   Form2 - 22 20 672 547             the client area's place on the screen and its size
//   Form2 cmdRunCard 536 48 129 33    a control's place in the client area and its size
//   Form2 setMatch2 256 280 145 33    the button that sets match 2, whatever its name

#include "windows/business.h"
#include "windows/card_generator.h"
#include "windows/season.h"
#include "windows/storyline.h"
#include "windows/title.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using korvax::toolkit::TwipsRect;

// Twips to pixels at that density, rounded to the nearest, as the backends place controls.
int pixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

void print(std::string_view window, std::string_view control, const TwipsRect& place, int dpi) {
    std::printf("%.*s %.*s %d %d %d %d\n", static_cast<int>(window.size()), window.data(),
                static_cast<int>(control.size()), control.data(), pixels(place.left, dpi), pixels(place.top, dpi),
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
                              &frmStoryline::table(), &frmSeason::table()}) {
        print(table->name, "-", table->clientArea, dpi);
        for (const auto& control : table->controls) print(table->name, control.name, control.place, dpi);
    }
    // The set-match buttons once more, as "setMatchN", so no script need know how they are named.
    for (int n = 1; n <= korvax::card::kMatchCount; ++n)
        for (const auto& control : Form2::table().controls)
            if (control.name == Form2::setMatchButton(n))
                print(Form2::table().name, "setMatch" + std::to_string(n), control.place, dpi);
    return 0;
}
