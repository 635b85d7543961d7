#include "support/dialog_script.h"
#include "support/gui.h"
#include "support/temp_home.h"
#include "toolkit/controls.h"
#include "windows/application.h"
#include "windows/title.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace korvax::windows;

class FrontOfficeTest : public QObject {
    Q_OBJECT

    std::optional<TempHome> home;
    std::unique_ptr<DialogScript> dialogs;
    std::unique_ptr<Form1> title;

    void start(const QString& name = {}) {
        dialogs->answers.enqueue(name);
        title = startUp();
        QVERIFY(QTest::qWaitForWindowExposed(title.get()));
    }

    // Runs the event loop until the game ends it; 1 if it never does.
    static int runUntilEnd(const std::function<void()>& action) {
        QTimer::singleShot(0, action);
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        return QApplication::exec();
    }

    static QList<QWidget*> shownWindows() {
        QList<QWidget*> shown;
        for (auto* w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown.append(w);
        return shown;
    }

    frmbusiness& business() {
        if (title->business().get() == nullptr) gui::click(*title, "cmdBusiness");
        return *title->business().get();
    }
    frmStoryline& storylines() {
        gui::click(business(), "cmdStoryline");
        return *business().storylines().get();
    }
    QListWidget& storyList(const char* name) { return *gui::find<QListWidget>(storylines(), name); }
    QString storyStatus() { return gui::find<QLabel>(storylines(), "lblStoryStatus")->text(); }

private slots:
    void initTestCase() { configureApplication(); }

    void init() {
        home.emplace();
        dialogs = std::make_unique<DialogScript>();
    }
    void cleanup() {
        title.reset();
        dialogs.reset();
        home.reset();
    }

    void startUpGreetsAndAsksBeforeTheTitleWindowShows() {
        QList<bool> titleShownDuringBox;
        dialogs->onBox = [&] {
            bool shown = false;
            for (auto* w : QApplication::topLevelWidgets()) shown |= w->objectName() == "Form1" && w->isVisible();
            titleShownDuringBox.append(shown);
        };
        start(QStringLiteral("Zed"));
        QCOMPARE(dialogs->boxes.size(), 2);
        const auto& greeting = dialogs->boxes[0];
        QCOMPARE(greeting.kind, DialogScript::Box::Message);
        QCOMPARE(greeting.prompt, QStringLiteral("Korvax Zuzizidu by Hollowquill"));
        QCOMPARE(greeting.title, QStringLiteral("Welcome to Korvax Zuzizidu!"));
        QCOMPARE(greeting.icon, korvax::toolkit::BoxIcon::None);
        const auto& name = dialogs->boxes[1];
        QCOMPARE(name.kind, DialogScript::Box::Input);
        QCOMPARE(name.prompt, QStringLiteral("What is your name?"));
        QCOMPARE(name.title, QStringLiteral("Sign on the dotted line for Korvax!"));
        QCOMPARE(titleShownDuringBox, (QList<bool>{false, false}));
        QVERIFY(title->isVisible());
    }

    void cancelAndOkLeadToTheSameTitleWindow_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancel") << QString();
        QTest::newRow("empty") << QString("");
        QTest::newRow("a name") << QStringLiteral("Zed Ωmega");
    }
    void cancelAndOkLeadToTheSameTitleWindow() {
        QFETCH(QString, answer);
        start(answer);
        QCOMPARE(shownWindows(), QList<QWidget*>{title.get()});
        QCOMPARE(title->windowTitle(), QStringLiteral("Korvax Zuzizidu"));
        QVERIFY(QTest::qWaitForWindowActive(title.get()));
        QCOMPARE(QApplication::focusWidget(), gui::find(*title, "cmdRun"));
        // The name is kept nowhere on screen.
        if (!answer.isEmpty())
            for (auto* w : title->findChildren<QWidget*>()) QVERIFY(!w->accessibleName().contains(answer));
        // Only windows that were asked for exist.
        QVERIFY(title->cardGenerator().get() == nullptr);
        QVERIFY(title->business().get() == nullptr);
    }

