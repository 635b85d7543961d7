// Windows and controls over Qt Widgets.
#include "toolkit/dialogs.h"
#include "toolkit/handlers.h"
#include "toolkit/program.h"
#include "toolkit/qt/native.h"

#include <QAccessible>
#include <QBackingStore>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <stdexcept>

namespace korvax::toolkit {

std::string utf8(const QString& text) { return unicode::toUtf8(utf16Of(text)); }

namespace backend {

namespace {

// A screen reader says what a control is before what it holds: the box selects its text for
// the player to type over only once the focus, and with it the box's name, has been told.
class TextBoxEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        const auto reason = event->reason();
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        const bool selects =
            reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        if (selects)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (hasFocus() && !hasSelectedText()) selectAll();
                },
                Qt::QueuedConnection);
    }
};

// A list with nothing picked has no current row, so the first Down picks the first row; a list
// that takes the focus tells assistive tools which row is picked.
class GameList final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        if (selectedItems().isEmpty()) {
            selectionModel()->clearCurrentIndex();
            return;
        }
        // After the list's own focus event, which Qt sends once this handler is done.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!QAccessible::isActive() || !hasFocus() || selectedItems().isEmpty()) return;
                QAccessibleEvent picked(this, QAccessible::Focus);
                picked.setChild(row(selectedItems().first()));
                QAccessible::updateAccessibility(&picked);
            },
            Qt::QueuedConnection);
    }
    // With no current row Qt starts every key at the first row; End still goes to the last.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (action == MoveEnd && !currentIndex().isValid() && count() > 0) return indexFromItem(item(count() - 1));
        return QListWidget::moveCursor(action, modifiers);
    }
};

// The limit cuts a paste before the line edit lays it out or keeps an undo step per character.
QLineEdit* makeTextBox(const QString& caption, int limit, QWidget& parent) {
    auto* box = new TextBoxEdit(caption, &parent);
    box->setMaxLength(limit);
    QObject::connect(box, &QLineEdit::inputRejected, box, [box] {
        // A cut between the two halves of a surrogate pair would leave half a character.
        QString text = box->text();
        const int at = box->cursorPosition();
        if (unicode::halfCharacterBefore(utf16Of(text), static_cast<std::size_t>(at))) {
            text.remove(at - 1, 1);
            box->setText(text);
            box->setCursorPosition(at - 1);
        }
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), qtText(textBoxCutNotice(box->maxLength())), box);
    });
    return box;
}

// Where the named font is missing (it is a Windows font), a narrow sans-serif keeps a caption
// inside its control.
QFont labelFont(const FontSpec& spec) {
    QFont font(qtText(spec.family), spec.points);
    font.setFamilies({qtText(spec.family), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QWidget* makeWidget(const ControlSpec& spec, QWidget& parent) {
    const auto caption = qtText(spec.caption);
    switch (spec.kind) {
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, &parent);
        button->setAutoDefault(false);  // Enter and Esc do nothing, as no button is a default
        return button;
    }
    case ControlKind::Label: {
        auto* label = spec.announces ? new AnnouncedLabel(caption, &parent) : new QLabel(caption, &parent);
        label->setTextFormat(Qt::PlainText);
        if (spec.wraps) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        if (spec.font != nullptr) label->setFont(labelFont(*spec.font));
        if (spec.colour != nullptr) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(spec.colour->red, spec.colour->green, spec.colour->blue));
            label->setPalette(palette);
        }
        return label;
    }
    case ControlKind::TextBox: return makeTextBox(caption, spec.maxLength, parent);
    case ControlKind::Chart: return new ChartView(&parent);
    case ControlKind::MenuItem:
    case ControlKind::PrintedLines: break;  // made with the menu, and with the window
    case ControlKind::List: {
        auto* list = new GameList(&parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSortingEnabled(false);
        // Items keep their own widths (no uniform sizes): the scroll bar reaches the end of the
        // longest, a storyline's chapter, rather than eliding it. Batched layout keeps a click
        // as quick with 300,000 items as with none.
        list->setLayoutMode(QListView::Batched);
        return list;
    }
    }
    return nullptr;
}

QString qtRow(std::u16string_view utf16) {
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

}  // namespace

