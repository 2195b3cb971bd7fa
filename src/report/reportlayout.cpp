// Laying a template out into pages: text measuring and fitting, band
// placement and the page breaking of the data band.
#include "reportpages.h"
#include "reporttemplate.h"

#include "platform/errors.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// Text is measured at 1200 dots per inch so that fitting does not depend on
// the device that will print it.
constexpr int measureDpi = 1200;
// 1200 dots per inch over 25.4 mm per inch gives about 47.24 dots per mm; every metric measured in
// dots is divided by it, so widths and heights come out in millimetres.
constexpr double dotsPerMm = measureDpi / 25.4;
// Tolerance in mm for comparisons of widths and positions, so that rounding in the measured sums
// does not push a word that just fits onto the next line, or a band that just fits onto the next
// page.
constexpr double eps = 1e-6;
constexpr double smallestPoint = 3.5;

// A 1x1 image whose resolution is set to 1200 dpi (1200 / 0.0254 ≈ 47244 dots per metre), built
// once; font metrics taken on it measure at that resolution, not at the screen's.
const QImage &measureDevice() {
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = int(std::lround(measureDpi / 0.0254));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return device;
}

// Hinting and kerning are turned off so that glyph advances are not snapped to the measuring
// device's grid and a word's width is the sum of its characters' widths.
QFont makeFont(const QString &face, double pointSize, bool bold, bool italic) {
    QFont font(face);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// The four faces of one text at one size, measured once.
class Faces {
public:
    // The style index s holds bold in bit 0 and italic in bit 1 (0 regular, 1 bold, 2 italic, 3
    // bold italic), the same coding as Part::style; QFontMetricsF has no default constructor, so
    // each one is built in place inside an optional.
    Faces(const QString &face, double pointSize) {
        for (int s = 0; s < 4; ++s) {
            m_fonts[s] = makeFont(face, pointSize, s & 1, s & 2);
            m_metrics[s].emplace(m_fonts[s], &measureDevice());
        }
    }
    const QFont &font(int style) const { return m_fonts[style]; }
    const QFontMetricsF &metrics(int style) const { return *m_metrics[style]; }
    double width(int style, const QString &text) const {  // mm
        return metrics(style).horizontalAdvance(text) / dotsPerMm;
    }
    // Ascent, descent and pitch come from the regular face only, so bold or italic lines keep the
    // same spacing as regular ones.
    double ascent() const { return metrics(0).ascent() / dotsPerMm; }
    double descent() const { return metrics(0).descent() / dotsPerMm; }
    double pitch() const { return metrics(0).lineSpacing() / dotsPerMm; }

private:
    QFont m_fonts[4];
    std::optional<QFontMetricsF> m_metrics[4];
};

struct Part {
    QString text;
    int style;   // bit 0 bold, bit 1 italic
};
using Paragraph = QList<Part>;

// A maximal run of blanks (space true) or of other characters, which may span several parts of
// different style; width is the sum of each part's piece measured on its own, in mm.
struct Token {
    QList<Part> parts;
    bool space = false;
    double width = 0;
};

// One laid-out line: its parts from left to right and their total width in mm, without the blanks
// at its end once wrap has closed it.
struct Line {
    QList<Part> parts;
    double width = 0;
};

// Only space and tab are break points; any other white space counts as part of a word.
bool isBreak(QChar c) { return c == u' ' || c == u'\t'; }

// Splits the runs into paragraphs at line breaks; one-line texts run on.
QList<Paragraph> paragraphs(const RichText &text, const TextStyle &style) {
    // The list starts with one empty paragraph, so an empty text gives one empty paragraph and a
    // text ending in a break gives a trailing empty one, that is an extra blank line.
    QList<Paragraph> out{Paragraph()};
    for (const TextRun &run : text.runs()) {
        // Bold or italic set on the whole object is combined with that of the run.
        const int s = ((style.isBold || run.bold) ? 1 : 0) | ((style.isItalic || run.italic) ? 2 : 0);
        QString piece;
        for (int i = 0; i < run.text.size(); ++i) {
            QChar c = run.text.at(i);
            if (c == u'\r' || c == u'\n') {
                // CR followed by LF counts as one break, so "a\r\nb" gives two paragraphs, not
                // three.
                if (c == u'\r' && i + 1 < run.text.size() && run.text.at(i + 1) == u'\n')
                    ++i;
                // In a one-line text each break becomes a single space and everything stays in one
                // paragraph.
                if (style.fit == TextFit::OneLine) {
                    piece += u' ';
                    continue;
                }
                // An empty piece is not stored, so two breaks in a row give an empty paragraph
                // between them.
                if (!piece.isEmpty())
                    out.last().append({piece, s});
                piece.clear();
                out.append(Paragraph());
                continue;
            }
            piece += c;
        }
        // What remains of a run stays in the current paragraph, so the next run continues on the
        // same line.
        if (!piece.isEmpty())
            out.last().append({piece, s});
    }
    return out;
}

// Cuts each part into alternating stretches of blanks and non-blanks; a stretch of the same kind
// as the last token, coming from the next part, is merged into it.
QList<Token> tokens(const Paragraph &paragraph, const Faces &faces) {
    QList<Token> out;
    for (const Part &part : paragraph) {
        int i = 0;
        while (i < part.text.size()) {
            const bool space = isBreak(part.text.at(i));
            int j = i;
            while (j < part.text.size() && isBreak(part.text.at(j)) == space)
                ++j;
            const QString piece = part.text.mid(i, j - i);
            // A word may run across a change of style ("<b>Rossi</b>,").
            if (out.isEmpty() || out.last().space != space)
                out.append(Token{{}, space, 0});
            out.last().parts.append({piece, part.style});
            out.last().width += faces.width(part.style, piece);
            i = j;
        }
    }
    return out;
}

void appendParts(Line &line, const QList<Part> &parts, double width) {
    line.parts += parts;
    line.width += width;
}

// Greedy word wrap of one paragraph into lines no wider than `width`.
QList<Line> wrap(const Paragraph &paragraph, const Faces &faces, double width) {
    const QList<Token> all = tokens(paragraph, faces);
    QList<Line> lines;
    Line line;
    double trailing = 0;      // width of the blanks at the end of `line`
    // Number of parts those blanks fill at the end of line.parts; endLine removes them together
    // with their width.
    int trailingParts = 0;
    // Closes the line without its trailing blanks, so a line's width reaches only its last word:
    // "ab " of width 12, 2 of it blanks, is stored as "ab" of width 10.
    auto endLine = [&] {
        line.parts.resize(line.parts.size() - trailingParts);
        line.width -= trailing;
        lines.append(line);
        line = Line();
        trailing = 0;
        trailingParts = 0;
    };
    // A word after blanks turns them into inner blanks, which are no longer trailing.
    auto appendWord = [&](const QList<Part> &parts, double w) {
        appendParts(line, parts, w);
        trailing = 0;
        trailingParts = 0;
    };
    for (const Token &t : all) {
        if (t.space) {
            // Blanks at the very start of the paragraph are kept; only those that would start a
            // later line are dropped.
            if (line.parts.isEmpty() && !lines.isEmpty())
                continue;  // no blanks at the start of a wrapped line
            appendParts(line, t.parts, t.width);
            trailing += t.width;
            trailingParts += int(t.parts.size());
            continue;
        }
        if (line.width - trailing > eps && line.width + t.width > width + eps)
            endLine();
        // After endLine the word fits the fresh line unless it alone is wider than the box.
        if (line.width + t.width <= width + eps) {
            appendWord(t.parts, t.width);
            continue;
        }
        // A word wider than the box is broken between characters.
        for (const Part &part : t.parts) {
            QString piece;
            for (const QChar c : part.text) {
                const double w = faces.width(part.style, piece + c);
                // Break before c when adding it would overflow, unless the line would be left with
                // nothing: the first character of a line is always taken, even if it alone is too
                // wide, so the loop always advances.
                if (line.width + w > width + eps && (!piece.isEmpty() || line.width - trailing > eps)) {
                    // The piece is measured whole, not summed character by character.
                    appendWord({{piece, part.style}}, faces.width(part.style, piece));
                    endLine();
                    piece.clear();
                }
                piece += c;
            }
            // The tail of the part stays open on the current line; the next part or word continues
            // after it.
            appendWord({{piece, part.style}}, faces.width(part.style, piece));
        }
    }
    // The last line is always closed, so an empty paragraph still gives one empty line and keeps
    // its height.
    endLine();
    return lines;
}

// Used for OneLine and Lines: each paragraph becomes a single line however wide it is, and nothing
// is broken to fit the box.
QList<Line> unwrapped(const Paragraph &paragraph, const Faces &faces) {
    Line line;
    for (const Part &part : paragraph)
        appendParts(line, {part}, faces.width(part.style, part.text));
    return {line};
}

// A text laid out at one point size, with the metrics in mm needed to place its lines; faces is
// shared with the cache of the fitText call that built it.
struct TextBlock {
    QList<Line> lines;
    std::shared_ptr<Faces> faces;
    double pointSize = 0;
    double pitch = 0;
    double ascent = 0;
    double descent = 0;
};

TextBlock lay(const QList<Paragraph> &paras, const TextStyle &style, double pointSize, double width,
              QHash<double, std::shared_ptr<Faces>> &cache) {
    // Keyed by point size, so a size that comes up again during one fitting reuses its fonts and
    // metrics.
    auto &faces = cache[pointSize];
    if (!faces)
        faces = std::make_shared<Faces>(style.face, pointSize);
    TextBlock block;
    block.faces = faces;
    block.pointSize = pointSize;
    block.pitch = faces->pitch();
    block.ascent = faces->ascent();
    block.descent = faces->descent();
    // Wrap breaks each paragraph at the box width; the other fits keep one line per paragraph.
    for (const Paragraph &p : paras)
        block.lines += style.fit == TextFit::Wrap ? wrap(p, *faces, width) : unwrapped(p, *faces);
    return block;
}

double widest(const TextBlock &block) {
    double w = 0;
    for (const Line &l : block.lines)
        w = std::max(w, l.width);
    return w;
}

// Lays a text out in its box. `stretch`: the box grows to hold every line
// (a text of the data band) instead of the font shrinking.
TextBlock fitText(const ReportObject &o, bool stretch) {
    // The cache lives only for this one text; nothing is shared between objects.
    QHash<double, std::shared_ptr<Faces>> cache;
    const QList<Paragraph> paras = paragraphs(o.text, o.style);
    const double width = o.frame.width();
    const double height = o.frame.height();
    const double size = o.style.pointSize;
    TextBlock block = lay(paras, o.style, size, width, cache);
    // Lines fits and stretching texts keep the size set in the template: nothing shrinks.
    if (stretch || o.style.fit == TextFit::Lines)
        return block;
    // The shrinking floor is half the size but at least 3.5 pt, and never above the size itself:
    // 10 pt → 5, 6 pt → 3.5, 3 pt → 3.
    const double floor = std::min(size, std::max(smallestPoint, size / 2));
    if (o.style.fit == TextFit::OneLine) {
        auto fits = [&](const TextBlock &b) {
            return widest(b) <= width + eps && b.ascent + b.descent <= height + eps;
        };
        if (fits(block))
            return block;
        // First guess: the size is scaled by the width ratio or the height ratio, whichever is
        // smaller; 10 pt with a widest line of 80 mm in a 60 mm box gives 7.5 pt.
        double s = size;
        const double w = widest(block);
        if (w > width)
            s = size * width / w;
        if (block.ascent + block.descent > height)
            s = std::min(s, size * height / (block.ascent + block.descent));
        s = std::max(floor, s);
        block = lay(paras, o.style, s, width, cache);
        // Measured widths do not scale exactly with the size, so the guess is refined in 2% steps
        // until it fits or reaches the floor; the floor size is returned even if it still
        // overflows.
        while (!fits(block) && s > floor) {
            s = std::max(floor, s * 0.98);
            block = lay(paras, o.style, s, width, cache);
        }
        return block;
    }
    // Wrap: shrink while the lines overflow the box.
    auto fits = [&](const TextBlock &b) {
        // Height of n lines is n pitches less the gap under the last line's descent: pitch 5,
        // ascent 3.5, descent 1, 3 lines → 15 − 0.5 = 14.5 mm.
        return b.lines.size() * b.pitch - (b.pitch - b.ascent - b.descent) <= height + eps;
    };
    double s = size;
    // Each smaller size is laid out again because narrower glyphs may need fewer lines; steps of
    // 5% go down to the floor, which is kept even if the text still overflows.
    while (!fits(block) && s > floor) {
        s = std::max(floor, s * 0.95);
        block = lay(paras, o.style, s, width, cache);
    }
    return block;
}

PreparedItem makeItem(PreparedItem::Kind kind, const QString &name, const QRectF &rect) {
    PreparedItem item;
    item.kind = kind;
    item.name = name;
    item.rect = rect;
    return item;
}

// The block is aligned vertically as a whole and each line horizontally on its own; lines are one
// pitch apart, each baseline one ascent below its line's top.
PreparedItem textItem(const ReportObject &o, const TextBlock &block, const QRectF &frame) {
    PreparedItem item = makeItem(PreparedItem::Text, o.name, frame);
    item.clip = frame;
    item.fill = o.style.fillColour;
    item.pointSize = block.pointSize;
    const double n = block.lines.size();
    const double blockHeight = n * block.pitch - (block.pitch - block.ascent - block.descent);
    double top = frame.top();
    // Only a block shorter than the frame is moved; a taller one starts at the top and runs past
    // the bottom.
    if (blockHeight < frame.height()) {
        if (o.style.alignment & Qt::AlignVCenter)
            top += (frame.height() - blockHeight) / 2;
        else if (o.style.alignment & Qt::AlignBottom)
            top += frame.height() - blockHeight;
    }
    const Faces &faces = *block.faces;
    for (int i = 0; i < block.lines.size(); ++i) {
        const Line &line = block.lines.at(i);
        PreparedLine out;
        double left = frame.left();
        // A line wider than the frame stays at the left edge whatever the alignment.
        if (line.width < frame.width()) {
            if (o.style.alignment & Qt::AlignHCenter)
                left += (frame.width() - line.width) / 2;
            else if (o.style.alignment & Qt::AlignRight)
                left += frame.width() - line.width;
        }
        out.rect = QRectF(left, top + i * block.pitch, line.width, block.pitch);
        out.baseline = out.rect.top() + block.ascent;
        double x = 0;
        for (const Part &part : line.parts) {
            // Neighbouring parts in the same font become one fragment; x is the offset from the
            // line's left edge, summed from widths measured part by part.
            if (!out.fragments.isEmpty() && out.fragments.last().font == faces.font(part.style)) {
                PreparedFragment &last = out.fragments.last();
                last.text += part.text;
                last.width += faces.width(part.style, part.text);
            } else {
                out.fragments.append({part.text, faces.font(part.style), o.style.textColour, x,
                                      faces.width(part.style, part.text)});
            }
            x += faces.width(part.style, part.text);
        }
        item.lines.append(out);
    }
    return item;
}

// The items one object draws, placed at `origin` (the printable area's or
// the band's corner).
QList<PreparedItem> objectItems(const ReportObject &o, const QPointF &origin, bool stretch) {
    const QRectF frame = o.frame.translated(origin);
    QList<PreparedItem> out;
    switch (o.kind) {
    case ObjectKind::Box: {
        PreparedItem item = makeItem(PreparedItem::Box, o.name, frame);
        item.fill = o.fill;
        out.append(item);
        break;
    }
    case ObjectKind::Rule: {
        PreparedItem item = makeItem(PreparedItem::Rule, o.name, frame);
        // A rule runs along the top edge when the frame is at least as wide as tall, otherwise
        // down the left edge; a 100 × 0.3 mm frame gives a horizontal rule.
        if (frame.height() <= frame.width())
            item.line = QLineF(frame.topLeft(), frame.topRight());
        else
            item.line = QLineF(frame.topLeft(), frame.bottomLeft());
        out.append(item);
        break;
    }
    case ObjectKind::Picture: {
        // A null or empty picture draws nothing.
        if (o.picture.isNull() || o.picture.width() <= 0 || o.picture.height() <= 0)
            break;
        // Scaled to fit inside the frame keeping its proportions, then centred: 400 × 200 pixels
        // in a 60 × 40 mm frame become 60 × 30 mm, with 5 mm above and below.
        const QSizeF size = QSizeF(o.picture.size()).scaled(frame.size(), Qt::KeepAspectRatio);
        PreparedItem item = makeItem(PreparedItem::Picture, o.name,
                                     QRectF(frame.center() - QPointF(size.width() / 2, size.height() / 2), size));
        item.picture = o.picture;
        out.append(item);
        break;
    }
    case ObjectKind::Text: {
        const TextBlock block = fitText(o, stretch);
        if (!stretch) {
            out.append(textItem(o, block, frame));
            break;
        }
        // Every line its own item, so that the data band can break between lines.
        const QRectF grown(frame.topLeft(), QSizeF(frame.width(), block.lines.size() * block.pitch));
        PreparedItem whole = textItem(o, block, grown);
        // The background becomes one Fill item over the whole grown box, which the paginator may
        // split and clip, while each line item carries no fill.
        if (whole.fill.isValid()) {
            PreparedItem fill = makeItem(PreparedItem::Fill, o.name, grown);
            fill.fill = whole.fill;
            out.append(fill);
        }
        for (const PreparedLine &line : whole.lines) {
            // Each copy keeps a single line, with rect and clip set to that line's strip across
            // the full box width, so a page cut can fall between lines.
            PreparedItem item = whole;
            item.fill = QColor();
            item.lines = {line};
            item.rect = QRectF(grown.left(), line.rect.top(), grown.width(), line.rect.height());
            item.clip = item.rect;
            out.append(item);
        }
        break;
    }
    }
    return out;
}

// Texts and pictures are never split across pages and a cut is moved above them; boxes, rules and
// fills may be cut and are clipped to each strip.
bool unbreakable(const PreparedItem &item) {
    return item.kind == PreparedItem::Text || item.kind == PreparedItem::Picture;
}

// A band's items ready for the paginator; height in mm includes the growth of stretched texts.
struct BandContent {
    QList<PreparedItem> items;  // band-local: y from the band's top
    double height = 0;
    bool mayBreak = false;
    bool startsPage = false;
};

BandContent bandContent(const ReportTemplate &t, const ReportBand &band, double left) {
    BandContent content;
    // Only master data bands stretch their texts, may break and may start a page; title and footer
    // keep the template's layout.
    const bool data = band.kind == BandKind::MasterData;
    content.mayBreak = data && !band.keepTogether;
    content.startsPage = data && band.startsPage;
    double setBottom = 0, bottom = 0;
    for (const ReportObject &o : t.objects()) {
        if (o.band != band.name)
            continue;
        // OneLine texts never stretch; they shrink to their box as they do everywhere else.
        const bool stretch = data && o.kind == ObjectKind::Text && o.style.fit != TextFit::OneLine;
        const QList<PreparedItem> items = objectItems(o, QPointF(left, 0), stretch);
        // setBottom tracks the lowest object as set in the template, bottom the lowest after
        // stretching.
        setBottom = std::max(setBottom, o.frame.bottom());
        double objectBottom = o.frame.bottom();
        // A stretched text reaches down to the bottom of its lowest item, or stays at its top when
        // it produced none.
        if (stretch) {
            objectBottom = o.frame.top();
            for (const PreparedItem &item : items)
                objectBottom = std::max(objectBottom, item.rect.bottom());
        }
        bottom = std::max(bottom, objectBottom);
        content.items += items;
    }
    // The band keeps the room the template leaves below its objects.
    content.height = bottom + std::max(0.0, band.height - setBottom);
    return content;
}

// Stacks bands down the printable area and starts a new page when the next band does not fit; each
// new page begins with a copy of the page items, and m_y is the next free position on the last
// page.
class Paginator {
public:
    Paginator(PreparedReport &report, const QRectF &area, const QList<PreparedItem> &pageItems)
        : m_report(report), m_area(area), m_pageItems(pageItems) {
        // The first page exists before any band is placed, so a report whose bands are all empty
        // still has one page.
        newPage();
    }

    void place(const BandContent &band) {
        // A band that starts a page opens one only when something is already on the current page;
        // at the very top it stays where it is.
        if (band.startsPage && m_y > m_area.top() + eps)
            newPage();
        double from = 0;
        while (true) {
            const double room = m_area.bottom() - m_y;
            const double left = band.height - from;
            // The rest fits: it is placed whole and the cursor moves down by its height.
            if (left <= room + eps) {
                placeStrip(band, from, band.height);
                m_y += left;
                return;
            }
            const bool fresh = m_y <= m_area.top() + eps;
            // A band that may not break goes whole to a fresh page; on a page that is already
            // fresh it is cut at the page's end below.
            if (!band.mayBreak && !fresh) {
                newPage();
                continue;
            }
            double cut = band.mayBreak ? cutAt(band, from, from + room) : from;
            if (cut <= from + eps) {
                if (!fresh) {
                    newPage();
                    continue;
                }
                cut = from + room;  // taller than a page: clipped, never lost in a loop
            }
            placeStrip(band, from, cut);
            from = cut;
            // After a cut, what is left continues at the top of a new page.
            newPage();
        }
    }

private:
    void newPage() {
        m_report.pages.append(PreparedPage{m_pageItems});
        m_y = m_area.top();
    }

    // The last place at or above `target` that splits no line.
    static double cutAt(const BandContent &band, double from, double target) {
        double cut = target;
        bool moved = true;
        while (moved) {
            moved = false;
            for (const PreparedItem &item : band.items) {
                if (unbreakable(item) && item.rect.top() < cut - eps && item.rect.bottom() > cut + eps) {
                    cut = item.rect.top();
                    moved = true;
                }
            }
            if (cut <= from + eps)
                return from;
        }
        return cut;
    }

    void placeStrip(const BandContent &band, double from, double to) {
        // shift maps band-local y onto the page, so that the strip's from lands at m_y.
        const double shift = m_y - from;
        // Clip for split items: as tall as the strip and 1000 mm wider on each side, so nothing is
        // clipped sideways.
        const QRectF strip(m_area.left() - 1000, m_y, m_area.width() + 2000, to - from);
        PreparedPage &page = m_report.pages.last();
        for (PreparedItem item : band.items) {
            // A rule's extent comes from its line, which may have no height at all.
            const QRectF r = item.kind == PreparedItem::Rule ? QRectF(item.line.p1(), item.line.p2()).normalized()
                                                            : item.rect;
            // An unbreakable item goes with the strip that holds its top; it is cut only when the
            // band itself was cut at page height.
            if (unbreakable(item)) {
                if (r.top() < from - eps || r.top() >= to - eps)
                    continue;
            } else if (r.bottom() < from - eps || (r.top() >= to - eps && to < band.height - eps)) {
                // Outside the strip; what starts right at the cut belongs to the next one.
                continue;
            }
            item.rect.translate(0, shift);
            item.line.translate(0, shift);
            for (PreparedLine &line : item.lines) {
                line.rect.translate(0, shift);
                line.baseline += shift;
            }
            // A null clip stays null, so that item is not clipped.
            if (!item.clip.isNull())
                item.clip.translate(0, shift);
            // A breakable item that spans the cut appears in both strips, each copy clipped to its
            // own part.
            const bool whole = r.top() >= from - eps && r.bottom() <= to + eps;
            if (!whole && !unbreakable(item))
                item.clip = item.clip.isNull() ? strip : item.clip.intersected(strip);
            page.items.append(item);
        }
    }

    PreparedReport &m_report;
    QRectF m_area;
    QList<PreparedItem> m_pageItems;
    double m_y = 0;
};

}  // namespace

