// The real modal boxes behind the toolkit's seam: each is closed by a timer while it blocks,
// after the test has read what it shows.
#include "support/dialog_script.h"
#include "toolkit/dialogs.h"
#include "toolkit/handlers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

using namespace korvax::toolkit;

// QTest runs these private slots in declaration order, so initTestCase sets the program title
// before any box is shown; each test arms whenBoxIsUp before making the blocking call it examines.
class DialogsTest : public QObject {
    Q_OBJECT

    // Runs check on the modal box once it is up, then lets the box go its way.
    static void whenBoxIsUp(std::function<void(QWidget*)> check) {
        // A zero-delay timer only fires once an event loop turns, and the next loop to turn is the
        // modal box's own, started by the call that follows whenBoxIsUp; arming it after that call
        // would be too late.
        QTimer::singleShot(0, [check] {
            QWidget* box = nullptr;
            // Polls for up to five seconds, handling events meanwhile, until a modal widget is
            // active.
            QTRY_VERIFY_WITH_TIMEOUT((box = QApplication::activeModalWidget()) != nullptr, 5000);
            check(box);
        });
    }

private slots:
    // This is the title a box shows when it is given an empty one, as the "application title" row
    // below expects.
    void initTestCase() { korvax::toolkit::setApplicationTitle(QStringLiteral("Korvax Zuzizidu")); }

    void messageBoxShowsItsTextWithOkOnly_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        QTest::newRow("own title") << "Welcome to Korvax Zuzizidu!" << "Welcome to Korvax Zuzizidu!";
        QTest::newRow("application title") << QString() << "Korvax Zuzizidu";
    }
    void messageBoxShowsItsTextWithOkOnly() {
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        bool seen = false;
        whenBoxIsUp([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            QVERIFY(box != nullptr);
            // The tags are compared as written and the format must be PlainText, so the markup is
            // shown as characters rather than as bold.
            QCOMPARE(box->text(), QStringLiteral("Korvax Zuzizidu by <b>Hollowquill</b>"));
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->windowTitle(), shownTitle);
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            seen = true;
            // Clicking Ok ends the modal loop so messageBox returns; seen then proves the check
            // ran at all.
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        messageBox(QStringLiteral("Korvax Zuzizidu by <b>Hollowquill</b>"), title);
        QVERIFY(seen);
    }

    void warningBoxCarriesTheWarningIcon() {
        whenBoxIsUp([](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            QVERIFY(box != nullptr);
            QCOMPARE(box->icon(), QMessageBox::Warning);
            // Accepting closes the box, letting messageBox below return.
            box->accept();
        });
        messageBox(QStringLiteral("The show results could not be saved."), {}, BoxIcon::Warning);
    }

    // A handler that throws must not take the game down: the player is told, and the next
    // click is handled as usual.
    void aThrowingHandlerIsToldAndTheGameGoesOn() {
        DialogScript dialogs;
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Go"), &window);
        window.show();
        int clicks = 0;
        // The first click throws a std::exception with a message, the second an int, the third
        // returns normally: three clicks are counted and two warning boxes are recorded.
        onClick(*button, [&] {
            ++clicks;
            if (clicks == 1) throw std::runtime_error("the card model refused");
            if (clicks == 2) throw 42;
        });
        for (int i = 0; i < 3; ++i) QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 3);
        QCOMPARE(dialogs.boxes.size(), 2);
        QCOMPARE(dialogs.boxes[0].icon, BoxIcon::Warning);
        QVERIFY2(dialogs.boxes[0].prompt.contains(QStringLiteral("the card model refused")),
                 qPrintable(dialogs.boxes[0].prompt));
        // An int carries no message, so its prompt falls back to the words unknown error.
        QVERIFY2(dialogs.boxes[1].prompt.contains(QStringLiteral("unknown error")), qPrintable(dialogs.boxes[1].prompt));
    }

    void inputBoxReturnsWhatWasTyped_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("expected");
        QTest::newRow("OK") << true << "Zed";
        // Cancel yields an empty answer even though Zed was typed into the box.
        QTest::newRow("Cancel") << false << "";
    }
    void inputBoxReturnsWhatWasTyped() {
        QFETCH(bool, ok);
        QFETCH(QString, expected);
        whenBoxIsUp([ok](QWidget* widget) {
            auto* box = qobject_cast<QInputDialog*>(widget);
            QVERIFY(box != nullptr);
            QCOMPARE(box->windowTitle(), QStringLiteral("Sign on the dotted line for Korvax!"));
            QCOMPARE(box->labelText(), QStringLiteral("What is your name?"));
            auto* edit = box->findChild<QLineEdit*>();
            QVERIFY(edit != nullptr);
            QCOMPARE(edit->text(), QString());
            QTest::keyClicks(edit, QStringLiteral("Zed"));
            auto* buttons = box->findChild<QDialogButtonBox*>();
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        const QString answer = inputBox(QStringLiteral("What is your name?"), QStringLiteral("Sign on the dotted line for Korvax!"));
        QCOMPARE(answer, expected);
    }
};

// Supplies main with the QApplication that the boxes need; the moc include provides the meta code
// for a Q_OBJECT class declared in this file.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
