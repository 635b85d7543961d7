// How a set-match click and a card run cost as the card preview grows (it only grows until
// "Back to title screen"), and what a report with a very long show name costs to print.
// Each figure is the handler plus a full render of the window, as a player would wait for it.
#include "card/rating_source.h"
#include "toolkit/dialogs.h"
#include "toolkit/program.h"
#include "toolkit/qt/native.h"
#include "toolkit/window_slot.h"
#include "windows/card_generator.h"

#include <QApplication>
#include <QWindow>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

using korvax::windows::Form2;

namespace {

template <class Action>
double millis(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void fillPreview(QListWidget& preview, int items) {
    preview.clear();
    QStringList batch;
    for (int i = 0; i < items / 3; ++i) batch << QStringLiteral("Vexen") << QStringLiteral("Vs") << QStringLiteral("JRZ");
    preview.addItems(batch);
    // The player clicks on a window that has been painted: settle before the clock starts.
    (void)preview.window()->grab();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
    korvax::toolkit::Program program(argc, argv, {"korvax-zuzizidu", "Korvax Zuzizidu"});
    const auto results = std::filesystem::temp_directory_path() / "korvax-bench-no-such-folder" / "shows.txt";
    korvax::card::RatingSource source;
    korvax::card::ShowsRun shows;
    korvax::toolkit::WindowSlot<Form2> slot(
        [&] { return std::make_unique<Form2>(korvax::windows::GameSetup{results, source}, shows); });
    // The benchmarks measure the Qt backend's widgets themselves, as the player's clicks reach them.
    QWidget& w = slot.show().window().native().frame();
    // Nothing is painted until the window is exposed: wait for it, as a player's screen does.
    while (w.windowHandle() == nullptr || !w.windowHandle()->isExposed()) QApplication::processEvents();
    auto* preview = w.findChild<QListWidget*>(QStringLiteral("List3"));
    auto* setMatch = w.findChild<QPushButton*>(QStringLiteral("cmdset3"));
    auto* setMatch6 = w.findChild<QPushButton*>(QStringLiteral("cmdset6"));
    auto* run = w.findChild<QPushButton*>(QStringLiteral("cmdRunCard"));
    auto* back = w.findChild<QPushButton*>(QStringLiteral("cmdback"));
    setMatch6->click();
    // A failed results write would open a warning box; the folder above never exists, so
    // the run's own cost is measured without the file and without a box: answer none.
    struct Silent final : korvax::toolkit::DialogAnswerer {
        void message(const std::string&, const std::string&, korvax::toolkit::BoxIcon) override {}
        std::string input(const std::string&, const std::string&) override { return {}; }
    } silent;
    korvax::toolkit::setDialogAnswerer(&silent);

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
    name->setText(QString(korvax::toolkit::kTextBoxLimit, QLatin1Char('K')));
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
                korvax::toolkit::kTextBoxLimit, median(longRuns));
    korvax::toolkit::setDialogAnswerer(nullptr);
    return 0;
}
