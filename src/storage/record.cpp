/*
 * Looks fields up by name through the layout and returns their trimmed text.
 */
#include "record.h"

#include "platform/text.h"

#include <QtGlobal>

Record::Record(const RecordLayout &layout, QStringList values) : m_layout(&layout), m_values(std::move(values)) {}

QString Record::operator[](const char *fieldName) const {
    const int i = m_layout->indexOf(QLatin1String(fieldName));
    if (i < 0)
        qFatal("No field \"%s\" in %s", fieldName, m_layout->typeName());
    // A value list shorter than the layout reads as empty there.
    return Text::trimmed(m_values.value(i));
}
