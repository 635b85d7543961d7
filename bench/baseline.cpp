// The floor the game is measured against: a bare Qt Widgets program that shows the same
// greeting box the game starts with. With --probe it answers the box itself and prints when
// it was shown. With --probe crowded it then puts five empty windows of the game's sizes on
// screen together: what Qt itself costs for the windows of a session, before any game in them.
#include "startup_probe.h"

#include <QMessageBox>

#include <array>
#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
    const bool probing = argc > 1 && std::strcmp(argv[1], "--probe") == 0;
    const bool crowded = probing && argc > 2 && std::strcmp(argv[2], "crowded") == 0;
    QApplication app(argc, argv);
    std::unique_ptr<StartupProbe> probe;
    if (probing) probe = std::make_unique<StartupProbe>(QString());
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Welcome to Korvax Zuzizidu!"),
                    QStringLiteral("Korvax Zuzizidu by Hollowquill"), QMessageBox::Ok);
    box.exec();
    // The game's windows in pixels: title (its client area and an 18-pixel menu bar), card
    // generator, business, meeting, storyline generator.
    constexpr std::array<QSize, 5> kGameWindows{{{439, 418}, {672, 547}, {541, 406}, {523, 381}, {541, 704}}};
    std::array<QWidget, kGameWindows.size()> windows;
    if (crowded) {
        for (std::size_t i = 0; i < windows.size(); ++i) {
            windows[i].resize(kGameWindows[i]);
            windows[i].show();
        }
        QApplication::processEvents();  // every window painted once, as on a screen
    }
    if (probe) probe->print();
    return 0;
}
