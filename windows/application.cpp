#include "windows/application.h"

#include "toolkit/dialogs.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace korvax::windows {

void configureApplication() {
#if defined(__GLIBC__)
    // Window pictures are large blocks that come and go as windows are shown and hidden.
    // glibc would raise its mmap threshold after the first such block is freed and carve the
    // next ones out of the heap, which never shrinks; a fixed threshold gives them back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QApplication::setApplicationName(QStringLiteral("korvax-zuzizidu"));
    toolkit::setApplicationTitle(QStringLiteral("Korvax Zuzizidu"));
    // The game ends through Exit or by closing the title window, never because the
    // start-up boxes were the last windows on screen.
    QApplication::setQuitOnLastWindowClosed(false);

    // Title bars and task bars want the small sizes; menus and launchers take the large ones
    // from the installed icon theme. Decoding the large ones here would slow the greeting.
    // The format is named, not guessed: guessing loads every image plugin on the machine
    // (JPEG, GIF, ICO...) only to rule each one out.
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/icons/korvax-zuzizidu-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);  // every window of the game carries it
}

}  // namespace korvax::windows