void AnnouncedLabel::announce(const QString& text) {
    setText(text);
    // Hidden while it has nothing to say: shown, it tells assistive tools, and a window that
    // opens with nothing to say says nothing.
    if (text.isEmpty()) {
        hide();
        return;
    }
    if (isHidden()) {
        show();
        return;
    }
    if (!isVisible() || !QAccessible::isActive()) return;
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

PrintedLinesView::PrintedLinesView(QWidget* parent, PrintedLines& printed, const QString& spokenName)
    : QPlainTextEdit(parent), printed_(printed) {
    setObjectName(qtText(kPrintedLines));
    setAccessibleName(spokenName);
    setReadOnly(true);
    // The keyboard moves a caret through the lines, as a screen reader's reading does.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    // The rows are laid out by the shared half: each fits the width, and the text control
    // neither wraps them again nor scrolls. It looks as the window does beneath it.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(0);
    // Every row reads left to right, as the window's own text does, whatever its first letter.
    QTextOption rows = document()->defaultTextOption();
    rows.setTextDirection(Qt::LeftToRight);
    rows.setAlignment(Qt::AlignLeft);
    document()->setDefaultTextOption(rows);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    QPalette look = palette();
    look.setColor(QPalette::Base, Qt::transparent);
    look.setColor(QPalette::Text, look.color(QPalette::WindowText));
    setPalette(look);
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

void PrintedLinesView::showRows() {
    const QFontMetrics metrics = fontMetrics();
    const auto measure = [&metrics](std::u16string_view text) { return metrics.horizontalAdvance(qtRow(text)); };
    const auto update = printed_.update(viewport()->width(), measure, u"\n");
    // A screen reader hears one insertion a printed line; the caret stays where it was, and
    // with it the view: a reader reading the lines is not moved by the next one.
    if (update.replace) {
        setPlainText(qtRow(update.text));
        return;
    }
    if (update.text.empty()) return;
    // A caret at the end (in an empty document, say) would move along with the new text.
    const int anchor = textCursor().anchor();
    const int position = textCursor().position();
    const int shownFrom = verticalScrollBar()->value();
    appendPlainText(qtRow(update.text).mid(document()->isEmpty() ? 0 : 1));
    verticalScrollBar()->setValue(shownFrom);  // it would follow a view that showed the end
    if (textCursor().position() != position || textCursor().anchor() != anchor) {
        QTextCursor caret = textCursor();
        caret.setPosition(anchor);
        caret.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(caret);
    }
}

void PrintedLinesView::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        printed_.forgetRows();
        showRows();
    }
}

void PrintedLinesView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    // Wrapped lines take other rows at another width. Shown for its first lines, it is empty,
    // and they go in once it has the focus, if it is to take it.
    if (!document()->isEmpty()) showRows();
}

ClientArea::ClientArea(QWidget* parent, PrintedLines& printed, const QString& printedLinesName)
    : QWidget(parent), printedLines_(new PrintedLinesView(this, printed, printedLinesName)) {}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    printedLines_->setGeometry(rect());
}

Frame::Frame(const WindowSpec& spec, WindowCore& core)
    : core_(core), client_(new ClientArea(this, core.printed, qtText(detail::printedLinesName(spec)))) {
    setObjectName(qtText(spec.name));
    setWindowTitle(qtText(spec.caption));
    setAccessibleName(windowTitle());
    // The layouts were drawn for an 8-point window font; a larger default clips captions.
    QFont small = font();
    small.setPointSizeF(8.0);
    setFont(small);
    client_->setObjectName(QStringLiteral("client"));

    // A top-level widget's geometry is its client area; the frame lies outside it. A menu bar
    // lies above the client area, so the window reaches up by the bar's height.
    const QRect area = qtRect(spec.clientArea.toPixels());
    int bar = 0;
    if (!spec.menus.empty()) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(QStringLiteral("menuBar"));
        for (const auto& menuSpec : spec.menus) {
            QMenu* menu = menuBar_->addMenu(qtText(menuSpec.caption));
            menu->setObjectName(qtText(menuSpec.name));
        }
        if (!menuBar_->isNativeMenuBar()) bar = menuBar_->sizeHint().height();
    }
    setGeometry(area.x(), area.y() - bar, area.width(), area.height() + bar);
    client_->setGeometry(0, bar, area.width(), area.height());
}

