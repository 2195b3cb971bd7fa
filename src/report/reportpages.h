#pragma once
// A report laid out into pages, ready to be painted, printed, previewed or
// written as PDF. Made by ReportTemplate::prepare().
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class QWidget;

// One piece of a text line in one font.
struct PreparedFragment {
    QString text;
    QFont font;        // at its printed point size
    QColor colour;
    double x = 0;      // mm from the line's left edge
    double width = 0;  // mm
};

struct PreparedLine {
    QRectF rect;       // mm on the paper: the line's box
    double baseline = 0;
    QList<PreparedFragment> fragments;
    QString text() const;
};

struct PreparedItem {
    enum Kind { Box, Fill, Rule, Picture, Text };  // Fill: a box without outline
    Kind kind = Box;
    QString name;           // the template object it comes from
    QRectF rect;            // mm on the paper (text: its box)
    QRectF clip;            // mm; null: no clipping needed
    QColor fill;            // box and text fill; invalid: none
    QLineF line;            // rule
    QImage picture;         // picture, drawn into `rect` (already fitted)
    QList<PreparedLine> lines;  // text
    double pointSize = 0;   // text: the size printed, after any shrinking
};

struct PreparedPage {
    QList<PreparedItem> items;
};

// Document information and options for the PDF export.
struct PdfInfo {
    QString title;
    QString subject;
    QString author;
    QString creator;
    bool compressed = true;   // compressed page content
    // No password is ever set: the document permits printing, changing,
    // copying and annotating.
};

class PreparedReport {
public:
    QString reportName;
    QString documentName;       // the print job's name and the file it proposes
    QSizeF pageSize;            // mm
    QList<PreparedPage> pages;

    int pageCount() const { return int(pages.size()); }
    // A4 in the template's orientation, no margins: items carry their own places.
    QPageLayout pageLayout() const;
    // Paints page `index` (0-based) with the painter's origin at the paper's
    // top-left corner, on any device (printer, PDF, picture).
    void paintPage(QPainter &painter, int index) const;
    // Paints pages from..to (0-based, inclusive), starting a new page between them.
    template <class Device> void paintPages(QPainter &painter, Device &device, int from, int to) const {
        for (int i = from; i <= to; ++i) {
            if (i > from)
                device.newPage();
            paintPage(painter, i);
        }
    }

    // The first item of a page made from the object `name`, or null.
    const PreparedItem *item(int page, const QString &name) const;
    // The first page (0-based) holding an item of the object `name`, or -1.
    int pageOf(const QString &name) const;

    // The platform's print dialog first (printer, copies); false when it was
    // cancelled. Raises Failure when there is no printer or printing fails.
    bool print(QWidget *parent) const;
    // The modal preview window over the prepared pages.
    void preview(QWidget *parent) const;
    // Writes the pages to `path` with no dialog, replacing an existing file.
    // Raises Failure when the file cannot be written.
    void exportPdf(const QString &path, const PdfInfo &info) const;
    // The PDF bytes exportPdf writes.
    QByteArray pdf(const PdfInfo &info) const;
};
