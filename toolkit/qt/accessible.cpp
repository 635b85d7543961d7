// What assistive tools are told of the Qt backend's own widgets: a window is a frame.
#include "toolkit/qt/native.h"

#include <QAccessibleWidget>

namespace korvax::toolkit::detail {

namespace {

QAccessibleInterface* accessibleOf(const QString&, QObject* object) {
    // A game window is a frame, as a main window or dialog would be, not a plain widget.
    if (auto* frame = dynamic_cast<Frame*>(object)) return new QAccessibleWidget(frame, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(accessibleOf); }

}  // namespace korvax::toolkit::detail
