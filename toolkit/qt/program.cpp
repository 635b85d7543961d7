#include "toolkit/program.h"
#include "toolkit/dialogs.h"
#include "toolkit/qt/native.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace korvax::toolkit {

struct Program::State {
    explicit State(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

Program::Program(int& argc, char** argv, const ProgramSpec& spec) {
#if defined(__GLIBC__)
    // Window pictures are large blocks that come and go as windows are shown and hidden.
    // glibc would raise its mmap threshold after the first such block is freed and carve the
    // next ones out of the heap, which never shrinks; a fixed threshold gives them back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // Qt 6.4 asks the accessibility bus once, at start, whether a screen reader runs, and never
    // again: one started after the game would never hear it. Always on, the game joins the bus
    // whenever there is one; what that costs at start-up was measured and is lost in the noise.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    state_ = std::make_unique<State>(argc, argv);
    backend::installAccessibility();
    QApplication::setApplicationName(QString::fromUtf8(spec.name));
    // Boxes without a title carry the program's. Qt's application display name would do the
    // same, but Qt also appends it to every window's caption ("Meeting — Korvax Zuzizidu").
    setApplicationTitle(spec.title);
    // The game ends through Exit or by closing the title window, never because the
    // start-up boxes were the last windows on screen.
    QApplication::setQuitOnLastWindowClosed(false);

    // Title bars and task bars want the small sizes; menus and launchers take the large ones
    // from the installed icon theme. Decoding the large ones here would slow the greeting.
    // The format is named, not guessed: guessing loads every image plugin on the machine
    // (JPEG, GIF, ICO...) only to rule each one out.
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/icons/%1-%2.png").arg(QString::fromUtf8(spec.name)).arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull()) QApplication::setWindowIcon(icon);  // every window of the game carries it
}

Program::~Program() = default;

int Program::run() { return QApplication::exec(); }

void endProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    QCoreApplication::exit(0);
}

}  // namespace korvax::toolkit
