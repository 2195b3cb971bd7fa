#include "logo.h"

#include "platform/programfolder.h"
#include "platform/regularfile.h"
#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace Logo {

QImage defaultLogo() {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0x2e, 0x6d, 0xb4);
    const QPointF centre(size.width() / 2.0 + 8, size.height() / 2.0);
    const qreal radius = 60;

    QPen arc(blue, 17, Qt::SolidLine, Qt::FlatCap);
    p.setPen(arc);
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 42 * 16, 276 * 16);

    // The two bars, slightly rising to the right as in the printed sign.
    QPen bar(blue, 10, Qt::SolidLine, Qt::FlatCap);
    p.setPen(bar);
    const qreal left = centre.x() - radius - 16, right = centre.x() + 20;
    p.drawLine(QPointF(left, centre.y() - 12), QPointF(right, centre.y() - 16));
    p.drawLine(QPointF(left - 4, centre.y() + 16), QPointF(right - 6, centre.y() + 12));
    return picture;
}

QImage blankLogo() {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

QImage read(const QString &path) {
    QFile file(path);
    if (!RegularFile::open(file, QIODevice::ReadOnly))
        return QImage();
    // The name's suffix is a hint, as when a picture is read by its name.
    QImageReader reader(&file, QFileInfo(path).suffix().toLatin1());
    return reader.read();
}

QImage load() {
    const QImage picture = read(ProgramFolder::file(fileName));
    return picture.isNull() ? defaultLogo() : picture;
}

bool save(const QImage &picture) {
    if (picture.isNull())
        return false;
    // A bitmap has no transparency: what was transparent becomes white.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter p(&opaque);
        p.drawImage(0, 0, picture);
    }
    // Written as a whole file: a failed write leaves the previous logo whole.
    return WholeFile::write(ProgramFolder::file(fileName),
                            [&opaque](QIODevice &out) { return opaque.save(&out, "BMP"); });
}

}
