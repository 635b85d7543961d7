#include "support/card_generator_on_screen.h"
#include "support/gui.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <optional>

using korvax::windows::Form2;

class CardGeneratorTest : public QObject {
    Q_OBJECT

    std::optional<CardGeneratorOnScreen> game;

    Form2& window() { return game->window(); }
    Form2& existing() { return game->existing(); }
    QListWidget& list(const char* name) { return *gui::find<QListWidget>(existing(), name); }
    QStringList report() { return game->slot.get()->printedLines(); }

    void book(int match, int winner, int loser, int finish) {
        gui::pick(list("List1"), winner);
        gui::pick(list("List2"), loser);
        gui::pick(list("List4"), finish);
        QVERIFY(gui::click(existing(), Form2::setMatchButton(match)));
    }

private slots:
    void init() { game.emplace(); }
    void cleanup() { game.reset(); }

    void opensWithFilledListsAndNothingPicked() {
        auto& w = window();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Korvax Card Generator"));
        QCOMPARE(list("List1").count(), 15);
        QCOMPARE(list("List2").count(), 15);
        QCOMPARE(list("List4").count(), 33);
        QCOMPARE(list("List3").count(), 0);
        QCOMPARE(list("List1").item(0)->text(), QStringLiteral("Tavrik Brannoch"));
        QCOMPARE(list("List4").item(32)->text(), QStringLiteral("by DQ"));
        for (auto* name : {"List1", "List2", "List3", "List4"}) QVERIFY(list(name).selectedItems().isEmpty());
        QCOMPARE(QApplication::focusWidget(), &list("List1"));
        QCOMPARE(gui::find<QLineEdit>(w, "txtshowname")->text(), QStringLiteral("Text1"));
    }

    void controlsSitWhereTheLayoutPutsThem() {
        auto& w = window();
        QCOMPARE(w.geometry(), QRect(22, 20, 672, 547));
        QCOMPARE(gui::find(w, "cmdset")->geometry(), QRect(16, 304, 145, 33));
        QCOMPARE(gui::find(w, "List3")->geometry(), QRect(336, 8, 193, 264));
        QCOMPARE(gui::find(w, "cmdback")->geometry(), QRect(552, 144, 113, 33));
        QCOMPARE(gui::find(w, "txtshowname")->toolTip(), QStringLiteral("Set the name of the show"));
        QCOMPARE(gui::find(w, "cmdset4")->toolTip(), QStringLiteral("Set the match as match 4."));
        QCOMPARE(gui::find(w, "cmdset4")->accessibleName(), QStringLiteral("Set Match 4"));
        QCOMPARE(gui::find(w, "List1")->accessibleName(), QStringLiteral("Winner"));
        QCOMPARE(gui::find(w, "List3")->accessibleName(), QStringLiteral("Card preview"));
        w.resize(900, 700);
        QCOMPARE(gui::find(w, "cmdset")->geometry(), QRect(16, 304, 145, 33));
    }

    void eachStateShowsItsControls() {
        const QStringList booking{"List1", "List2", "List3", "List4", "cmdset", "cmdset2", "cmdset3",
                                  "cmdset4", "cmdset5", "cmdset6", "lblshowname", "txtshowname"};
        QStringList ready = booking + QStringList{"cmdRunCard"};
        ready.sort();
        auto& w = window();
        QCOMPARE(gui::visibleControls(w), booking);
        for (auto* button : {"cmdset", "cmdset2", "cmdset3", "cmdset4", "cmdset5"}) {
            QVERIFY(gui::click(w, button));
            QCOMPARE(gui::visibleControls(w), booking);
        }
        QVERIFY(gui::click(w, "cmdset6"));
        QCOMPARE(gui::visibleControls(w), ready);
        QVERIFY(gui::click(w, "cmdset6"));
        QCOMPARE(gui::visibleControls(w), ready);
        QVERIFY(gui::click(w, "cmdRunCard"));
        QCOMPARE(gui::visibleControls(w), QStringList{"cmdback"});
        QVERIFY(gui::click(w, "cmdback"));
        QVERIFY(!w.isVisible());
        window();
        QCOMPARE(gui::visibleControls(w), ready);
    }

