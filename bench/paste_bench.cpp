// What a huge paste into the show-name box costs the player: the paste itself, a key press
// after it, and running the card with that name. Each figure includes a full render of the
// window, as a player waits for it.
#include "card/rating_source.h"
#include "toolkit/dialogs.h"
#include "toolkit/program.h"
#include "toolkit/qt/native.h"
#include "toolkit/window_slot.h"
#include "windows/card_generator.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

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

QString repeated(const QString& unit, qsizetype bytes) {
    QString text;
    const qsizetype count = bytes / unit.toUtf8().size();
    text.reserve(count * unit.size());
    for (qsizetype i = 0; i < count; ++i) text += unit;
    return text;
}

struct Paste {
    const char* name;
    QString text;
};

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
    while (w.windowHandle() == nullptr || !w.windowHandle()->isExposed()) QApplication::processEvents();
    struct Silent final : korvax::toolkit::DialogAnswerer {
        void message(const std::string&, const std::string&, korvax::toolkit::BoxIcon) override {}
        std::string input(const std::string&, const std::string&) override { return {}; }
    } silent;
    korvax::toolkit::setDialogAnswerer(&silent);

    auto* box = w.findChild<QLineEdit*>(QStringLiteral("txtshowname"));
    auto* run = w.findChild<QPushButton*>(QStringLiteral("cmdRunCard"));
    auto* back = w.findChild<QPushButton*>(QStringLiteral("cmdback"));
    w.findChild<QPushButton*>(QStringLiteral("cmdset6"))->click();

    const Paste pastes[] = {
        {"1 MB of emoji", repeated(QStringLiteral("\U0001F93C"), 1 << 20)},
        {"10 MB of text", repeated(QStringLiteral("Korvax Rampage "), 10 << 20)},
        {"100000 combining marks", QStringLiteral("K") + QString(100000, QChar(0x0301))},
    };
    // Rows of "figure<TAB>value<TAB>unit<TAB>goal", for the benchmark table.
    for (const auto& paste : pastes) {
        std::vector<double> pasted, keys, runs;
        for (int repeat = 0; repeat < 5; ++repeat) {
            box->setFocus();
            pasted.push_back(millis([&] {
                box->selectAll();
                box->insert(paste.text);  // what a paste over the whole text does
                (void)w.grab();
            }));
            keys.push_back(millis([&] {
                QTest::keyClick(box, Qt::Key_End);
                QTest::keyClick(box, Qt::Key_K);
                (void)w.grab();
            }));
            runs.push_back(millis([&] {
                run->click();
                (void)w.grab();
            }));
            back->click();
            slot.show();
        }
        std::printf("paste %s into the show name\t%.3f\tms\t\n", paste.name, median(pasted));
        std::printf("key press after pasting %s\t%.3f\tms\t< 50\n", paste.name, median(keys));
        std::printf("run card with %s as show name\t%.3f\tms\t< 100\n", paste.name, median(runs));
    }
    korvax::toolkit::setDialogAnswerer(nullptr);
    return 0;
}
