// Renders every window of the game in each of its views to PNG files, so a person can look
// at what a player sees: captions, fonts, clipped texts, the report. Also a test: a window
// that renders blank or clips a caption fails it.
#include "support/card_generator_on_screen.h"
#include "support/dialog_script.h"
#include "support/gui.h"
#include "support/temp_home.h"
#include "toolkit/controls.h"
#include "toolkit/window_slot.h"
#include "windows/card_generator.h"
#include "windows/title.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using korvax::windows::Form2;

class RenderWindows : public QObject {
    Q_OBJECT

    QDir out{QStringLiteral(KORVAX_SCREENS_DIR)};

    void save(QWidget& window, const QString& name) {
        QVERIFY(out.mkpath(QStringLiteral(".")));
        QVERIFY(window.grab().save(out.filePath(name + QStringLiteral(".png"))));
    }

    // Every caption on a visible button or label fits inside its control.
    static void captionsFit(const QWidget& window) {
        for (auto* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&window)) continue;
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 4;  // the frame takes two pixels a side
            QVERIFY2(needed <= button->width(), qPrintable(button->objectName() + QStringLiteral(" clips its caption")));
        }
        for (auto* label : window.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&window)) continue;
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName() + QStringLiteral(" clips its text")));
        }
    }

private slots:
    void cardGenerator() {
        CardGeneratorOnScreen game;
        auto& w = game.window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        captionsFit(w);
        save(w, QStringLiteral("card-generator-booking"));

        auto* name = gui::find<QLineEdit>(w, "txtshowname");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Korvax Rampage"));
        const int picks[6][3] = {{0, 12, 14}, {3, 7, 32}, {5, 6, 6}, {10, 11, 10}, {1, 2, 16}, {13, 14, 21}};
        for (int i = 0; i < 6; ++i) {
            gui::pick(*gui::find<QListWidget>(w, "List1"), picks[i][0]);
            gui::pick(*gui::find<QListWidget>(w, "List2"), picks[i][1]);
            gui::pick(*gui::find<QListWidget>(w, "List4"), picks[i][2]);
            QVERIFY(gui::click(w, Form2::setMatchButton(i + 1)));
        }
        captionsFit(w);
        save(w, QStringLiteral("card-generator-ready"));
        QVERIFY(gui::click(w, "cmdRunCard"));
        captionsFit(w);
        save(w, QStringLiteral("card-generator-report"));
    }

    void cardGeneratorWithOddShowNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("card-generator-long-name") << QString(10000, QLatin1Char('W')).replace(997, 1, QLatin1Char(' '));
        QTest::newRow("card-generator-emoji-rtl") << QStringLiteral("🔥 ليلة المصارعة Night of Ze\u0301n\u0308ith 🤼");
    }
    void cardGeneratorWithOddShowNames() {
        QFETCH(QString, name);
        CardGeneratorOnScreen game;
        auto& w = game.window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        gui::replaceText(*gui::find<QLineEdit>(w, "txtshowname"), name);
        // A name past the box's limit is cut, and the box says so in a tip below it.
        if (name.size() > korvax::toolkit::kTextBoxLimit) {
            QWidget* tip = nullptr;
            for (auto* top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel") && top->isVisible()) tip = top;
            QVERIFY(tip != nullptr);
            save(*tip, QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral("-cut-notice"));
        }
        QVERIFY(gui::click(w, "cmdset6"));  // nothing picked: empty names
        save(w, QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral("-booking"));
        QVERIFY(gui::click(w, "cmdRunCard"));
        QCOMPARE(w.printedLines().size(), 21);
        save(w, QString::fromLatin1(QTest::currentDataTag()));
    }

    // The real warning box a player meets when the results folder is missing.
    void resultsWarning() {
        TempHome home(false);
        korvax::toolkit::WindowSlot<Form2> slot;
        auto& w = slot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(gui::click(w, "cmdset6"));
        bool saved = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((box = QApplication::activeModalWidget()) != nullptr, 5000);
            QVERIFY(QTest::qWaitForWindowExposed(box));
            save(*box, QStringLiteral("results-warning"));
            saved = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(gui::click(w, "cmdRunCard"));
        QVERIFY(saved);
        save(w, QStringLiteral("card-generator-after-warning"));
    }

    void frontOffice() {
        TempHome home;
        DialogScript dialogs;
        const auto title = korvax::windows::startUp();
        QVERIFY(QTest::qWaitForWindowExposed(title.get()));
        captionsFit(*title);
        save(*title, QStringLiteral("title"));

        QVERIFY(gui::click(*title, "cmdBusiness"));
        auto& business = *title->business().get();
        QVERIFY(QTest::qWaitForWindowExposed(&business));
        captionsFit(business);
        save(business, QStringLiteral("business"));

        QVERIFY(gui::click(business, "cmdMeeting"));
        auto& meeting = *business.meeting().get();
        QVERIFY(gui::click(meeting, "cmdstart"));
        captionsFit(meeting);
        save(meeting, QStringLiteral("meeting"));

        QVERIFY(gui::click(business, "cmdStoryline"));
        auto& stories = *business.storylines().get();
        gui::pick(*gui::find<QListWidget>(stories, "lstWrestler"), 3);
        gui::pick(*gui::find<QListWidget>(stories, "lstOpponent"), 12);
        gui::pick(*gui::find<QListWidget>(stories, "lstKind"), 0);
        QVERIFY(gui::click(stories, "cmdStartStory"));
        QVERIFY(gui::click(stories, "cmdStartStory"));
        captionsFit(stories);
        save(stories, QStringLiteral("storylines"));
    }
};

QTEST_MAIN(RenderWindows)
#include "render_windows.moc"
