// What assistive tools are told of the Qt backend's own widgets: a window is a frame.
#include "toolkit/qt/native.h"

#include <QAccessibleWidget>

namespace korvax::toolkit::backend {

namespace {

// A label that announces its texts: a notification whose name is the text it shows.
class AnnouncementAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface* accessibleOf(const QString&, QObject* object) {
    if (auto* label = dynamic_cast<AnnouncedLabel*>(object)) return new AnnouncementAccessible(label);
    if (auto* chart = dynamic_cast<ChartView*>(object)) return new QAccessibleWidget(chart, QAccessible::Chart);
    // A game window is a frame, as a main window or dialog would be, not a plain widget.
    if (auto* frame = dynamic_cast<Frame*>(object)) return new QAccessibleWidget(frame, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(accessibleOf); }

}  // namespace korvax::toolkit::backend
