/*
 * Builds and fills a report template on an A4 page measured in millimetres. Objects live in a
 * deque in the order they were added, with a hash from each name to its position. Bands live in a
 * second deque that is searched by name. Every add method passes through the private add(), which
 * refuses a repeated name. The filling setters go through object(), which checks both the name and
 * the kind and raises Failure. The *Units variants first convert from the renderer's 1/96-inch
 * unit.
 */
#include "reporttemplate.h"

#include "platform/errors.h"

namespace {
const QSizeF a4(210, 297);

// Gives the Italian kind word used in the wrong-kind failure message; a value outside the enum
// yields an empty string.
QString kindName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Text: return QStringLiteral("testo");
    case ObjectKind::Box: return QStringLiteral("riquadro");
    case ObjectKind::Rule: return QStringLiteral("linea");
    case ObjectKind::Picture: return QStringLiteral("immagine");
    }
    return QString();
}
}

ReportTemplate::ReportTemplate(const QString &reportName) : m_name(reportName) {}

QSizeF ReportTemplate::pageSize() const {
    // Landscape swaps the sides, giving 297 x 210.
    return m_orientation == Portrait ? a4 : a4.transposed();
}

QRectF ReportTemplate::printableArea() const {
    // With the default 10 mm margins in portrait this is QRectF(10, 10, 190, 277).
    return QRectF(QPointF(0, 0), pageSize()).marginsRemoved(m_margins);
}

ReportObject &ReportTemplate::add(ReportObject object) {
    // The duplicate check comes first, so a refused object leaves both the index and the deque
    // untouched.
    if (m_index.contains(object.name))
        throw Failure(QStringLiteral("Il modello di stampa contiene già l'oggetto %1").arg(object.name));
    // The stored position is the size before the push, which is the new object's index.
    // std::deque::push_back does not move existing elements, so references returned by earlier add
    // calls stay valid.
    m_index.insert(object.name, int(m_objects.size()));
    m_objects.push_back(std::move(object));
    return m_objects.back();
}

ReportObject &ReportTemplate::add(ObjectKind kind, const QString &name, const QRectF &mm, const QString &band) {
    ReportObject o;
    o.kind = kind;
    o.name = name;
    o.frame = mm;
    o.band = band;
    return add(std::move(o));
}

ReportObject &ReportTemplate::addText(const QString &name, const QRectF &mm, const TextStyle &style,
                                      const RichText &text, const QString &band) {
    ReportObject &o = add(ObjectKind::Text, name, mm, band);
    o.style = style;
    o.text = text;
    return o;
}

ReportObject &ReportTemplate::addBox(const QString &name, const QRectF &mm, const QColor &fill,
                                     const QString &band) {
    ReportObject &o = add(ObjectKind::Box, name, mm, band);
    o.fill = fill;
    return o;
}

ReportObject &ReportTemplate::addRule(const QString &name, const QRectF &mm, const QString &band) {
    return add(ObjectKind::Rule, name, mm, band);
}

ReportObject &ReportTemplate::addPicture(const QString &name, const QRectF &mm, const QString &band) {
    return add(ObjectKind::Picture, name, mm, band);
}

ReportObject &ReportTemplate::addPageNumber(const QString &name, const QRectF &mm, const TextStyle &style,
                                            const QString &format) {
    // The text is left empty and no band is given, so a page-number object is always placed on the
    // page itself.
    ReportObject &o = addText(name, mm, style);
    o.pageNumbers = format;
    return o;
}

ReportBand &ReportTemplate::addBand(const QString &name, BandKind kind, double heightMm) {
    // Band names are not checked for repeats; findBand returns the first band with a matching
    // name.
    m_bands.push_back({name, kind, heightMm, false, false});
    return m_bands.back();
}

ReportObject *ReportTemplate::find(const QString &name) {
    const auto it = m_index.constFind(name);
    return it == m_index.constEnd() ? nullptr : &m_objects[std::size_t(*it)];
}

const ReportObject *ReportTemplate::find(const QString &name) const {
    // The non-const find changes nothing, so casting away const only lets both overloads share one
    // lookup.
    return const_cast<ReportTemplate *>(this)->find(name);
}

ReportBand *ReportTemplate::findBand(const QString &name) {
    for (ReportBand &band : m_bands)
        if (band.name == name)
            return &band;
    return nullptr;
}

ReportObject &ReportTemplate::object(const QString &name, ObjectKind kind) {
    ReportObject *o = find(name);
    if (!o)
        throw Failure(QStringLiteral("Il modello di stampa \"%1\" non contiene l'oggetto %2")
                          .arg(m_name, name));
    if (o->kind != kind)
        throw Failure(QStringLiteral("L'oggetto %1 del modello di stampa non è un %2")
                          .arg(name, kindName(kind)));
    return *o;
}

void ReportTemplate::setText(const QString &name, const QString &literal) {
    object(name, ObjectKind::Text).text = RichText::plain(literal);
}

void ReportTemplate::setText(const QString &name, const RichText &text) {
    object(name, ObjectKind::Text).text = text;
}

void ReportTemplate::setHeight(const QString &name, double mm) {
    ReportObject *o = find(name);
    // object() is called here only because it raises the "no such object" failure. A found object
    // of any kind gets its new height.
    if (!o)
        object(name, ObjectKind::Text);  // raises the failure
    o->frame.setHeight(mm);
}

void ReportTemplate::setHeightUnits(const QString &name, double units) {
    // For example, 96 units is one inch, which sets 25.4 mm.
    setHeight(name, Report::mmFromUnits(units));
}

void ReportTemplate::setBandHeight(const QString &name, double mm) {
    ReportBand *band = findBand(name);
    if (!band)
        throw Failure(QStringLiteral("Il modello di stampa \"%1\" non contiene la banda %2")
                          .arg(m_name, name));
    band->height = mm;
}

void ReportTemplate::setBandHeightUnits(const QString &name, double units) {
    setBandHeight(name, Report::mmFromUnits(units));
}

void ReportTemplate::setPicture(const QString &name, const QImage &picture) {
    object(name, ObjectKind::Picture).picture = picture;
}
