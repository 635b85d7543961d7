/*
 * Ends the program by hiding every top-level window and leaving Qt's event loop with status 0.
 */
#include "toolkit/program.h"

#include <QApplication>
#include <QWidget>

namespace korvax::toolkit {

void endProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    QCoreApplication::exit(0);
}

}  // namespace korvax::toolkit
