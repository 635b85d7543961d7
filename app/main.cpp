#include "windows/application.h"
#include "windows/title.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    korvax::windows::configureApplication();
    const auto title = korvax::windows::startUp();
    return QApplication::exec();
}
