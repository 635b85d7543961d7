// What only the Qt backend does, tested on its real widgets: the real modal boxes behind the
// toolkit's seam (each closed by a timer while it blocks, after the test has read what it
// shows), and the pixels a hidden window gives back.
#include "toolkit/dialogs.h"
#include "toolkit/program.h"
#include "toolkit/qt/native.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QBackingStore>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace korvax::toolkit;

namespace {

// The only control of the pixel test's window: a button named cmdHide, and kTabOrder makes it the
// sole tab stop.
constexpr ControlSpec kControls[] = {
    {.name = "cmdHide", .kind = ControlKind::Button, .caption = "Hide", .place = {120, 120, 1500, 450}}};
constexpr std::string_view kTabOrder[] = {"cmdHide"};
// The window the pixel test builds: its name, its caption and its place, then the controls and tab
// order above.
constexpr WindowSpec kSpec{"frmPixels", "Pixels", {1500, 1500, 6000, 4500}, kControls, kTabOrder};

// Runs check on the modal box once it is up, then lets the box go its way.
void whenBoxIsUp(std::function<void(QWidget*)> check) {
    // A zero-delay timer fires only once an event loop turns, which here is the modal box's own
    // loop. So the lambda runs while messageBox or inputBox is still blocked. check is copied into
    // the lambda because the timer outlives this call.
    QTimer::singleShot(0, [check] {
        QWidget* box = nullptr;
        // The timer can fire before the box is active, so this polls for up to 5000 ms, handling
        // events between tries, until a modal widget appears.
        QTRY_VERIFY_WITH_TIMEOUT((box = QApplication::activeModalWidget()) != nullptr, 5000);
        check(box);
    });
}

}  // namespace

class QtBackendTest : public QObject {
    Q_OBJECT

private slots:
    // One row gives its own title. The other passes an empty title and expects the application
    // title that the test sets.
    void messageBoxShowsItsTextWithOkOnly_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        QTest::newRow("own title") << "Welcome to Korvax Zuzizidu!"
                                   << "Welcome to Korvax Zuzizidu!";
        QTest::newRow("application title") << QString() << "Korvax Zuzizidu";
    }
    void messageBoxShowsItsTextWithOkOnly() {
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        setApplicationTitle("Korvax Zuzizidu");
        // seen is set only after every check has passed. If the box never appears, or a check
        // returns early from the lambda, the QVERIFY(seen) below fails.
        bool seen = false;
        whenBoxIsUp([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            QVERIFY(box != nullptr);
            QCOMPARE(box->text(), QStringLiteral("Korvax Zuzizidu by <b>Hollowquill</b>"));
            // With PlainText, the markup in the text is shown as literal characters, so the exact
            // string compared above is what the player sees.
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->windowTitle(), shownTitle);
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            seen = true;
            // Clicking Ok closes the box, which lets messageBox return to the test.
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        messageBox("Korvax Zuzizidu by <b>Hollowquill</b>", utf8(title));
        QVERIFY(seen);
    }

    void warningBoxCarriesTheWarningIcon() {
        bool seen = false;
        whenBoxIsUp([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            QVERIFY(box != nullptr);
            QCOMPARE(box->icon(), QMessageBox::Warning);
            seen = true;
            // Only the icon matters here, so the box is closed by accepting it rather than by a
            // button.
            box->accept();
        });
        messageBox("The show results could not be saved.", {}, BoxIcon::Warning);
        QVERIFY(seen);
    }

    void inputBoxReturnsWhatWasTyped_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("expected");
        // Both rows type "Zed". Cancel must give back an empty string, not the typed text.
        QTest::newRow("OK") << true << "Zed";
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
            QCOMPARE(edit->maxLength(), 250);  // a huge paste cannot freeze the greeting
            QTest::keyClicks(edit, QStringLiteral("Zed"));
            auto* buttons = box->findChild<QDialogButtonBox*>();
            // The button is picked from the data row, and clicking it closes the dialog so that
            // inputBox returns.
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        // The 250 passed here is the limit the box checks as the line edit's maxLength.
        const std::string answer = inputBox("What is your name?", "Sign on the dotted line for Korvax!", 250);
        // qtText turns the UTF-8 answer into a QString so it can be compared with the row's
        // expectation.
        QCOMPARE(qtText(answer), expected);
    }

    // A hidden window gives its pixels back; shown again, it is painted whole, not blank.
    void aHiddenWindowHoldsNoPixelsAndIsWholeWhenShownAgain() {
        // A second window is shown and left on screen. Its backing store must keep its size while
        // the other window is hidden.
        Window shown({"frmOther", "Other", {0, 0, 1500, 1500}, {}, {}});
        shown.show();
        Window window(kSpec);
        // The window is hidden from inside its own button's click handler, as a player would hide
        // it.
        window.button("cmdHide").onClick([&] { window.hide(); });
        window.show();
        window.printLine("Assistant Booker");
        window.printLine("We need some new angles.");
        auto& frame = window.native().frame();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QSize full = frame.size();
        // The backing store is resized after the window is exposed, not at once, so this waits
        // until it matches the frame's size.
        QTRY_COMPARE(frame.backingStore()->size(), full);

        // Finds the real QPushButton behind the cmdHide control and clicks it, so the click goes
        // through Qt's own event path.
        QTest::mouseClick(static_cast<QPushButton*>(window.core().controls.find("cmdHide")->control->widget),
                          Qt::LeftButton);
        QVERIFY(!window.visible());
        QVERIFY(frame.backingStore()->size().isEmpty());
        QCOMPARE(shown.native().frame().backingStore()->size(),
                 shown.native().frame().size());  // windows on screen keep theirs

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTRY_COMPARE(frame.backingStore()->size(), full);
        // Both lines printed before the hide are still held by the window after it is shown again.
        QCOMPARE(window.printedLines().size(), std::size_t{2});
        // The screen's grab of the window is compared with what the widget renders by itself. A
        // blank or partial repaint after showing would make the two images differ.
        const QImage onScreen =
            frame.screen()->grabWindow(frame.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen, frame.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
};

int main(int argc, char* argv[]) {
    // The Program stays alive through qExec, so every test runs inside it.
    Program program(argc, argv, {"korvax-zuzizidu", "Korvax Zuzizidu"});
    QtBackendTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_backend_test.moc"
