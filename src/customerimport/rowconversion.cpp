/*
 * Turns one spreadsheet row into a customer record together with notes on what the storing will
 * change. convert gathers each field's non-blank cells in column order and joins them with a
 * blank. It then normalises the result by the field's kind and checks it against the archive's
 * code page and the field's length. Next it encodes the values with the customer layout and
 * decodes them back, so values holds exactly what the archive will return. A row without a
 * customer name gets a Skip note at the front. skipped and warned are read off the notes alone.
 */
#include "rowconversion.h"

#include "platform/ansi.h"
#include "platform/dates.h"
#include "platform/text.h"
#include "storage/layouts.h"
#include "validation/checks.h"

#include <QRegularExpression>

bool ConvertedRow::skipped() const {
    for (const RowNote &n : notes)
        if (n.severity == RowNote::Skip)
            return true;
    return false;
}

// A row with a Skip note counts only as skipped, never as warned, even when it also has warnings.
bool ConvertedRow::warned() const { return !notes.isEmpty() && !skipped(); }

namespace RowConversion {

namespace {

using K = ImportField::Kind;

// A text quoted in a note, a long one shortened.
QString quoted(const QString &text) {
    // A text longer than 40 characters keeps 39 of them plus an ellipsis, so the quoted part never
    // exceeds 40 characters.
    constexpr int kLongest = 40;
    return QStringLiteral("\u00AB%1\u00BB")
        .arg(text.size() > kLongest ? text.left(kLongest - 1) + QStringLiteral("\u2026") : text);
}

// Line breaks inside a cell become blanks: every field of the card is one line.
QString oneLine(const QString &text) {
    static const QRegularExpression breaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    // The regular expression runs only when a line break is present; for example, "Via Roma\r\n
    // 12" becomes "Via Roma 12".
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return Text::trimmed(text);
    return Text::trimmed(QString(text).replace(breaks, QStringLiteral(" ")));
}

// Dates as people type them: d/m/yyyy with '/', '-' or '.', or yyyy-mm-dd.
QDate readDate(const QString &text) {
    // Tried first; a four-digit leading group cannot match this pattern, so yyyy-mm-dd falls
    // through to ymd. A matched but impossible day, such as day 31 of month 2, yields an invalid
    // QDate, and the caller then treats the text as not a date.
    static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})[-/.](\\d{1,2})[-/.](\\d{4})$"));
    static const QRegularExpression ymd(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const auto m = dmy.match(text); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (const auto m = ymd.match(text); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return QDate();
}

// The whole cell, lowercased, must equal one of the words; any other text, such as "no", reads as
// No.
bool yes(const QString &text) {
    static const QStringList words = {QStringLiteral("s\u00EC"), QStringLiteral("si"), QStringLiteral("s"),
                                      QStringLiteral("x"),      QStringLiteral("1"),  QStringLiteral("vero"),
                                      QStringLiteral("yes"),    QStringLiteral("true")};
    return words.contains(text.toLower());
}

QString withoutBlanks(const QString &text) {
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    return QString(text).remove(blanks);
}

// The field's text before storing, and the notes its content earns.
QString normalised(const ImportField &f, const QString &raw, QList<RowNote> &notes) {
    const QString label = QString::fromUtf8(f.label);
    const auto warn = [&](const QString &text) { notes.append({RowNote::Warning, label, text}); };
    const QString text = oneLine(raw);
    // An empty cell earns no note: Days becomes "0", Flag becomes No, and every other kind stays
    // empty.
    if (text.isEmpty())
        return f.kind == K::Days ? QStringLiteral("0") : f.kind == K::Flag ? Flag::no : QString();
    switch (f.kind) {
    case K::Text:
        return text;
    case K::Upper:
        return text.toUpper();
    case K::Email:
        return withoutBlanks(text);
    case K::FiscalCode: {
        static const QRegularExpression allDigits(QStringLiteral("^\\d+$"));
        const QString code = withoutBlanks(text).toUpper();
        const bool digits = allDigits.match(code).hasMatch();
        // An all-digit code is checked with the VAT-number rule and any other code with the
        // fiscal-code rule. Either way a failed check only warns, and the code is still stored in
        // capitals without blanks.
        if (digits ? !Checks::partitaIvaValida(code) : !Checks::codiceFiscaleValido(code))
            warn(QStringLiteral("%1 non supera il controllo del codice fiscale").arg(quoted(code)));
        return code;
    }
    case K::VatNumber: {
        const QString number = withoutBlanks(text).toUpper();
        if (!Checks::partitaIvaValida(number))
            warn(QStringLiteral("%1 non supera il controllo della partita IVA").arg(quoted(number)));
        return number;
    }
    case K::Iban: {
        const QString iban = withoutBlanks(text).toUpper();
        if (!Checks::ibanValido(iban))
            warn(QStringLiteral("%1 non supera il controllo dell'IBAN").arg(quoted(iban)));
        return iban;
    }
    case K::DueDate:
    case K::BirthDate: {
        const QDate date = readDate(text);
        if (date.isValid())
            return Dates::format(date);
        // An unreadable birth date is kept as typed, while an unreadable due date leaves the field
        // empty; both earn a warning.
        if (f.kind == K::BirthDate) {
            warn(QStringLiteral("%1 non \u00E8 una data: importata come scritta").arg(quoted(text)));
            return text;
        }
        warn(QStringLiteral("%1 non \u00E8 una data: il campo resta vuoto").arg(quoted(text)));
        return QString();
    }
    case K::Days: {
        static const QRegularExpression days(QStringLiteral("^\\d{1,3}$"));
        // One to three digits only; toInt drops leading zeros, so "007" is stored as "7". Values
        // such as "1000", "-5" or "3,5" warn and store "0".
        if (days.match(text).hasMatch())
            return QString::number(text.toInt());
        warn(QStringLiteral("%1 non \u00E8 un numero di giorni da 0 a 999: si imposta 0").arg(quoted(text)));
        return QStringLiteral("0");
    }
    case K::Flag:
        return yes(text) ? Flag::yes : Flag::no;
    }
    return text;
}

// What the code page and the field's length will do to the text. The code
// page writes some characters it lacks as a near one ("\u0141" as "L"), the
// others as "?": either way the character is not what was typed.
void noteStoring(const QString &label, const QString &text, int maxLength, QList<RowNote> &notes) {
    const QByteArray encoded = Ansi::encode(text);
    // Returns early when the encoded bytes fit the field and decode back to the same text.
    if (encoded.size() <= maxLength && Ansi::decode(encoded) == text)
        return;
    QString lost, written;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is encoded as one character, and the increment at the end of the loop
        // body skips its low half.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const QString c = text.mid(i, pair ? 2 : 1);
        const QString back = Ansi::decode(Ansi::encode(c));
        if (back != c) {
            lost += c;
            written += back;
        }
        i += pair;
    }
    if (!lost.isEmpty())
        notes.append({RowNote::Warning, label,
                      QStringLiteral("caratteri che l'archivio non prevede: %1 scritti come %2")
                          .arg(quoted(lost), quoted(written))});
    // The length is counted in encoded bytes, and the note quotes the decoded bytes past maxLength
    // that will be cut off.
    const qsizetype length = encoded.size();
    if (length > maxLength)
        notes.append({RowNote::Warning, label,
                      QStringLiteral("testo di %1 caratteri troncato a %2: si perde %3")
                          .arg(length)
                          .arg(maxLength)
                          .arg(quoted(Ansi::decode(encoded.mid(maxLength))))});
}

}