    void titleWindowLooksAsDesigned() {
        start();
        auto* label = gui::find<QLabel>(*title, "Label1");
        QCOMPARE(label->text(), QStringLiteral("Korvax Zuzizidu"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(label->font().pointSize(), 24);
        QCOMPARE(label->font().weight(), QFont::Normal);
        QVERIFY(!label->font().italic() && !label->font().underline() && !label->font().strikeOut());
        QCOMPARE(gui::find(*title, "cmdRun")->toolTip(), QStringLiteral("Run a new card"));
        QCOMPARE(gui::find(*title, "cmdBusiness")->toolTip(), QStringLiteral("Open the Business menu"));
        // Controls keep their places below the menu bar.
        auto* client = gui::find(*title, "client");
        QCOMPARE(gui::find(*title, "cmdRun")->geometry(), QRect(112, 88, 209, 73));
        QCOMPARE(client->mapTo(title.get(), QPoint(0, 0)).y(), title->height() - 400);
        auto* exitItem = title->findChild<QAction*>("Exit");
        QVERIFY(exitItem != nullptr);
        QCOMPARE(exitItem->text(), QStringLiteral("Exit"));
        QVERIFY(exitItem->shortcut().isEmpty());
    }

    void everyWindowCarriesTheGamesIcon() {
        start();
        QVERIFY(gui::click(*title, "cmdRun"));
        QVERIFY(gui::click(*title, "cmdBusiness"));
        QVERIFY(gui::click(business(), "cmdMeeting"));
        QVERIFY(gui::click(business(), "cmdStoryline"));
        const QList<QWidget*> windows = shownWindows();
        QCOMPARE(windows.size(), 5);
        for (auto* w : windows) {
            QVERIFY2(!w->windowIcon().isNull(), qPrintable(w->objectName()));
            QCOMPARE(w->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        }
    }

    void runNewCardTwiceKeepsTheBookedCard() {
        start();
        QVERIFY(gui::click(*title, "cmdRun"));
        auto* generator = title->cardGenerator().get();
        QVERIFY(generator != nullptr && generator->isVisible());
        gui::pick(*gui::find<QListWidget>(*generator, "List1"), 3);
        QVERIFY(gui::click(*generator, "cmdset6"));
        QVERIFY(gui::click(*generator, "cmdRunCard"));
        QVERIFY(gui::click(*generator, "cmdback"));
        QVERIFY(!generator->isVisible());
        QVERIFY(title->isVisible());

        QVERIFY(gui::click(*title, "cmdRun"));
        QCOMPARE(title->cardGenerator().get(), generator);
        QVERIFY(generator->isVisible());
        QCOMPARE(generator->matchCard().slot(6).winner, std::string("Vexen"));
        QVERIFY(gui::click(*title, "cmdRun"));  // already shown: stays as it is
        QCOMPARE(gui::find<QListWidget>(*generator, "List1")->count(), 15);
        QVERIFY(gui::click(*generator, "cmdRunCard"));
        QCOMPARE(generator->printedLines().value(16), QStringLiteral("Vexen def ."));
    }

    void exitSaysFarewellAndClosesEveryWindow() {
        start();
        QVERIFY(gui::click(*title, "cmdRun"));
        QVERIFY(gui::click(*title, "cmdBusiness"));
        QVERIFY(gui::click(business(), "cmdMeeting"));
        QVERIFY(gui::click(*title->cardGenerator().get(), "cmdset6"));
        QCOMPARE(shownWindows().size(), 4);
        dialogs->boxes.clear();
        QList<QWidget*> shownDuringFarewell;
        dialogs->onBox = [&] { shownDuringFarewell = shownWindows(); };

        const int status = runUntilEnd([this] { title->findChild<QAction*>("Exit")->trigger(); });

        QCOMPARE(status, 0);
        QCOMPARE(dialogs->boxes.size(), 1);
        QCOMPARE(dialogs->boxes[0].prompt, farewellText());
        QCOMPARE(dialogs->boxes[0].title, QString());
        QVERIFY(farewellText().startsWith(QStringLiteral("Thank you for playing Korvax Zuzizidu, visit ")));
        QVERIFY(farewellText().endsWith(QStringLiteral(" for future updates!")));
        QCOMPARE(shownDuringFarewell.size(), 4);
        QVERIFY(shownWindows().isEmpty());
    }

    // Under the sanitizer build, LeakSanitizer checks this whole session for leaks at exit.
    void aFullSessionEndsCleanly() {
        start(QStringLiteral("Zed"));
        QVERIFY(gui::click(*title, "cmdRun"));
        auto& generator = *title->cardGenerator().get();
        for (int card = 0; card < 10; ++card) {
            for (int n = 1; n <= 6; ++n) {
                gui::pick(*gui::find<QListWidget>(generator, "List1"), (card + n) % 15);
                gui::pick(*gui::find<QListWidget>(generator, "List2"), (card * n) % 15);
                gui::pick(*gui::find<QListWidget>(generator, "List4"), (card + 5 * n) % 33);
                QVERIFY(gui::click(generator, Form2::setMatchButton(n)));
            }
            QVERIFY(gui::click(generator, "cmdRunCard"));
            QCOMPARE(generator.printedLines().size(), 21);
            QVERIFY(gui::click(generator, "cmdback"));
            QVERIFY(gui::click(*title, "cmdRun"));
        }
        QVERIFY(gui::click(*title, "cmdBusiness"));
        QVERIFY(gui::click(business(), "cmdMeeting"));
        QVERIFY(gui::click(*business().meeting().get(), "cmdstart"));
        auto& stories = storylines();
        gui::pick(storyList("lstWrestler"), 0);
        gui::pick(storyList("lstOpponent"), 1);
        gui::pick(storyList("lstKind"), 2);
        QVERIFY(gui::click(stories, "cmdStartStory"));
        QCOMPARE(shownWindows().size(), 5);
        QCOMPARE(runUntilEnd([this] { title->findChild<QAction*>("Exit")->trigger(); }), 0);
        QVERIFY(shownWindows().isEmpty());
        title.reset();
    }

    void closingTheTitleWindowEndsTheGameWithoutFarewell() {
        start();
        QVERIFY(gui::click(*title, "cmdBusiness"));
        dialogs->boxes.clear();
        const int status = runUntilEnd([this] { title->close(); });
        QCOMPARE(status, 0);
        QVERIFY(dialogs->boxes.isEmpty());
        QVERIFY(shownWindows().isEmpty());
    }

    void theBusinessWindowIsOneWindow() {
        start();
        for (int i = 0; i < 3; ++i) QVERIFY(gui::click(*title, "cmdBusiness"));
        int count = 0;
        for (auto* w : QApplication::topLevelWidgets()) count += w->objectName() == "frmbusiness";
        QCOMPARE(count, 1);
        auto& office = business();
        QCOMPARE(office.windowTitle(), QStringLiteral("Korvax Business"));
        QCOMPARE(office.geometry().size(), QSize(541, 406));
        QCOMPARE(gui::find(office, "cmdStoryline")->toolTip(), QStringLiteral("Open the storyline tools"));
        QVERIFY(office.close());
        QVERIFY(gui::click(*title, "cmdBusiness"));
        QCOMPARE(&business(), &office);
        QVERIFY(office.isVisible());
    }

    void theMeetingIsEightLinesHoweverOftenItIsHeld() {
        start();
        QVERIFY(gui::click(business(), "cmdMeeting"));
        auto& meeting = *business().meeting().get();
        QCOMPARE(meeting.windowTitle(), QStringLiteral("Meeting"));
        QVERIFY(meeting.printedLines().isEmpty());
        QStringList script;
        for (auto line : MeetingScript) script.append(korvax::toolkit::qtText(line));
        QVERIFY(gui::click(meeting, "cmdstart"));
        QVERIFY(gui::click(meeting, "cmdstart"));
        QCOMPARE(meeting.printedLines(), script);
        QCOMPARE(script.value(7), QStringLiteral("We need to catch up to the Draymor in the ratings, you have one year to ensure that this happens"));
        QCOMPARE(gui::find(meeting, "cmdEndMeeting")->toolTip(),
                 QStringLiteral("end the meeting and go back to the opening screen]"));

        QVERIFY(gui::click(meeting, "cmdEndMeeting"));
        QVERIFY(!meeting.isVisible());
        QVERIFY(business().isVisible());
        QVERIFY(title->isVisible());
        QVERIFY(gui::click(business(), "cmdMeeting"));
        QCOMPARE(business().meeting().get(), &meeting);
        QVERIFY(meeting.isVisible());
    }

    // A hidden window gives its pixels back; shown again, it is painted whole, not blank.
    void aHiddenWindowHoldsNoPixelsAndIsWholeWhenShownAgain() {
        start();
        QVERIFY(gui::click(business(), "cmdMeeting"));
        auto& meeting = *business().meeting().get();
        QVERIFY(gui::click(meeting, "cmdstart"));
        QVERIFY(QTest::qWaitForWindowExposed(&meeting));
        const QSize full = meeting.size();
        QTRY_COMPARE(meeting.backingStore()->size(), full);

        QVERIFY(gui::click(meeting, "cmdEndMeeting"));
        QVERIFY(meeting.backingStore()->size().isEmpty());
        QCOMPARE(title->backingStore()->size(), title->size());  // windows on screen keep theirs

        QVERIFY(gui::click(business(), "cmdMeeting"));
        QVERIFY(QTest::qWaitForWindowExposed(&meeting));
        QTRY_COMPARE(meeting.backingStore()->size(), full);
        QCOMPARE(meeting.printedLines().size(), 8);
        const QImage onScreen = meeting.screen()->grabWindow(meeting.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen, meeting.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void storylinesStartAndEnd() {
        start();
        QCOMPARE(storyList("lstWrestler").count(), 15);
        QCOMPARE(gui::items(storyList("lstKind")), (QStringList{"Feud", "Alliance", "Title pursuit"}));
        auto& w = storylines();
        QCOMPARE(w.windowTitle(), QStringLiteral("Storyline Generator"));

        gui::pick(storyList("lstWrestler"), 3);
        gui::pick(storyList("lstOpponent"), 12);
        gui::pick(storyList("lstKind"), 0);
        QVERIFY(gui::click(w, "cmdStartStory"));
        QCOMPARE(gui::items(storyList("lstStories")), QStringList{"Feud: Vexen vs JRZ"});
        QCOMPARE(storyStatus(), QString());

        gui::pick(storyList("lstWrestler"), 5);
        gui::pick(storyList("lstOpponent"), 6);
        gui::pick(storyList("lstKind"), 1);
        QVERIFY(gui::click(w, "cmdStartStory"));
        QCOMPARE(gui::items(storyList("lstStories")),
                 (QStringList{"Feud: Vexen vs JRZ", "Alliance: Dunmar Aldrecht and Ulvar Aldrecht"}));

        gui::pick(storyList("lstStories"), 0);
        QVERIFY(gui::click(w, "cmdEndStory"));
        QCOMPARE(gui::items(storyList("lstStories")), QStringList{"Alliance: Dunmar Aldrecht and Ulvar Aldrecht"});
        // The pair is free again once its storyline has ended.
        gui::pick(storyList("lstWrestler"), 12);
        gui::pick(storyList("lstOpponent"), 3);
        gui::pick(storyList("lstKind"), 2);
        QVERIFY(gui::click(w, "cmdStartStory"));
        QCOMPARE(storyList("lstStories").item(1)->text(), QStringLiteral("Title pursuit: JRZ vs Vexen"));
    }

    void storylinesRefuseWhatCannotBe_data() {
        QTest::addColumn<int>("wrestler");
        QTest::addColumn<int>("opponent");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no wrestler") << -1 << 12 << 0 << "Pick a wrestler, an opponent and a storyline.";
        QTest::newRow("no opponent") << 3 << -1 << 0 << "Pick a wrestler, an opponent and a storyline.";
        QTest::newRow("no kind") << 3 << 12 << -1 << "Pick a wrestler, an opponent and a storyline.";
        QTest::newRow("same wrestler") << 3 << 3 << 0 << "Vexen cannot have a storyline with himself.";
        QTest::newRow("pair taken") << 7 << 8 << 1 << "Rulf Querrow and Edrik Colvane already have a storyline.";
        QTest::newRow("pair taken reversed") << 8 << 7 << 2 << "Edrik Colvane and Rulf Querrow already have a storyline.";
    }
    void storylinesRefuseWhatCannotBe() {
        QFETCH(int, wrestler);
        QFETCH(int, opponent);
        QFETCH(int, kind);
        QFETCH(QString, reason);
        start();
        auto& w = storylines();
        gui::pick(storyList("lstWrestler"), 7);
        gui::pick(storyList("lstOpponent"), 8);
        gui::pick(storyList("lstKind"), 0);
        QVERIFY(gui::click(w, "cmdStartStory"));
        for (auto* name : {"lstWrestler", "lstOpponent", "lstKind"}) storyList(name).clearSelection();

        if (wrestler >= 0) gui::pick(storyList("lstWrestler"), wrestler);
        if (opponent >= 0) gui::pick(storyList("lstOpponent"), opponent);
        if (kind >= 0) gui::pick(storyList("lstKind"), kind);
        QVERIFY(gui::click(w, "cmdStartStory"));
        QCOMPARE(storyStatus(), reason);
        QCOMPARE(gui::items(storyList("lstStories")), QStringList{"Feud: Rulf Querrow vs Edrik Colvane"});
    }

    void endingWithNothingPickedSaysSo() {
        start();
        auto& w = storylines();
        QVERIFY(gui::click(w, "cmdEndStory"));
        QCOMPARE(storyStatus(), QStringLiteral("Pick a storyline to end."));
        QCOMPARE(storyList("lstStories").count(), 0);
    }
};

QTEST_MAIN(FrontOfficeTest)
#include "front_office_test.moc"
