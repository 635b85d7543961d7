#include "toolkit/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace korvax::toolkit {

namespace {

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
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(caption, &window);
        box->setMaxLength(std::numeric_limits<int>::max());  // the game takes any text, however long
        return box;
    }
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
