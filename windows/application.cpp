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

    // Title bars and task bars want the small sizes; menus and launchers take the large ones
    // from the installed icon theme. Decoding the large ones here would slow the greeting.
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/korvax-zuzizidu-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);  // every window of the game carries it
}

}  // namespace korvax::windows
