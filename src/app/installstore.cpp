// Writes the password store of a new installation into the given folder,
// holding the initial password; leaves an existing store alone.
#include "platform/programfolder.h"
#include "shell/passwordstore.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    ProgramFolder::setOverride(QString::fromLocal8Bit(argv[1]));
    if (QFile::exists(ProgramFolder::file(PasswordStore::fileName)))
        return 0;
    try {
        PasswordStore::store(PasswordStore::initialPassword);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