void Frame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) detail::windowUsed(core_);
}

void Frame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int bar = client_->y();
    if (menuBar_ != nullptr && bar > 0) menuBar_->setGeometry(0, 0, width(), bar);
    client_->resize(width(), height() - bar);
}

void Frame::closeEvent(QCloseEvent* event) {
    // Qt closes the frame itself only when the program ends with it.
    event->setAccepted(core_.frameClose == FrameClose::EndProgram);
    detail::frameClosed(core_);
}

bool Frame::focusNextPrevChild(bool next) {
    const QWidget* focused = focusWidget();
    const NativeControl* from = nullptr;
    for (const auto& entry : core_.controls.entries())
        if (entry.control->widget != nullptr && entry.control->widget == focused) from = entry.control;
    detail::tabPressed(core_, from, !next);
    return true;
}

void Frame::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hidden window keeps its controls and printed lines but has no pixels to show. Its
    // backing store (four bytes a pixel) is given back, so a session costs only the windows
    // on screen; Qt makes a new one and paints the whole window before it is seen again.
    // A minimised window is hidden spontaneously and keeps its store for a quick restore.
    if (event->spontaneous()) return;
    if (auto* store = backingStore()) store->resize(QSize(0, 0));
}

NativeWindow::NativeWindow(const WindowSpec& spec, WindowCore& core)
    : WindowBase(core), frame_(std::make_unique<Frame>(spec, core)) {
    adopt().widget = &client().printedLines();
}

NativeControl& makeControl(NativeWindow& window, const ControlSpec& row, const std::string& spokenName) {
    QWidget* widget = makeWidget(row, window.client());
    widget->setObjectName(qtText(row.name));
    widget->setGeometry(qtRect(row.place.toPixels()));
    if (!row.tooltip.empty()) widget->setToolTip(qtText(row.tooltip));
    // A label is spoken as the text it shows, which changes; what it is for is its description.
    if (row.kind == ControlKind::Label) {
        if (!row.accessibleName.empty()) widget->setAccessibleDescription(qtText(row.accessibleName));
    } else {
        widget->setAccessibleName(qtText(spokenName));
    }
    widget->setVisible(row.visible && !(row.announces && row.caption.empty()));
    NativeControl& control = window.adopt();
    control.widget = widget;
    if (auto* chart = dynamic_cast<ChartView*>(widget)) chart->control = &control;
    return control;
}

// A label that names a control is its buddy: assistive tools relate the two.
void relateLabel(NativeControl& label, NativeControl& named) {
    static_cast<QLabel*>(label.widget)->setBuddy(named.widget);
}

NativeControl& makeMenuItem(NativeWindow& window, std::size_t menu, const MenuItemSpec& item) {
    QMenu* shown = window.frame().menuBar()->actions().at(static_cast<qsizetype>(menu))->menu();
    QAction* action = shown->addAction(qtText(item.caption));
    action->setObjectName(qtText(item.name));
    NativeControl& control = window.adopt();
    control.action = action;
    return control;
}

// Tab follows the shared tab order (Frame::focusNextPrevChild), not Qt's focus chain.
void controlsBuilt(NativeWindow&, const std::vector<NativeControl*>& tabOrder) {
    if (!tabOrder.empty()) tabOrder.front()->widget->setFocus();
}

void showWindow(NativeWindow& window) { window.frame().show(); }

void hideWindow(NativeWindow& window) { window.frame().hide(); }
bool windowVisible(const NativeWindow& window) { return window.frame().isVisible(); }
bool windowActive(const NativeWindow& window) { return window.frame().isActiveWindow(); }

void activateWindow(NativeWindow& window) {
    // X keeps a window's old place in the stack when it is mapped again, so without a window
    // manager a window shown a second time would open behind the others: it is raised.
    window.frame().raise();
    window.frame().activateWindow();
}

void showPrintedRows(NativeWindow& window) { window.client().printedLines().showRows(); }

