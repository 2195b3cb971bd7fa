// Build step: renders the program's logo as the desktop icon, one PNG per
// size, in the freedesktop layout: FOLDER/NxN/apps/ordivo.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Exit codes: 2 for wrong arguments, 1 for an unreadable logo or a size that cannot be written, 0
// once every size is written.
int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LOGO.svg FOLDER\n", argv[0]);
        return 2;
    }
    QSvgRenderer logo(QString::fromLocal8Bit(argv[1]));
    if (!logo.isValid()) {
        std::fprintf(stderr, "%s: not a picture\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        // Each size is drawn afresh from the vector logo onto a transparent square, smoothed at
        // that size.
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        logo.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        // With folder "icons" and size 48, this gives "icons/48x48/apps"; %2 appears twice, so
        // both sides take the size.
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(dir) || !icon.save(dir + QStringLiteral("/ordivo.png"))) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
