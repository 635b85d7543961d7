// How a set-match click and a card run cost as the card preview grows (it only grows until
// "Back to title screen"), and what a report with a very long show name costs to print.
// Each figure is the handler plus a full render of the window, as a player would wait for it.
#include "card_generator_on_screen.h"
#include "timing.h"
#include "toolkit/dialogs.h"
#include "toolkit/program.h"
#include "toolkit/qt/native.h"
#include "windows/card_generator.h"
#include "windows/window_slot.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

using korvax::windows::Form2;

namespace {

void fillPreview(QListWidget& preview, int items) {
    preview.clear();
    QStringList batch;
    for (int i = 0; i < items / 3; ++i)
        batch << QStringLiteral("Vexen") << QStringLiteral("Vs") << QStringLiteral("JRZ");
    preview.addItems(batch);
    // The player clicks on a window that has been painted: settle before the clock starts.
    (void)preview.window()->grab();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
    korvax::toolkit::Program program(argc, argv, {"korvax-zuzizidu", "Korvax Zuzizidu"});
    BenchedCardGenerator screen;
    auto& slot = screen.slot;
    QWidget& w = screen.frame;
    auto* preview = w.findChild<QListWidget*>(QStringLiteral("List3"));
    auto* setMatch = w.findChild<QPushButton*>(QStringLiteral("cmdset3"));
    auto* setMatch6 = w.findChild<QPushButton*>(QStringLiteral("cmdset6"));
    auto* run = w.findChild<QPushButton*>(QStringLiteral("cmdRunCard"));
    auto* back = w.findChild<QPushButton*>(QStringLiteral("cmdback"));
    setMatch6->click();

    // Rows of "figure<TAB>value<TAB>unit<TAB>goal", for the benchmark table.
    for (int items : {0, 3000, 30000, 300000}) {
        std::vector<double> clicks, runs;
        for (int repeat = 0; repeat < 7; ++repeat) {
            fillPreview(*preview, items);
            clicks.push_back(millis([&] {
                setMatch->click();
                (void)w.grab();
            }));
            fillPreview(*preview, items);
            runs.push_back(millis([&] {
                run->click();
                (void)w.grab();
            }));
            back->click();
            slot.show();
        }
        std::printf("set match click, List3 holding %d items\t%.3f\tms\t< 16, flat\n", items, median(clicks));
        std::printf("run card click, List3 holding %d items\t%.3f\tms\t< 16, flat\n", items, median(runs));
    }

    auto* name = w.findChild<QLineEdit*>(QStringLiteral("txtshowname"));
    name->setText(QString(korvax::windows::kShowNameLimit, QLatin1Char('K')));
    std::vector<double> longRuns;
    for (int repeat = 0; repeat < 7; ++repeat) {
        preview->clear();
        longRuns.push_back(millis([&] {
            run->click();
            (void)w.grab();
        }));
        back->click();
        slot.show();
    }
    std::printf("run card click, show name of %d characters (the box's limit)\t%.3f\tms\t< 16\n",
                korvax::windows::kShowNameLimit, median(longRuns));
    return 0;
}
