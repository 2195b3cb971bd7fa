/*
 * Paints a prepared report whose items are already placed in millimetres: the painter is scaled
 * from the device's logical DPI to millimetres, and text lines switch to a finer grid of measuring
 * dots so glyphs land where the layout measured them. paintPage sets up the scale and the font
 * correction, then hands each item to paintItem in list order, so later items paint over earlier
 * ones. item and pageOf find items by the name of the template object they come from.
 */
#include "reportpages.h"

#include <QPageSize>
#include <QPainter>
#include <QPaintDevice>

namespace {
// Must equal the resolution at which fragments were measured, or their x positions drift from the
// measured ones.
constexpr double measureDpi = 1200;    // as the layout measured the text
constexpr double outlineMm = 0.25;     // thin outlines and rules

void paintItem(QPainter &p, const PreparedItem &item, double fontScale) {
    // The save here pairs with the restore at the end, so one item's clip never limits the items
    // painted after it.
    if (!item.clip.isNull()) {
        p.save();
        p.setClipRect(item.clip, Qt::IntersectClip);
    }
    switch (item.kind) {
    case PreparedItem::Box:
    case PreparedItem::Fill:
        if (item.fill.isValid())
            p.fillRect(item.rect, item.fill);
        if (item.kind == PreparedItem::Box) {
            p.setPen(QPen(Qt::black, outlineMm, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawRect(item.rect);
        }
        break;
    case PreparedItem::Rule:
        p.setPen(QPen(Qt::black, outlineMm, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(item.line);
        break;
    case PreparedItem::Picture:
        p.drawImage(item.rect, item.picture);
        break;
    case PreparedItem::Text:
        if (item.fill.isValid())
            p.fillRect(item.rect, item.fill);
        for (const PreparedLine &line : item.lines) {
            // Text is drawn in measuring dots so that glyphs are placed as measured.
            p.save();
            p.translate(line.rect.left(), line.baseline);
            // Dots become millimetres: a fragment at x = 10 mm is drawn at 10 * 1200 / 25.4 ≈
            // 472.4 dots.
            p.scale(25.4 / measureDpi, 25.4 / measureDpi);
            for (const PreparedFragment &f : line.fragments) {
                QFont font = f.font;
                // The device sizes points by its own DPI, but drawing happens in dots at 1200 per
                // inch; on a 96 dpi device fontScale is 1200 / 96 = 12.5, so a 10 pt font is set
                // to 125 pt and comes out at 10 pt.
                font.setPointSizeF(f.font.pointSizeF() * fontScale);
                p.setFont(font);
                p.setPen(f.colour);
                p.drawText(QPointF(f.x * measureDpi / 25.4, 0), f.text);
            }
            p.restore();
        }
        break;
    }
    if (!item.clip.isNull())
        p.restore();
}
}

QString PreparedLine::text() const {
    QString out;
    for (const PreparedFragment &f : fragments)
        out += f.text;
    return out;
}

QPageLayout PreparedReport::pageLayout() const {
    // Only the orientation comes from pageSize; the paper is always A4, and a square size counts
    // as portrait.
    const bool landscape = pageSize.width() > pageSize.height();
    return QPageLayout(QPageSize(QPageSize::A4),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PreparedReport::paintPage(QPainter &p, int index) const {
    // An index out of range paints nothing and leaves the painter untouched.
    if (index < 0 || index >= pages.size())
        return;
    const QPaintDevice *device = p.device();
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.scale(dpiX / 25.4, dpiY / 25.4);
    // A font of P points on this device, drawn in dots, must come out P points.
    const double fontScale = measureDpi / dpiY;
    for (const PreparedItem &item : pages.at(index).items)
        paintItem(p, item, fontScale);
    p.restore();
}

const PreparedItem *PreparedReport::item(int page, const QString &name) const {
    if (page < 0 || page >= pages.size())
        return nullptr;
    for (const PreparedItem &item : pages.at(page).items)
        if (item.name == name)
            return &item;
    return nullptr;
}

int PreparedReport::pageOf(const QString &name) const {
    // Scans pages in order and stops at the first page holding the name.
    for (int i = 0; i < pageCount(); ++i)
        if (item(i, name))
            return i;
    return -1;
}
