#pragma once
// The last column mapping, kept in the settings file: one key per customer
// field with the headers of the columns that went to it, and one key with
// the headers of the columns left out. Headers are compared folded.
#include "importfields.h"

namespace MappingMemory {

inline const QString section = QStringLiteral("Importazione Clienti");
inline const QString leftOutKey = QStringLiteral("Non importate");
inline const QChar separator = u'|';

// Throws Failure when the settings file cannot be written.
void remember(const QStringList &headers, const ColumnMapping &mapping);
// The guess from the headers, overridden by what was chosen last time for
// a header of the same name. A settings file that cannot be read gives the
// guess alone.
ColumnMapping recall(const QStringList &headers);

}