void focusPrintedLines(NativeWindow& window) {
    // Printing leaves the caret after the last line; a screen reader reads from the caret.
    window.client().printedLines().moveCursor(QTextCursor::Start);
    window.client().printedLines().setFocus(Qt::OtherFocusReason);
}

bool isShown(const NativeControl& control) { return control.widget->isVisibleTo(control.widget->parentWidget()); }

void setShown(NativeControl& control, bool shown) { control.widget->setVisible(shown); }
// Qt keeps a window's focus widget while the window is inactive and gives it back on activation.
bool hasFocus(const NativeControl& control) { return control.widget->window()->focusWidget() == control.widget; }
void giveFocus(NativeWindow& window, NativeControl* control) {
    if (control != nullptr) control->widget->setFocus(Qt::TabFocusReason);
    else window.frame().setFocus(Qt::TabFocusReason);
}

}  // namespace backend

// ---- The contract's operations.

namespace {

template <class Widget>
Widget& as(backend::NativeControl* control) {
    return *static_cast<Widget*>(control->widget);
}

}  // namespace

void Button::onClick(std::function<void()> handler) {
    QObject::connect(&as<QPushButton>(control_), &QPushButton::clicked, control_->widget,
                     [handler = std::move(handler)] { runHandler(handler); });
}

void List::append(std::string_view text) { as<QListWidget>(control_).addItem(qtText(text)); }
void List::insert(int row, std::string_view text) {
    const QSignalBlocker quiet(control_->widget);
    as<QListWidget>(control_).insertItem(row, qtText(text));
}
// What the program does to a list is not told as the player's pick.
void List::clear() {
    const QSignalBlocker quiet(control_->widget);
    as<QListWidget>(control_).clear();
}
void List::setRows(const std::vector<std::string>& rows) {
    const QSignalBlocker quiet(control_->widget);
    auto& list = as<QListWidget>(control_);
    QStringList all;
    all.reserve(static_cast<qsizetype>(rows.size()));
    for (const auto& row : rows) all << qtText(row);
    list.clear();
    list.addItems(all);
}
int List::count() const { return as<QListWidget>(control_).count(); }
// The current item is not the selection: a list that takes the focus makes its first row
// current without picking it.
std::string List::text() const {
    const auto selected = as<QListWidget>(control_).selectedItems();
    return selected.isEmpty() ? std::string() : utf8(selected.first()->text());
}
int List::selectedRow() const {
    auto& list = as<QListWidget>(control_);
    const auto selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}
// Qt would pick the next row when the picked one goes; the contract leaves nothing picked.
void List::removeRow(int row) {
    const bool picked = selectedRow() == row;
    auto& list = as<QListWidget>(control_);
    const QSignalBlocker quiet(list);
    delete list.takeItem(row);
    if (picked) list.clearSelection();
}

void List::select(int row) {
    auto& list = as<QListWidget>(control_);
    const QSignalBlocker quiet(list);
    if (row < 0 || row >= list.count()) {
        list.clearSelection();
        return;
    }
    list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list.scrollToItem(list.item(row));
    // The view is told apart from the model's signals it was not given.
    list.viewport()->update();
}
void List::onPick(std::function<void()> handler) {
    QObject::connect(&as<QListWidget>(control_), &QListWidget::itemSelectionChanged, control_->widget,
                     [handler = std::move(handler)] { runHandler(handler); });
}

void Label::setText(std::string_view text) {
    if (auto* announced = dynamic_cast<backend::AnnouncedLabel*>(control_->widget)) announced->announce(qtText(text));
    else as<QLabel>(control_).setText(qtText(text));
}
std::string Label::text() const { return utf8(as<QLabel>(control_).text()); }

std::string TextBox::text() const { return utf8(as<QLineEdit>(control_).text()); }
void TextBox::onChange(std::function<void(const std::string&)> handler) {
    QObject::connect(&as<QLineEdit>(control_), &QLineEdit::textChanged, control_->widget,
                     [handler = std::move(handler)](const QString& text) { runHandler([&] { handler(utf8(text)); }); });
}

void MenuItem::onClick(std::function<void()> handler) {
    QObject::connect(control_->action, &QAction::triggered, control_->action,
                     [handler = std::move(handler)] { runHandler(handler); });
}

}  // namespace korvax::toolkit