ConvertedRow convert(const SheetRow &row, const ColumnMapping &mapping) {
    const RecordLayout &layout = Layouts::cliente();
    const auto &fields = ImportFields::all();
    // Built once: for each import field, its index in the customer record layout, in the same
    // order as all().
    static const std::vector<int> positions = [&] { // each field's place in the record
        std::vector<int> p;
        for (const ImportField &f : ImportFields::all())
            p.push_back(Layouts::cliente().indexOf(QLatin1String(f.name)));
        return p;
    }();
    ConvertedRow out;
    out.number = row.number;
    // Each field's cells, in column order.
    std::vector<QStringList> parts(fields.size());
    // Blank cells are left out, so they add no stray blanks to the join. For example, cells "X", "
    // " and "Y" mapped to one field give "X Y".
    for (size_t c = 0; c < mapping.targets.size() && c < size_t(row.cells.size()); ++c) {
        const int f = mapping.targets[c];
        if (f >= 0 && !Text::trimmed(row.cells.at(qsizetype(c))).isEmpty())
            parts[size_t(f)] << row.cells.at(qsizetype(c));
    }
    // Record fields that have no import field stay empty strings.
    QStringList values(layout.fieldCount());
    for (size_t f = 0; f < fields.size(); ++f) {
        const QString text = normalised(fields[f], parts[f].join(u' '), out.notes);
        const int i = positions[f];
        // Checked on the normalised text, so the notes describe what will actually be stored.
        noteStoring(QString::fromUtf8(fields[f].label), text, layout.field(i).maxLength, out.notes);
        values[i] = text;
    }
    // Tested on the normalised value, before encoding. prepend puts the Skip note ahead of any
    // warnings.
    if (values[positions[0]].isEmpty())
        out.notes.prepend(
            {RowNote::Skip, QString(), QStringLiteral("manca il nome del Cliente: la riga non viene importata")});
    // What the archive will give back: the codec's own round trip.
    out.record = layout.encode(values);
    out.values = layout.decode(out.record.constData());
    return out;
}

}
