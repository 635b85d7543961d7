// The game's own start, exactly as main does it, with a probe that answers the start-up boxes
// and notes when each window is shown. "session" then plays a whole session first, as a player
// would: ten cards booked and run, each closed with "Back to title screen"; the business window,
// a meeting held and ended, the storyline tools; then File > Exit. "crowded" plays the same but
// closes nothing, so every window is on screen together at the end. Each step lets the windows
// paint, as they would in front of a player.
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
    QApplication::processEvents();  // the paints a player would see before the next click
}

void playSession(korvax::windows::Form1& title, bool closeWhenDone) {
    click(title, QStringLiteral("cmdRun"));
    auto& generator = *title.cardGenerator().get();
    for (int card = 0; card < 10; ++card) {
        for (int n = 1; n <= 6; ++n) {
            generator.findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow((card + n) % 15);
            generator.findChild<QListWidget*>(QStringLiteral("List2"))->setCurrentRow((card * n) % 15);
            generator.findChild<QListWidget*>(QStringLiteral("List4"))->setCurrentRow((card + 5 * n) % 33);
            click(generator, QString::fromLatin1(korvax::windows::Form2::setMatchButton(n)));
        }
        click(generator, QStringLiteral("cmdRunCard"));
        if (card == 9 && !closeWhenDone) break;
        click(generator, QStringLiteral("cmdback"));
        if (card < 9) click(title, QStringLiteral("cmdRun"));
    }
    click(title, QStringLiteral("cmdBusiness"));
    auto& business = *title.business().get();
    click(business, QStringLiteral("cmdMeeting"));
    click(*business.meeting().get(), QStringLiteral("cmdstart"));
    if (closeWhenDone) click(*business.meeting().get(), QStringLiteral("cmdEndMeeting"));
    click(business, QStringLiteral("cmdStoryline"));
    title.findChild<QAction*>(QStringLiteral("Exit"))->trigger();  // the farewell box is answered too
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool session = argc > 1 && std::strcmp(argv[1], "session") == 0;
    const bool crowded = argc > 1 && std::strcmp(argv[1], "crowded") == 0;
    QApplication app(argc, argv);
    korvax::windows::configureApplication();
    StartupProbe probe(QStringLiteral("Korvax Zuzizidu"));
    std::unique_ptr<korvax::windows::Form1> title;
    if (session || crowded) probe.onLastWindow = [&title, session] { playSession(*title, session); };
    title = korvax::windows::startUp();
    const int status = QApplication::exec();
    probe.print();
    return status;
}
