// The test driver over Qt: Qt Test's input events on the real widgets.
#include "toolkit/testing/driver.h"
#include "toolkit/program.h"
#include "toolkit/qt/native.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <stdexcept>

namespace korvax::toolkit::testing {

namespace {

// The widget of a control (not a menu item), or nullptr.
QWidget* findWidget(Window& window, std::string_view name) {
    // findControl gives nullptr for a name it does not know, so callers such as click can answer
    // false instead of failing.
    const auto* found = window.core().controls.findControl(name);
    return found == nullptr ? nullptr : found->control->widget;
}

QWidget& widget(Window& window, std::string_view name) { return *window.core().controls.anyControl(name).widget; }

template <class T>
T& widgetAs(Window& window, std::string_view name) {
    // qobject_cast gives nullptr when the widget is not a T, which is turned into a logic_error
    // naming the control.
    auto* found = qobject_cast<T*>(&widget(window, name));
    if (found == nullptr) throw std::logic_error(std::string(name) + " is not of the kind asked for");
    return *found;
}

// The whole frame is grabbed and converted to RGB32, so picture() and savePicture() both work from
// the same pixel format.
QImage image(Window& window) { return window.native().frame().grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

bool click(Window& window, std::string_view name) {
    // click answers false for a missing control, a widget that is not a button, or a hidden
    // button; only otherwise does it send a real mouse click.
    auto* button = qobject_cast<QAbstractButton*>(findWidget(window, name));
    if (button == nullptr || !button->isVisible()) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

void pick(Window& window, std::string_view name, int row) {
    auto& list = widgetAs<QListWidget>(window, name);
    if (row >= 0) {
        // The row is scrolled into view first: visualItemRect of an item out of view lies outside
        // the viewport, so a click at its centre would miss it.
        auto* item = list.item(row);
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
        return;
    }
    // A negative row Control-clicks the first selected item, taking it out of the selection; with
    // nothing selected it does nothing.
    const auto selected = list.selectedItems();
    if (selected.isEmpty()) return;
    list.scrollToItem(selected.first());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list.visualItemRect(selected.first()).center());
}

void paste(Window& window, std::string_view name, std::u16string_view text) {
    auto& box = widgetAs<QLineEdit>(window, name);
    // Selecting everything first makes the paste replace the whole text; an empty paste is a
    // Delete key on that selection.
    box.selectAll();
    if (text.empty()) QTest::keyClick(&box, Qt::Key_Delete);
    else box.insert(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

void typeKeys(Window& window, std::string_view name, std::string_view text) {
    auto& box = widgetAs<QLineEdit>(window, name);
    // The cursor moves to the end without selecting, so the typed keys are added after the text
    // already there.
    box.end(false);
    QTest::keyClicks(&box, qtText(text));
}

void pressBackspace(Window& window, std::string_view name) {
    QTest::keyClick(&widgetAs<QLineEdit>(window, name), Qt::Key_Backspace);
}

void chooseMenuItem(Window& window, std::string_view name) {
    // Menu items have no widget of their own; their action is triggered directly.
    window.core().controls.control(name, ControlKind::MenuItem).action->trigger();
}

// close() on the frame goes through its close event, as the frame's close button would.
void closeThroughFrame(Window& window) { window.native().frame().close(); }

std::string text(Window& window, std::string_view name) {
    // Text is read by the widget's kind: line edit, label or button; any other widget gives an
    // empty string.
    QWidget& control = widget(window, name);
    if (auto* box = qobject_cast<QLineEdit*>(&control)) return utf8(box->text());
    if (auto* label = qobject_cast<QLabel*>(&control)) return utf8(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) return utf8(button->text());
    return {};
}

std::vector<std::string> items(Window& window, std::string_view name) {
    auto& list = widgetAs<QListWidget>(window, name);
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i) texts.push_back(utf8(list.item(i)->text()));
    return texts;
}

std::string caption(Window& window) { return utf8(window.native().frame().windowTitle()); }
std::string tooltip(Window& window, std::string_view name) { return utf8(widget(window, name).toolTip()); }
// What assistive tools are told, through Qt's accessibility interfaces.
std::string accessibleName(Window& window, std::string_view name) {
    // A widget with no accessible interface gives an empty name.
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&widget(window, name));
    return told != nullptr ? utf8(told->text(QAccessible::Name)) : std::string();
}

std::string accessibleDescription(Window& window, std::string_view name) {
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&widget(window, name));
    return told != nullptr ? utf8(told->text(QAccessible::Description)) : std::string();
}

std::string spokenLines(Window& window) {
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&window.native().client().printedLines());
    // The printed lines control gives nothing when it has no interface, no text interface, or is
    // invisible; otherwise all its text, from character 0 to its count.
    if (told == nullptr || told->textInterface() == nullptr || told->state().invisible) return {};
    return utf8(told->textInterface()->text(0, told->textInterface()->characterCount()));
}

PixelRect clientArea(Window& window) {
    auto& client = window.native().client();
    // The origin is in screen coordinates, while the size is the client's own.
    const QPoint origin = client.mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y(), client.width(), client.height()};
}