    void runCardAppearsWithMatchSixAlone() {
        auto& w = window();
        QVERIFY(!gui::click(w, "cmdRunCard"));
        QVERIFY(gui::click(w, "cmdset6"));
        QVERIFY(gui::click(w, "cmdRunCard"));
        QCOMPARE(report().size(), 21);
    }

    void setMatchWithNothingPickedStoresEmptyTexts() {
        auto& w = window();
        QVERIFY(gui::click(w, "cmdset3"));
        QCOMPARE(gui::items(list("List3")), (QStringList{"", "Vs", ""}));
        QCOMPARE(w.matchCard().slot(3), (korvax::card::MatchSlot{}));
    }

    void theSameButtonTwiceKeepsTheSecondBookingButListsBoth() {
        book(2, 0, 1, 0);
        book(2, 3, 12, 32);
        QCOMPARE(gui::items(list("List3")),
                 (QStringList{"Tavrik Brannoch", "Vs", "Olem Pellard", "Vexen", "Vs", "JRZ"}));
        QCOMPARE(window().matchCard().slot(2), (korvax::card::MatchSlot{"Vexen", "JRZ", "by DQ"}));
        // Picks stay as they were after a booking.
        QCOMPARE(list("List1").selectedItems().value(0)->text(), QStringLiteral("Vexen"));
    }

    void theSameWrestlerMayWinAndLose() {
        book(1, 12, 12, 14);
        QCOMPARE(gui::items(list("List3")), (QStringList{"JRZ", "Vs", "JRZ"}));
        QCOMPARE(window().matchCard().slot(1), (korvax::card::MatchSlot{"JRZ", "JRZ", "the Nightfall"}));
    }

    void theFirstListRowIsNotAPickJustBecauseItIsCurrent() {
        auto& w = window();
        list("List1").setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QVERIFY(gui::click(w, "cmdset"));
        QCOMPARE(w.matchCard().slot(1).winner, std::string());
    }

