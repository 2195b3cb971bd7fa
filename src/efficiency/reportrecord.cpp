/*
 * Builds the names of the report archive's fields from module, reading and quantity numbers, reads
 * a field by a name built at run time, and joins or splits the four-part notes. note()
 * concatenates the parts in order. splitNote() is its inverse for storing: it trims the text and
 * cuts it into exactly noteParts pieces, each no longer than the first observation field. Each cut
 * moves left until it falls between two characters that trimming keeps and not before a low
 * surrogate or a combining mark.
 */
#include "reportrecord.h"

#include "platform/programfolder.h"
#include "platform/text.h"

namespace Efficiency {

namespace {
// Indexed by Quantity, so the order must match the enum's.
const char *const quantityNames[quantities] = {"TempFumi", "TempAria", "O2", "CO2", "CO", "Rendimento"};

// The stored fields lose blanks and controls at their ends.
bool trimmedAway(QChar c) { return c.unicode() <= 32; }

// A cut before `at` keeps each part's text intact after trimming and never
// splits a character in two.
bool cutsCleanly(const QString &text, int at) {
    // Needs 0 < at < size; splitNote calls it only with cut below rest's size and above zero.
    const QChar before = text[at - 1], after = text[at];
    return !trimmedAway(before) && !trimmedAway(after) && !after.isLowSurrogate() && !after.isMark();
}
}

ArchiveFile archive() { return ArchiveFile(ProgramFolder::file(archiveName), Layouts::rapporto()); }

QString readingField(int module, int reading, Quantity q) {
    return QStringLiteral("M%1L%2%3").arg(module).arg(reading).arg(QLatin1String(quantityNames[q]));
}

QString moduleField(int module, const char *name) {
    return QStringLiteral("M%1%2").arg(module).arg(QLatin1String(name));
}

QString value(const Record &record, const QString &fieldName) {
    return record[fieldName.toLatin1().constData()];
}

QStringList noteFields(const char *base) {
    QStringList names;
    for (int i = 1; i <= noteParts; ++i)
        names << QLatin1String(base) + QString::number(i);
    return names;
}

QString note(const Record &record, const char *base) {
    QString text;
    for (const QString &field : noteFields(base))
        text += value(record, field);
    return text;
}

std::optional<QStringList> splitNote(const QString &text) {
    // The first observation field's length is used as the part length for every base.
    const int partLength = Layouts::rapporto().field(Layouts::rapporto().indexOf(noteFields("Osservazioni")[0])).maxLength;
    QString rest = Text::trimmed(text);
    QStringList parts;
    while (parts.size() < noteParts) {
        // With a part length of 250 and 600 clean characters, the parts are 250, 250, 100 and an
        // empty one.
        int cut = qMin(partLength, int(rest.size()));
        if (cut < rest.size())
            while (cut > 0 && !cutsCleanly(rest, cut))
                --cut;
        // No clean cut anywhere within the part length: the text cannot be stored.
        if (cut == 0 && !rest.isEmpty())
            return std::nullopt;
        parts << rest.left(cut);
        rest.remove(0, cut);
    }
    if (!rest.isEmpty())
        return std::nullopt;
    return parts;
}

}
