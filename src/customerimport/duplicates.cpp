/*
 * Scans the archive once into three hashes from normalized keys to record positions, and answers
 * lookups against them. key() collapses blanks and upper-cases, so "  rossi   mario" and "Rossi
 * Mario" give the same key. find tries the fiscal code, then the VAT number, then name with street
 * and town, and reports the first that hits.
 */
#include "duplicates.h"

#include "storage/archivefile.h"
#include "storage/layouts.h"

namespace {

QString key(const QString &text) { return text.simplified().toUpper(); }

struct Fields {
    int name, street, town, fiscal, vat;
    static const Fields &customer() {
        // The field indexes are looked up once, on first use, and shared by of, add and find.
        static const Fields f = [] {
            const RecordLayout &l = Layouts::cliente();
            return Fields{l.indexOf(QStringLiteral("Cliente")), l.indexOf(QStringLiteral("IndirizzoRes")),
                          l.indexOf(QStringLiteral("ComuneRes")), l.indexOf(QStringLiteral("CodFisc")),
                          l.indexOf(QStringLiteral("PartitaIva"))};
        }();
        return f;
    }
};

QString nameAddress(const QString &name, const QString &street, const QString &town) {
    return key(name) + u'\n' + key(street) + u'\n' + key(town);
}

}

DuplicateIndex DuplicateIndex::of(const ArchiveFile &archive) {
    DuplicateIndex index;
    const Fields &f = Fields::customer();
    const RecordLayout &l = archive.layout();
    archive.scan([&](qint64 position, const char *record) {
        QStringList values(l.fieldCount());
        // Only these five slots are filled and the rest stay empty. That is enough, because add
        // reads no other field.
        for (int i : {f.name, f.street, f.town, f.fiscal, f.vat})
            values[i] = l.decodeField(record, i);
        index.add(values, position);
    });
    return index;
}

// The first record of each key is the one named.
void DuplicateIndex::add(const QStringList &values, qint64 position) {
    const Fields &f = Fields::customer();
    if (const QString k = key(values[f.fiscal]); !k.isEmpty())
        m_fiscalCodes.insert(k, m_fiscalCodes.value(k, position));
    if (const QString k = key(values[f.vat]); !k.isEmpty())
        m_vatNumbers.insert(k, m_vatNumbers.value(k, position));
    // A blank name adds no name-and-address key. A row whose name is blank is therefore never
    // matched on street and town alone.
    if (!key(values[f.name]).isEmpty()) {
        const QString k = nameAddress(values[f.name], values[f.street], values[f.town]);
        m_nameAddresses.insert(k, m_nameAddresses.value(k, position));
    }
}

DuplicateIndex::Match DuplicateIndex::find(const QStringList &values) const {
    const Fields &f = Fields::customer();
    if (const QString k = key(values[f.fiscal]); !k.isEmpty() && m_fiscalCodes.contains(k))
        return {m_fiscalCodes.value(k), QStringLiteral("stesso codice fiscale")};
    if (const QString k = key(values[f.vat]); !k.isEmpty() && m_vatNumbers.contains(k))
        return {m_vatNumbers.value(k), QStringLiteral("stessa partita IVA")};
    const QString k = nameAddress(values[f.name], values[f.street], values[f.town]);
    if (m_nameAddresses.contains(k))
        return {m_nameAddresses.value(k), QStringLiteral("stesso nome e indirizzo")};
    return {};
}