    void thePreviewGrowsUntilBack() {
        auto& w = window();
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(gui::click(w, "cmdset6"));
            QCOMPARE(list("List3").count(), 3 * i);
        }
        QVERIFY(gui::click(w, "cmdRunCard"));
        QCOMPARE(list("List3").count(), 12);
        QVERIFY(gui::click(w, "cmdback"));
        QCOMPARE(list("List3").count(), 0);
    }

    void anUntouchedShowNameBoxGivesAnEmptyFirstLine() {
        auto& w = window();
        QVERIFY(gui::click(w, "cmdset6"));
        QVERIFY(gui::click(w, "cmdRunCard"));
        QCOMPARE(report().size(), 21);
        QCOMPARE(report().first(), QString());
    }

    void everyEditOfTheShowNameIsTaken() {
        auto& w = window();
        auto* box = gui::find<QLineEdit>(w, "txtshowname");
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("Rampage "));
        box->insert(QStringLiteral("✨ עברית"));  // as pasted: key clicks carry Latin-1 only
        QCOMPARE(w.matchCard().showName(), std::string("Rampage ✨ עברית"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(QString::fromStdString(w.matchCard().showName()), QStringLiteral("Rampage ✨ עברי"));
        QVERIFY(gui::click(w, "cmdset6"));
        QVERIFY(gui::click(w, "cmdRunCard"));
        QCOMPARE(report().first(), QStringLiteral("Rampage ✨ עברי"));
    }

    void aSecondShowingKeepsTheListsAsTheyWere() {
        auto& w = window();
        gui::pick(list("List2"), 4);
        QVERIFY(gui::click(w, "cmdset6"));
        QVERIFY(gui::click(w, "cmdRunCard"));
        QVERIFY(gui::click(w, "cmdback"));
        QCOMPARE(&window(), &w);
        QCOMPARE(list("List1").count(), 15);
        QCOMPARE(list("List2").count(), 15);
        QCOMPARE(list("List4").count(), 33);
        QCOMPARE(list("List2").selectedItems().value(0)->text(), QStringLiteral("Osmer Halvane"));
    }

    void theBookedCardRunsAgainAfterBackWithTheNextRatings() {
        book(1, 3, 12, 0);
        book(6, 9, 10, 17);
        auto& w = window();
        QVERIFY(gui::click(w, "cmdRunCard"));
        const QStringList first = report();
        QCOMPARE(first[1], QStringLiteral("Vexen def JRZ."));
        QCOMPARE(first[2], QStringLiteral("by the Legdrop of Ruin"));
        QCOMPARE(first[16], QStringLiteral("Wrenfold def Garro Thundrel."));
        QCOMPARE(first[17], QStringLiteral("by interference from Tavrik Brannoch"));
        QCOMPARE(first[19], QStringLiteral("Korvax  5.81472367048264 "));
        QCOMPARE(first[20], QStringLiteral("Draymor  5.13547694683075 "));
        QVERIFY(gui::click(w, "cmdback"));
        QVERIFY(report().isEmpty());

        window();
        QCOMPARE(list("List3").count(), 0);
        QVERIFY(gui::click(w, "cmdRunCard"));
        const QStringList second = report();
        QCOMPARE(second.mid(0, 19), first.mid(0, 19));
        QCOMPARE(second[19], QStringLiteral("Korvax  5.90579187870026 "));
        QCOMPARE(second[20], QStringLiteral("Draymor  5.83500856161118 "));
        QVERIFY(gui::click(w, "cmdback"));
        window();
        QVERIFY(gui::click(w, "cmdset4"));
        QCOMPARE(list("List3").count(), 3);
    }

    void aRunWritesTheResultsFileUnderHome() {
        auto& w = window();
        QVERIFY(gui::click(w, "cmdset6"));
        QVERIFY(gui::click(w, "cmdRunCard"));
        QFile file(game->home.resultsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\"Korvax\",5.81472367048264\r\n\"Draymor\",5.13547694683075\r\n"));
        QVERIFY(game->dialogs.boxes.isEmpty());
    }

    void aMissingResultsFolderIsAWarningAndTheReportStays() {
        game.emplace(false);
        auto& w = window();
        QStringList reportWhileWarning;
        game->dialogs.onBox = [&] { reportWhileWarning = report(); };
        QVERIFY(gui::click(w, "cmdset6"));
        QVERIFY(gui::click(w, "cmdRunCard"));
        QCOMPARE(game->dialogs.boxes.size(), 1);
        const auto& box = game->dialogs.boxes.first();
        QCOMPARE(box.icon, korvax::toolkit::BoxIcon::Warning);
        QVERIFY2(box.prompt.contains(game->home.resultsFile()), qPrintable(box.prompt));
        QVERIFY2(box.prompt.contains(QStringLiteral("does not exist")), qPrintable(box.prompt));
        QCOMPARE(reportWhileWarning.size(), 21);
        QCOMPARE(report().size(), 21);
        QVERIFY(gui::find(w, "cmdback")->isVisible());
        QVERIFY(!QFile::exists(game->home.resultsFile()));
    }

    void theReportSurvivesAResizeAndARepaint() {
        auto& w = window();
        QVERIFY(gui::click(w, "cmdset6"));
        QVERIFY(gui::click(w, "cmdRunCard"));
        const QImage before = w.grab().toImage();
        w.resize(300, 200);
        w.resize(672, 547);
        w.repaint();
        QCOMPARE(report().size(), 21);
        QCOMPARE(w.grab().toImage(), before);
        // Something of the report is really drawn: the top-left corner holds text pixels.
        const QImage corner = before.copy(0, 0, 200, 120);
        const QRgb background = w.palette().color(QPalette::Window).rgb();
        bool inked = false;
        for (int y = 0; y < corner.height() && !inked; ++y)
            for (int x = 0; x < corner.width() && !inked; ++x) inked = corner.pixel(x, y) != background;
        QVERIFY(inked);
    }

    void focusMovesInTheGivenOrder() {
        auto& w = window();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(gui::click(w, "cmdset6"));  // shows cmdRunCard, which then takes its place
        list("List1").setFocus();
        QStringList order{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(order, (QStringList{"List1", "List2", "cmdset2", "cmdset3", "cmdset4", "cmdset5", "cmdset6",
                                     "cmdset", "List3", "cmdRunCard", "List4", "txtshowname", "List1"}));
    }

    void closingThroughTheFrameHidesAndKeepsTheCard() {
        book(3, 1, 2, 3);
        auto& w = window();
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        QCOMPARE(&window(), &w);
        QCOMPARE(list("List3").count(), 3);
        QCOMPARE(w.matchCard().slot(3).winner, std::string("Olem Pellard"));
    }
};

QTEST_MAIN(CardGeneratorTest)
#include "card_generator_test.moc"
