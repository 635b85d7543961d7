// The floor the game is measured against: a bare Qt Widgets program that shows the same
// greeting box the game starts with. With --probe it answers the box itself and prints when
// it was shown.
#include "startup_probe.h"

#include <QMessageBox>

#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
    const bool probing = argc > 1 && std::strcmp(argv[1], "--probe") == 0;
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Korvax Zuzizidu"));
    std::unique_ptr<StartupProbe> probe;
    if (probing) probe = std::make_unique<StartupProbe>(QString());
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Welcome to Korvax Zuzizidu!"),
                    QStringLiteral("Korvax Zuzizidu by Hollowquill"), QMessageBox::Ok);
    box.exec();
    if (probe) probe->print();
    return 0;
}
