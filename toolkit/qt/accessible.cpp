// What assistive tools are told of the Qt backend's own widgets: a window is a frame, and the
// line printer is a read-only document whose text is the lines printed on it.
#include "toolkit/qt/native.h"

#include <QAccessibleWidget>

namespace korvax::toolkit::detail {

namespace {

class PrinterAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PrinterAccessible(PrinterView* view) : QAccessibleWidget(view, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.readOnly = true;
        shown.multiLine = true;
        return shown;
    }

    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override {
        return printer().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(printer().text().size()); }
    // Nothing is selected and there is no caret: the lines are only read.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    const PrinterView& printer() const { return *static_cast<const PrinterView*>(widget()); }
};

QAccessibleInterface* accessibleOf(const QString&, QObject* object) {
    if (auto* printer = dynamic_cast<PrinterView*>(object)) return new PrinterAccessible(printer);
    // A game window is a frame, as a main window or dialog would be, not a plain widget.
    if (auto* frame = dynamic_cast<Frame*>(object)) return new QAccessibleWidget(frame, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(accessibleOf); }

}  // namespace korvax::toolkit::detail
