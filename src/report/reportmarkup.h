#pragma once
// Report texts as runs of plain characters with bold/italic. Markup ("<b>",
// "</b>", "<i>", "</i>") is read only from fixed strings written in the
// program; whatever the user typed goes in as literal text and is printed
// exactly as typed, "<" and all.
#include <QList>
#include <QString>
#include <QStringList>

struct TextRun {
    QString text;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun &o) const {
        return text == o.text && bold == o.bold && italic == o.italic;
    }
};

class RichText {
public:
    RichText() = default;

    // Literal text in the given style: never parsed.
    static RichText plain(const QString &text);
    static RichText bold(const QString &text);
    static RichText italic(const QString &text);
    static RichText boldItalic(const QString &text);

    // Parses a fixed template string (UTF-8): "<b>", "</b>", "<i>", "</i>"
    // switch the style; any other "<" is literal. "%1".."%9" are replaced by
    // `args` as literal text in the style in force at that point, so user
    // text can be placed inside fixed markup:
    //   RichText::markup("<b>%1</b>, con sede in <b>%2</b>", {ditta, sede})
    // Takes the program's own fixed strings (const char *, as written in the
    // source); there is deliberately no QString overload, so a run-time text
    // cannot be parsed by mistake.
    static RichText markup(const char *fixed, const QStringList &args = {});
    static RichText markup(const QString &, const QStringList & = {}) = delete;

    RichText &operator+=(const RichText &other);
    friend RichText operator+(RichText a, const RichText &b) { return a += b; }
    bool operator==(const RichText &o) const { return m_runs == o.m_runs; }

    const QList<TextRun> &runs() const { return m_runs; }
    QString plainText() const;
    bool isEmpty() const { return m_runs.isEmpty(); }

private:
    static RichText parse(const QString &fixed, const QStringList &args);
    void append(const TextRun &run);
    QList<TextRun> m_runs;
};
