#include "toolkit/window_slot.h"
#include "windows/card_generator.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Korvax Zuzizidu"));
    korvax::toolkit::WindowSlot<korvax::windows::Form2> cardGenerator;
    cardGenerator.show();
    return QApplication::exec();
}
