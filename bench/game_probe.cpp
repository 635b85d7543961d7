// The game's own start, exactly as main does it, with a probe that answers the start-up boxes
// and notes when each window is shown. "session" then plays a whole session first: every
// window, ten cards booked and run, then File > Exit.
#include "startup_probe.h"
#include "windows/application.h"
#include "windows/title.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

#include <cstring>

namespace {

void click(const QWidget& window, const QString& name) {
    window.findChild<QPushButton*>(name)->click();
}

void playSession(korvax::windows::Form1& title) {
    click(title, QStringLiteral("cmdRun"));
    auto& generator = *title.cardGenerator().get();
    for (int card = 0; card < 10; ++card) {
        for (int n = 1; n <= 6; ++n) {
            generator.findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow((card + n) % 15);
            generator.findChild<QListWidget*>(QStringLiteral("List2"))->setCurrentRow((card * n) % 15);
            generator.findChild<QListWidget*>(QStringLiteral("List4"))->setCurrentRow((card + 5 * n) % 33);
            click(generator, n == 1 ? QStringLiteral("cmdset") : QStringLiteral("cmdset%1").arg(n));
        }
        click(generator, QStringLiteral("cmdRunCard"));
        generator.repaint();
        click(generator, QStringLiteral("cmdback"));
        click(title, QStringLiteral("cmdRun"));
    }
    click(title, QStringLiteral("cmdBusiness"));
    auto& business = *title.business().get();
    click(business, QStringLiteral("cmdMeeting"));
    click(*business.meeting().get(), QStringLiteral("cmdstart"));
    click(business, QStringLiteral("cmdStoryline"));
    title.findChild<QAction*>(QStringLiteral("Exit"))->trigger();  // the farewell box is answered too
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool session = argc > 1 && std::strcmp(argv[1], "session") == 0;
    QApplication app(argc, argv);
    korvax::windows::configureApplication();
    StartupProbe probe(QStringLiteral("Korvax Zuzizidu"));
    std::unique_ptr<korvax::windows::Form1> title;
    if (session) probe.onLastWindow = [&title] { playSession(*title); };
    title = korvax::windows::startUp();
    const int status = QApplication::exec();
    probe.print();
    return status;
}