// Every object's band is checked before any layout, so a wrong band name fails at once; then come
// the page items, the bands, and the page numbers last.
PreparedReport ReportTemplate::prepare() const {
    PreparedReport report;
    report.reportName = m_name;
    report.documentName = documentName();
    report.pageSize = pageSize();
    const QRectF area = printableArea();

    for (const ReportObject &o : m_objects) {
        if (o.band.isEmpty())
            continue;
        const bool known = std::any_of(m_bands.begin(), m_bands.end(),
                                       [&](const ReportBand &b) { return b.name == o.band; });
        if (!known)
            throw Failure(QStringLiteral("Il modello di stampa \"%1\" non contiene la banda %2")
                              .arg(m_name, o.band));
    }

    // Objects outside any band and without page-number text repeat on every page, placed from the
    // printable area's corner.
    QList<PreparedItem> pageItems;
    for (const ReportObject &o : m_objects)
        if (o.band.isEmpty() && o.pageNumbers.isEmpty())
            pageItems += objectItems(o, area.topLeft(), false);

    // Without bands the single page holds only the page items.
    if (m_bands.empty()) {
        report.pages.append(PreparedPage{pageItems});
    } else {
        Paginator paginator(report, area, pageItems);
        // Bands are placed by kind (titles, then master data, then footers), each kind in the
        // template's order, whatever their order in the list.
        for (BandKind kind : {BandKind::Title, BandKind::MasterData, BandKind::Footer})
            for (const ReportBand &band : m_bands)
                if (band.kind == kind)
                    paginator.place(bandContent(*this, band, area.left()));
    }

    // Page numbers are known only now that the pages are.
    const int count = report.pageCount();
    for (const ReportObject &o : m_objects) {
        if (!o.band.isEmpty() || o.pageNumbers.isEmpty())
            continue;
        // Each page gets its own copy of the object, with %1 replaced by the page number and %2 by
        // the count: "%1 / %2" on page 2 of 5 reads "2 / 5".
        for (int i = 0; i < count; ++i) {
            ReportObject numbered = o;
            numbered.text = RichText::plain(QString(o.pageNumbers)
                                                 .replace(QLatin1String("%1"), QString::number(i + 1))
                                                 .replace(QLatin1String("%2"), QString::number(count)));
            report.pages[i].items += objectItems(numbered, area.topLeft(), false);
        }
    }
    return report;
}

// The height the text takes when stretched in a data band, n × pitch, without the shrinking a
// fixed box would apply.
double ReportTemplate::textHeight(const QString &name) const {
    const ReportObject &o = const_cast<ReportTemplate *>(this)->object(name, ObjectKind::Text);
    const TextBlock block = fitText(o, true);
    return block.lines.size() * block.pitch;
}
