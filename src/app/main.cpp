#include "startup.h"

#include "platform/programfolder.h"
#include "platform/wholefile.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // What writers killed before their rename left behind.
    WholeFile::removeLeftovers(ProgramFolder::path());
    Startup::createScreens();
    Startup::showFirstScreen();
    const int result = app.exec();
    Startup::destroyScreens();
    return result;
}