PixelRect place(Window& window, std::string_view name) {
    // Unlike clientArea, this is relative to the control's parent.
    const QRect r = widget(window, name).geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void resizeClientArea(Window& window, int width, int height) {
    auto& frame = window.native().frame();
    // The frame is sized to the wanted height plus the client's offset within it: a client at y 22
    // asked for 300 gives a frame 322 high.
    frame.resize(width, height + window.native().client().y());
}

std::string focused() {
    QWidget* widget = QApplication::focusWidget();
    if (widget == nullptr) return {};
    const QString window = widget->window()->objectName() + QLatin1Char('/');
    // The answer is "window/control"; when the window itself has focus it is "window/" with
    // nothing after the slash.
    return utf8(widget->isWindow() ? window : window + widget->objectName());
}

void focus(Window& window, std::string_view name) { widget(window, name).setFocus(); }

void pressTab(bool back) {
    if (QWidget* widget = QApplication::focusWidget()) QTest::keyClick(widget, back ? Qt::Key_Backtab : Qt::Key_Tab);
}

void pressKey(Key key) {
    QWidget* target = QApplication::focusWidget();
    // With no focused widget, keys go to the active window.
    if (target == nullptr) target = QApplication::activeWindow();
    // Indexed by the value of Key, so this order must match Key's: space, return, down.
    static constexpr Qt::Key kKeys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Down};
    if (target != nullptr) QTest::keyClick(target, kKeys[static_cast<int>(key)]);
}

bool waitUntilActive(Window& window) { return QTest::qWaitForWindowActive(&window.native().frame()); }
bool waitUntilExposed(Window& window) { return QTest::qWaitForWindowExposed(&window.native().frame()); }

namespace {
std::unique_ptr<QWidget>& otherProgram() {
    // A separate top-level window, made on first use and kept, whose activation takes it away from
    // the game's windows; closeOtherProgram deletes it.
    static std::unique_ptr<QWidget> window;
    return window;
}
}  // namespace

bool activateOtherProgram() {
    auto& other = otherProgram();
    if (!other) {
        other = std::make_unique<QWidget>();
        other->setObjectName(QStringLiteral("otherProgram"));
        other->setGeometry(600, 400, 200, 100);
    }
    other->show();
    other->raise();
    other->activateWindow();
    return QTest::qWaitForWindowActive(other.get());
}

bool otherProgramActive() {
    // Pending events are processed first, so a change of activation has landed before the check.
    settle();
    return otherProgram() && QApplication::activeWindow() == otherProgram().get();
}

void closeOtherProgram() { otherProgram().reset(); }
void settle() { QApplication::processEvents(); }

std::vector<std::string> shownWindows() {
    std::vector<std::string> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !top->inherits("QTipLabel")) shown.push_back(utf8(top->objectName()));
    std::sort(shown.begin(), shown.end());
    return shown;
}

int runUntilEnd(std::function<void()> action) {
    // The action is queued, so it runs only once exec() has started the loop.
    QTimer::singleShot(0, std::move(action));
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the program has not ended within 5000 ms, the watchdog leaves the loop with -1, while
    // endProgram leaves it with 0.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    watchdog.start(5000);
    return QApplication::exec();
}

std::string shownTip() { return QToolTip::isVisible() ? utf8(QToolTip::text()) : std::string(); }

LabelLook labelLook(Window& window, std::string_view name) {
    auto& label = widgetAs<QLabel>(window, name);
    const QColor colour = label.palette().color(QPalette::WindowText);
    const QFont font = label.font();
    return {{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue())},
            font.pointSize(),
            font.weight() == QFont::Normal && !font.italic() && !font.underline() && !font.strikeOut()};
}

// A window with no icon yields a null pixmap, whose size is not 32 by 32.
bool hasIcon(Window& window) { return window.native().frame().windowIcon().pixmap(32, 32).size() == QSize(32, 32); }

bool captionFits(Window& window, std::string_view name) {
    QWidget& control = widget(window, name);
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        return button->fontMetrics().horizontalAdvance(button->text()) + 4 <=
               button->width();  // two pixels of frame a side
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        if (!label->wordWrap()) return label->fontMetrics().horizontalAdvance(label->text()) <= label->width();
        // A wrapping label fits when its lines fit in its height and no word is wider than it.
        const QRect needed =
            label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
        return needed.height() <= label->height() && needed.width() <= label->width();
    }
    return true;
}

Picture picture(Window& window) {
    const QImage drawn = image(window);
    Picture result{drawn.width(), drawn.height(), {}};
    result.pixels.reserve(static_cast<std::size_t>(drawn.width() * drawn.height()));
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) result.pixels.push_back(drawn.pixel(x, y) & 0xffffffu);
    return result;
}

std::uint32_t background(Window& window) {
    return window.native().frame().palette().color(QPalette::Window).rgb() & 0xffffffu;
}

bool savePicture(Window& window, const std::string& path) { return image(window).save(qtText(path)); }

bool saveShownBox(const std::string& path) {
    QWidget* box = QApplication::activeModalWidget();
    // Only the active modal box is saved, and only once it is exposed, so the grab holds its drawn
    // pixels.
    return box != nullptr && QTest::qWaitForWindowExposed(box) && box->grab().save(qtText(path));
}

void onNextRealBox(std::function<void()> whileShown) {
    // Queued so it runs inside the event loop of the box's own exec().
    QTimer::singleShot(0, [whileShown = std::move(whileShown)] {
        QWidget* box = nullptr;
        // The box is polled every 10 ms, up to 5000 ms; if none appears, whileShown never runs.
        for (int waited = 0; (box = QApplication::activeModalWidget()) == nullptr && waited < 5000; waited += 10)
            QTest::qWait(10);
        if (box == nullptr) return;
        (void)QTest::qWaitForWindowExposed(box);
        whileShown();
        // Return presses the box's default button: OK on a message, No on a question.
        QTest::keyClick(box, Qt::Key_Return);
    });
}

}  // namespace korvax::toolkit::testing
