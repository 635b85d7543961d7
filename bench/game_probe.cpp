// The game's own start, exactly as main does it, with a probe that answers the start-up boxes
// and notes when each window is shown. "session" then plays a whole session first, as a player
// would: ten cards booked and run, each closed with "Back to title screen"; the business window,
// a meeting held and ended, the storyline tools; then File > Exit. "crowded" plays the same but
// closes nothing, so every window is on screen together at the end. Each step lets the windows
// paint, as they would in front of a player. "windows" opens the business window, then times
// the opening of the storyline tools and of the season window (the season is read at the first),
// and prints each: "opened NAME MILLISECONDS"; "read-then-windows" first reads what the two
// windows read of the season (the rules' state and the list of shows), timed on its own ("read
// season MILLISECONDS"), so what is left is the windows' own. The season is the player's own,
// where the game keeps it (XDG_DATA_HOME).
#include "card/rating_source.h"
#include "card/results_file.h"
#include "game/season_file.h"
#include "startup_probe.h"
#include "toolkit/program.h"
#include "toolkit/qt/native.h"
#include "windows/title.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

#include <cstring>

namespace {

// Plain Qt calls on the game's widgets: the test driver would bring Qt Test's library into the
// process and into the memory figures.
QWidget& widgets(korvax::toolkit::Window& window) { return window.native().frame(); }

void click(korvax::toolkit::Window& window, std::string_view name) {
    widgets(window).findChild<QPushButton*>(QString::fromLatin1(name))->click();
    QApplication::processEvents();  // the paints a player would see before the next click
}

void pick(korvax::toolkit::Window& window, const char* list, int row) {
    widgets(window).findChild<QListWidget*>(QString::fromLatin1(list))->setCurrentRow(row);
}

void playSession(korvax::windows::Form1& title, bool closeWhenDone) {
    click(title.window(), "cmdRun");
    auto& generator = title.cardGenerator().get()->window();
    for (int card = 0; card < 10; ++card) {
        for (int n = 1; n <= 6; ++n) {
            pick(generator, "List1", (card + n) % 15);
            pick(generator, "List2", (card * n) % 15);
            pick(generator, "List4", (card + 5 * n) % 33);
            click(generator, korvax::windows::Form2::setMatchButton(n));
        }
        click(generator, "cmdRunCard");
        if (card == 9 && !closeWhenDone) break;
        click(generator, "cmdback");
        if (card < 9) click(title.window(), "cmdRun");
    }
    click(title.window(), "cmdBusiness");
    auto& business = *title.business().get();
    click(business.window(), "cmdMeeting");
    click(business.meeting().get()->window(), "cmdstart");
    if (closeWhenDone) click(business.meeting().get()->window(), "cmdEndMeeting");
    click(business.window(), "cmdStoryline");
    widgets(title.window()).findChild<QAction*>(QStringLiteral("Exit"))->trigger();  // the farewell box is answered too
}

// Clicks the button and prints how long until the window it opens has been shown and painted.
void timeOpening(korvax::toolkit::Window& from, std::string_view button, const char* name) {
    const auto start = std::chrono::steady_clock::now();
    click(from, button);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("opened %s %.1f\n", name, took.count());
}

void openWindows(korvax::windows::Form1& title, bool readFirst) {
    click(title.window(), "cmdBusiness");
    auto& business = *title.business().get();
    if (readFirst) {
        const auto start = std::chrono::steady_clock::now();
        (void)title.season().storylines();
        (void)title.season().shows();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("read season %.1f\n", took.count());
    }
    timeOpening(business.window(), "cmdStoryline", "storylines");
    timeOpening(business.storylines().get()->window(), "cmdSeason", "season");
    widgets(title.window()).findChild<QAction*>(QStringLiteral("Exit"))->trigger();
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool session = argc > 1 && std::strcmp(argv[1], "session") == 0;
    const bool crowded = argc > 1 && std::strcmp(argv[1], "crowded") == 0;
    const bool windows = argc > 1 && std::strcmp(argv[1], "windows") == 0;
    const bool readFirst = argc > 1 && std::strcmp(argv[1], "read-then-windows") == 0;
    korvax::toolkit::Program program(argc, argv, {"korvax-zuzizidu", "Korvax Zuzizidu"});
    StartupProbe probe(QStringLiteral("Korvax Zuzizidu"));
    std::unique_ptr<korvax::windows::Form1> title;
    if (session || crowded) probe.onLastWindow = [&title, session] { playSession(*title, session); };
    if (windows || readFirst) probe.onLastWindow = [&title, readFirst] { openWindows(*title, readFirst); };
    title = korvax::windows::startUp({korvax::card::defaultResultsPath(), korvax::card::programRatingSource(), 1,
                                      korvax::game::defaultSeasonPath()});
    const int status = program.run();
    probe.print();
    return status;
}
