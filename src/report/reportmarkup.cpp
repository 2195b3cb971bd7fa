/*
 * Builds RichText values as lists of styled runs, either from literal text in one fixed style or
 * by scanning a template for the four bold/italic tags and "%1".."%9" placeholders. Every path
 * adds runs through append, which drops empty runs and merges a run into the previous one when
 * both have the same style, so texts built different ways compare equal with operator==. parse
 * keeps the current style in two flags and gathers characters in a pending buffer, which becomes
 * one run whenever a tag changes the style, and once more at the end.
 */
#include "reportmarkup.h"

RichText RichText::plain(const QString &text) {
    RichText r;
    r.append({text, false, false});
    return r;
}

RichText RichText::bold(const QString &text) {
    RichText r;
    r.append({text, true, false});
    return r;
}

RichText RichText::italic(const QString &text) {
    RichText r;
    r.append({text, false, true});
    return r;
}

RichText RichText::boldItalic(const QString &text) {
    RichText r;
    r.append({text, true, true});
    return r;
}

RichText &RichText::operator+=(const RichText &other) {
    for (const TextRun &run : other.m_runs)
        append(run);
    return *this;
}

QString RichText::plainText() const {
    QString out;
    for (const TextRun &run : m_runs)
        out += run.text;
    return out;
}

// Adjacent runs of one style are merged; empty runs are dropped.
void RichText::append(const TextRun &run) {
    if (run.text.isEmpty())
        return;
    // Example: bold "a" then bold "b" leaves one run "ab", and a plain "c" after it starts a new
    // run; operator+= goes through here too, so concatenation also merges at the seam.
    if (!m_runs.isEmpty() && m_runs.last().bold == run.bold && m_runs.last().italic == run.italic)
        m_runs.last().text += run.text;
    else
        m_runs.append(run);
}

RichText RichText::parse(const QString &fixed, const QStringList &args) {
    RichText out;
    bool bold = false, italic = false;
    QString pending;
    // Called before every style switch so the text gathered so far keeps the style that was in
    // force; an empty pending adds nothing because append drops it.
    auto flush = [&] {
        out.append({pending, bold, italic});
        pending.clear();
    };
    static const struct {
        QLatin1String tag;
        // Each entry's function returns a pointer to either the bold or the italic flag, so one
        // assignment below serves all four tags.
        bool *(*flag)(bool *, bool *);
        bool on;
    } tags[] = {
        {QLatin1String("<b>"), [](bool *b, bool *) { return b; }, true},
        {QLatin1String("</b>"), [](bool *b, bool *) { return b; }, false},
        {QLatin1String("<i>"), [](bool *, bool *i) { return i; }, true},
        {QLatin1String("</i>"), [](bool *, bool *i) { return i; }, false},
    };
    int i = 0;
    while (i < fixed.size()) {
        const QChar c = fixed.at(i);
        if (c == u'<') {
            bool matched = false;
            for (const auto &t : tags) {
                // Tags match case-insensitively, so "<B>" works; a closing tag with nothing open
                // just sets its flag to false again, and a "<" matching no tag falls through to be
                // kept as a literal character.
                if (QStringView(fixed).mid(i).startsWith(t.tag, Qt::CaseInsensitive)) {
                    flush();
                    *t.flag(&bold, &italic) = t.on;
                    i += t.tag.size();
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
        } else if (c == u'%' && i + 1 < fixed.size() && fixed.at(i + 1) >= u'1' && fixed.at(i + 1) <= u'9') {
            // n is zero-based: "%2" gives n = 1 and args.at(1); with only one argument, "%2" is
            // not replaced and its "%" and "2" are kept literally by the lines below.
            const int n = fixed.at(i + 1).unicode() - u'1';
            if (n < args.size()) {
                // The argument goes in whole, never scanned for tags or further "%n".
                pending += args.at(n);
                i += 2;
                continue;
            }
        }
        pending += c;
        ++i;
    }
    // Emits whatever follows the last tag; a template ending in a tag leaves pending empty, and
    // nothing is added.
    flush();
    return out;
}

RichText RichText::markup(const char *fixed, const QStringList &args) {
    return parse(QString::fromUtf8(fixed), args);
}
