#include "windows/title.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvax-zuzizidu"));
    QApplication::setApplicationDisplayName(QStringLiteral("Korvax Zuzizidu"));
    // The game ends through Exit or by closing the title window, never because the
    // start-up boxes were the last windows on screen.
    QApplication::setQuitOnLastWindowClosed(false);

    const auto title = korvax::windows::startUp();
    return QApplication::exec();
}
