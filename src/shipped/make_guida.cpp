// Build step: writes Guida.pdf to the path given, picturing the screens
// offscreen (run with QT_QPA_PLATFORM=offscreen).
#include "guida.h"
#include "writepdf.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s Guida.pdf\n", argv[0]);
        return 2;
    }
    return writeShippedPdf(guideDocument(screenPictures()), guideInfo(), QString::fromLocal8Bit(argv[1]));
}
