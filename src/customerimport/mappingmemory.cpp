/*
 * Saves and restores the user's column mapping through the settings file, keyed by field name
 * rather than field number. remember writes one entry per field plus one entry for the left-out
 * columns. Each entry lists the headers of its columns, joined by the separator. recall starts
 * from the guess and lets each remembered folded header override it.
 */
#include "mappingmemory.h"

#include "platform/errors.h"
#include "platform/text.h"
#include "storage/settings.h"

#include <QHash>

namespace MappingMemory {

void remember(const QStringList &headers, const ColumnMapping &mapping) {
    const auto &fields = ImportFields::all();
    IniFile::Entries entries;
    const auto headersOf = [&](int field) {
        QStringList names;
        for (int c : mapping.columnsOf(field))
            if (c < headers.size())
                names << Text::singleLine(headers.at(c)).remove(separator).trimmed();
        return names.join(separator);
    };
    for (size_t f = 0; f < fields.size(); ++f)
        entries.append({QLatin1String(fields[f].name), headersOf(int(f))});
    // Written last, with the headers of the columns whose target is -1.
    entries.append({leftOutKey, headersOf(-1)});
    Settings::file().write(section, entries);
}

ColumnMapping recall(const QStringList &headers) {
    ColumnMapping mapping = ColumnMapping::guessed(headers);
    QHash<QString, int> chosen; // folded header -> field, -1 left out
    try {
        const IniFile ini = Settings::file();
        const auto &fields = ImportFields::all();
        const auto note = [&](const QString &key, int field) {
            for (const QString &h : ini.read(section, key).split(separator, Qt::SkipEmptyParts))
                chosen.insert(ImportFields::fold(h), field);
        };
        // Left-out headers go in first, so a header also remembered under a field ends up mapped
        // to that field. Among fields, a later one replaces an earlier one.
        note(leftOutKey, -1);
        for (size_t f = 0; f < fields.size(); ++f)
            note(QLatin1String(fields[f].name), int(f));
    } catch (const Failure &) {
        return mapping;
    }
    // Bounded by both lists; guessed() makes them the same length.
    for (int c = 0; c < headers.size() && c < int(mapping.targets.size()); ++c) {
        const auto it = chosen.constFind(ImportFields::fold(headers.at(c)));
        if (it != chosen.constEnd())
            mapping.targets[size_t(c)] = it.value();
    }
    return mapping;
}

}
