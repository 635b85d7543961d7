// What a huge paste into the show-name box costs the player: the paste itself, a key press
// after it, and running the card with that name. Each figure includes a full render of the
// window, as a player waits for it.
#include "card_generator_on_screen.h"
#include "timing.h"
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
    CardGeneratorOnScreen screen;
    auto& slot = screen.slot;
    QWidget& w = screen.frame;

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
    return 0;
}
