#include "windows/application.h"

#include <QApplication>
#include <QIcon>

namespace korvax::windows {

void configureApplication() {
    QApplication::setApplicationName(QStringLiteral("korvax-zuzizidu"));
    // Boxes without a title of their own carry this one.
    QApplication::setApplicationDisplayName(QStringLiteral("Korvax Zuzizidu"));
    // The game ends through Exit or by closing the title window, never because the
    // start-up boxes were the last windows on screen.
    QApplication::setQuitOnLastWindowClosed(false);

    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/korvax-zuzizidu-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);  // every window of the game carries it
}

}  // namespace korvax::windows
