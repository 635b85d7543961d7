#include "toolkit/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QToolTip>

namespace korvax::toolkit {

namespace {

QString cutNotice() {
    return QStringLiteral("This box takes at most %L1 characters; the rest was left out.").arg(kTextBoxLimit);
}

// Past a few thousand characters a line edit lays out the whole text again on every key press
// (seconds for a pasted megabyte of emoji) and keeps an undo step per character. The limit cuts
// a paste before any of that happens, and the player is told where the text was cut.
QLineEdit* makeTextBox(const QString& caption, QWidget& window) {
    auto* box = new QLineEdit(caption, &window);
    box->setMaxLength(kTextBoxLimit);
    QObject::connect(box, &QLineEdit::inputRejected, box, [box] {
        // A cut between the two halves of a surrogate pair would leave half a character.
        QString text = box->text();
        const int at = box->cursorPosition();
        if (at > 0 && text[at - 1].isHighSurrogate() && (at == text.size() || !text[at].isLowSurrogate())) {
            text.remove(at - 1, 1);
            box->setText(text);
            box->setCursorPosition(at - 1);
        }
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), cutNotice(), box);
    });
    return box;
}

QWidget* makeControl(const ControlSpec& spec, QWidget& window) {
    const auto caption = QString::fromUtf8(spec.caption);
    switch (spec.kind) {
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, &window);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(caption, &window);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::TextBox: return makeTextBox(caption, window);
    case ControlKind::List: {
        auto* list = new QListWidget(&window);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSortingEnabled(false);
        list->setUniformItemSizes(true);  // keeps a list of many thousand items quick
        list->setLayoutMode(QListView::Batched);
        return list;
    }
    }
    return nullptr;
}

}  // namespace

void buildControls(QWidget& window, std::span<const ControlSpec> table) {
    for (const auto& spec : table) {
        QWidget* widget = makeControl(spec, window);
        widget->setObjectName(QString::fromLatin1(spec.name));
        widget->setGeometry(spec.place.toPixels());
        if (spec.tooltip[0] != '\0') widget->setToolTip(QString::fromUtf8(spec.tooltip));
        const char* spoken = spec.accessibleName[0] != '\0' ? spec.accessibleName : spec.caption;
        widget->setAccessibleName(spoken[0] != '\0' ? QString::fromUtf8(spoken) : widget->objectName());
        widget->setVisible(spec.visible);
    }
}

void setTabOrder(const QWidget& window, std::initializer_list<const char*> names) {
    QWidget* previous = nullptr;
    for (const char* name : names) {
        auto* current = &control<QWidget>(window, name);
        if (previous != nullptr) QWidget::setTabOrder(previous, current);
        previous = current;
    }
}

QString listText(const QListWidget& list) {
    const auto selected = list.selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

}  // namespace korvax::toolkit
