#include "windows/application.h"

#include <QApplication>

namespace korvax::windows {

void configureApplication() {
    QApplication::setApplicationName(QStringLiteral("korvax-zuzizidu"));
    // Boxes without a title of their own carry this one.
    QApplication::setApplicationDisplayName(QStringLiteral("Korvax Zuzizidu"));
    // The game ends through Exit or by closing the title window, never because the
    // start-up boxes were the last windows on screen.
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace korvax::windows
