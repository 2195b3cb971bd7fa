// Build step: writes Clausole.pdf to the path given.
#include "clausole.h"
#include "writepdf.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s Clausole.pdf\n", argv[0]);
        return 2;
    }
    return writeShippedPdf(clausesDocument(), clausesInfo(), QString::fromLocal8Bit(argv[1]));
}
