#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    Startup::createScreens();
    Startup::showFirstScreen();
    return app.exec();
}
