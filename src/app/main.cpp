#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    Startup::createScreens();
    Startup::showFirstScreen();
    const int result = app.exec();
    Startup::destroyScreens();
    return result;
}
