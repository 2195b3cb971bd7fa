#pragma once
// A report template: one A4 page description with named objects placed in
// millimetres, optionally arranged in bands (title, data, footer). Filled by
// name, then prepared into pages (reportlayout.h).
#include "reportmarkup.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <deque>

namespace Report {
// The renderer's own unit: 1/96 inch.
constexpr double unitsPerMm = 96.0 / 25.4;
inline double mmFromUnits(double units) { return units / unitsPerMm; }
}

// How a text object fits its box.
enum class TextFit {
    OneLine,  // one line; the font shrinks until the text fits the width
    Wrap,     // word wrap inside the box; the font shrinks when the lines overflow
    Lines,    // one line per "\n" line, no wrapping, cut at the box's edges
};

struct TextStyle {
    explicit TextStyle(const QString &face = QStringLiteral("Arial"), double pointSize = 8)
        : face(face), pointSize(pointSize) {}

    QString face;
    double pointSize;
    bool isBold = false;     // the whole text; markup runs add to it
    bool isItalic = false;
    QColor textColour = Qt::black;
    QColor fillColour;       // invalid: no fill
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    TextFit fit = TextFit::OneLine;

    TextStyle &bold(bool on = true) { isBold = on; return *this; }
    TextStyle &italic(bool on = true) { isItalic = on; return *this; }
    TextStyle &colour(const QColor &c) { textColour = c; return *this; }
    TextStyle &fill(const QColor &c) { fillColour = c; return *this; }
    TextStyle &align(Qt::Alignment a) { alignment = a; return *this; }
    TextStyle &fitting(TextFit f) { fit = f; return *this; }
    TextStyle &centred() {
        alignment = (alignment & Qt::AlignVertical_Mask) | Qt::AlignHCenter;
        return *this;
    }
    TextStyle &wrapped() { fit = TextFit::Wrap; return *this; }
};

enum class ObjectKind { Text, Box, Rule, Picture };

struct ReportObject {
    ObjectKind kind = ObjectKind::Text;
    QString name;
    QRectF frame;           // mm: left, top, width, height (a rule has width or height 0)
    QString band;           // empty: placed on the page
    // Text
    TextStyle style;
    RichText text;
    // Box: thin outline, optional fill (invalid colour: none)
    QColor fill;
    // Picture: drawn into the frame, aspect kept, centred
    QImage picture;
    // A text repeated on every page with its numbers: "%1" the page, "%2" the
    // page count. Empty: an ordinary object.
    QString pageNumbers;
};

enum class BandKind {
    Title,       // at the top of the first page
    MasterData,  // printed once, may run over several pages
    Footer,      // printed once after the data band
};

struct ReportBand {
    QString name;
    BandKind kind;
    double height;          // mm
    // Data bands: printed whole on the next page rather than split.
    bool keepTogether = false;
    // Data bands: begins a new page unless the page is still empty.
    bool startsPage = false;
};

class PreparedReport;

class ReportTemplate {
public:
    enum Orientation { Portrait, Landscape };

    explicit ReportTemplate(const QString &reportName = QString());

    QString reportName() const { return m_name; }
    void setReportName(const QString &name) { m_name = name; }
    // What this filled document is called where it is saved or queued
    // ("Contratto 42 - Rossi Mario"); empty: the report name.
    QString documentName() const { return m_documentName.isEmpty() ? m_name : m_documentName; }
    void setDocumentName(const QString &name) { m_documentName = name; }

    // Page: A4, orientation, margins in mm.
    void setOrientation(Orientation orientation) { m_orientation = orientation; }
    Orientation orientation() const { return m_orientation; }
    void setMargins(const QMarginsF &mm) { m_margins = mm; }
    void setMargins(double mm) { m_margins = QMarginsF(mm, mm, mm, mm); }
    QMarginsF margins() const { return m_margins; }
    QSizeF pageSize() const;        // mm: 210 x 297, or 297 x 210 in landscape
    QRectF printableArea() const;   // mm, from the paper's top-left corner

    // Building. Places are in mm from the printable area's top-left corner,
    // or from the band's top-left corner when `band` names one. Objects are
    // drawn in the order they are added.
    ReportObject &addText(const QString &name, const QRectF &mm, const TextStyle &style,
                          const RichText &text = RichText(), const QString &band = QString());
    ReportObject &addBox(const QString &name, const QRectF &mm, const QColor &fill = QColor(),
                         const QString &band = QString());
    // Horizontal when mm.height() is 0, vertical when mm.width() is 0.
    ReportObject &addRule(const QString &name, const QRectF &mm, const QString &band = QString());
    ReportObject &addPicture(const QString &name, const QRectF &mm, const QString &band = QString());
    // A text on every page, `format` with "%1" the page and "%2" the page count.
    ReportObject &addPageNumber(const QString &name, const QRectF &mm, const TextStyle &style,
                                const QString &format);
    // Bands are laid out in the order title, data, footer.
    ReportBand &addBand(const QString &name, BandKind kind, double heightMm);

    // Filling. Each raises Failure when no object (or band) has that name,
    // or it is of another kind.
    ReportObject *find(const QString &name);
    const ReportObject *find(const QString &name) const;
    ReportBand *findBand(const QString &name);
    void setText(const QString &name, const QString &literal);   // never read as markup
    void setText(const QString &name, const RichText &text);
    void setHeight(const QString &name, double mm);
    void setHeightUnits(const QString &name, double units);
    void setBandHeight(const QString &name, double mm);
    void setBandHeightUnits(const QString &name, double units);
    void setPicture(const QString &name, const QImage &picture);

    const std::deque<ReportObject> &objects() const { return m_objects; }
    const std::deque<ReportBand> &bands() const { return m_bands; }

    // Lays the template out with the values set.
    PreparedReport prepare() const;
    // The height in mm of the text object's lines laid out at its full size
    // in its width: the room it takes in a data band, where a wrapped text
    // grows instead of shrinking. A template places what follows below it.
    double textHeight(const QString &name) const;

private:
    ReportObject &add(ReportObject object);
    ReportObject &add(ObjectKind kind, const QString &name, const QRectF &mm, const QString &band);
    ReportObject &object(const QString &name, ObjectKind kind);

    QString m_name;
    QString m_documentName;
    Orientation m_orientation = Portrait;
    QMarginsF m_margins{10, 10, 10, 10};
    std::deque<ReportObject> m_objects;
    std::deque<ReportBand> m_bands;
    QHash<QString, int> m_index;
};
