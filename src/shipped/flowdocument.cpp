/*
 * Lays out blocks as a column of master-data bands in one report template, measuring each in
 * millimetres from point sizes. Every object name comes from one running counter. section,
 * paragraph and picture each add a band with its text, rule, picture or frame objects; space adds
 * an empty band. footer adds band-less objects below the printable area.
 */
#include "flowdocument.h"

#include <QPainter>

const QColor FlowDocument::accent(0x2e, 0x6d, 0xb4);

namespace {
// Millimetres per typographic point: 25.4 mm per inch over 72 points, about 0.353, so
// gapAfter(10.5) is about 3.3 mm.
constexpr double pointInMm = 25.4 / 72;
// Room after a block, as a share of its text size.
double gapAfter(double pointSize) { return pointSize * pointInMm * 0.9; }
}

FlowDocument::FlowDocument(const QString &reportName, double margins) : m_report(reportName) {
    m_report.setMargins(margins);
}

double FlowDocument::width() const { return m_report.printableArea().width(); }

// One pre-incremented counter is shared by all prefixes. The first block gets 1, so a paragraph
// after the first section is "paragrafo2", never "paragrafo1".
QString FlowDocument::nextName(const char *prefix) {
    return QString::fromLatin1(prefix) + QString::number(++m_blocks);
}

ReportBand &FlowDocument::band(const QString &name, double height) {
    return m_report.addBand(name, BandKind::MasterData, height);
}

QString FlowDocument::section(const RichText &heading, double pointSize, const RichText &body, double bodySize,
                              bool startsPage) {
    const QString name = nextName("sezione");
    const double headingHeight = pointSize * pointInMm * 1.5;
    const double ruleAt = headingHeight + 0.6;
    // With an empty body the offset is zero and the band ends at the rule. Otherwise the body
    // starts one 1.2-line step of its size below the rule.
    const double bodyTop = ruleAt + (body.isEmpty() ? 0 : bodySize * pointInMm * 1.2);
    const QString bandName = name + QStringLiteral("_banda");
    ReportBand &b = band(bandName, (body.isEmpty() ? ruleAt : bodyTop + 1) + gapAfter(bodySize));
    b.keepTogether = true;
    b.startsPage = startsPage;
    m_report.addText(name, QRectF(0, 0, width(), headingHeight),
                     TextStyle(QStringLiteral("Arial"), pointSize).bold().colour(accent).align(Qt::AlignLeft | Qt::AlignBottom),
                     heading, bandName);
    m_report.addRule(name + QStringLiteral("_linea"), QRectF(0, ruleAt, width(), 0), bandName);
    if (!body.isEmpty())
        m_report.addText(name + QStringLiteral("_testo"), QRectF(0, bodyTop, width(), 1),
                         TextStyle(QStringLiteral("Arial"), bodySize).wrapped(), body, bandName);
    return name;
}

QString FlowDocument::paragraph(const RichText &text, double pointSize, Qt::Alignment alignment) {
    const QString name = nextName("paragrafo");
    const QString bandName = name + QStringLiteral("_banda");
    band(bandName, 1 + gapAfter(pointSize));
    m_report.addText(name, QRectF(0, 0, width(), 1),
                     TextStyle(QStringLiteral("Arial"), pointSize).wrapped().align(alignment | Qt::AlignTop), text,
                     bandName);
    return name;
}

QString FlowDocument::picture(const QImage &image, double widthMm, const QString &caption) {
    const QString name = nextName("figura");
    const QString bandName = name + QStringLiteral("_banda");
    // The height follows the image's aspect ratio: 995×600 px at 170 mm gives about 102.5 mm. A
    // null image gets no height instead of dividing by its zero width.
    const double height = image.isNull() ? 0 : widthMm * image.height() / image.width();
    const double left = (width() - widthMm) / 2;
    const double captionTop = height + 2;
    // The band holds the picture, a 2 mm gap, the 5 mm caption and 4 mm of room below it.
    ReportBand &b = band(bandName, captionTop + 5 + 4);
    b.keepTogether = true;
    m_report.addPicture(name, QRectF(left, 0, widthMm, height), bandName).picture = image;
    m_report.addBox(name + QStringLiteral("_cornice"), QRectF(left, 0, widthMm, height), QColor(), bandName);
    m_report.addText(name + QStringLiteral("_didascalia"), QRectF(0, captionTop, width(), 5),
                     TextStyle(QStringLiteral("Arial"), 9).italic().colour(QColor(0x55, 0x5f, 0x6b)).centred(),
                     RichText::plain(caption), bandName);
    return name;
}

void FlowDocument::space(double mm) { band(nextName("spazio"), mm); }

void FlowDocument::footer(const QString &left, const QString &pageNumbers) {
    // The footer starts 5 mm below the printable area; the left text takes 70% of the width and
    // the page number the remaining 30%.
    const double top = m_report.printableArea().height() + 5;
    const QColor grey(0x55, 0x5f, 0x6b);
    m_report.addRule(QStringLiteral("piede_linea"), QRectF(0, top, width(), 0));
    m_report.addText(QStringLiteral("piede_testo"), QRectF(0, top + 1.2, width() * 0.7, 4.5),
                     TextStyle(QStringLiteral("Arial"), 8).italic().colour(grey), RichText::plain(left));
    m_report.addPageNumber(QStringLiteral("piede_pagina"), QRectF(width() * 0.7, top + 1.2, width() * 0.3, 4.5),
                           TextStyle(QStringLiteral("Arial"), 8).colour(grey).align(Qt::AlignRight | Qt::AlignTop),
                           pageNumbers);
}
