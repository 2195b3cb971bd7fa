#pragma once
// A document that flows from page to page (the shipped guide and clauses),
// built on the report renderer: each block is a data band of its own, laid
// out below the one before.
#include "report/report.h"

#include <QString>

class FlowDocument {
public:
    // A4 portrait; `margins` in mm.
    FlowDocument(const QString &reportName, double margins);

    static const QColor accent;   // the blue of the program's own logo

    double width() const;         // mm of the printable area

    // Blocks, top to bottom. Each returns the name of its first object.
    // A heading of `pointSize`, kept on the page of the block after it by
    // sharing its band with `body` (which may be empty).
    QString section(const RichText &heading, double pointSize, const RichText &body, double bodySize,
                    bool startsPage = false);
    QString paragraph(const RichText &text, double pointSize, Qt::Alignment alignment = Qt::AlignLeft);
    // A picture `widthMm` wide (centred, framed) with a caption below, kept together.
    QString picture(const QImage &image, double widthMm, const QString &caption);
    // Empty room.
    void space(double mm);

    // Put on every page, below the printable area: `left` at the left and the
    // page number ("%1", "%2" the count) at the right, over a thin rule.
    void footer(const QString &left, const QString &pageNumbers);

    ReportTemplate &report() { return m_report; }

private:
    QString nextName(const char *prefix);
    ReportBand &band(const QString &name, double height);

    ReportTemplate m_report;
    int m_blocks = 0;
};
