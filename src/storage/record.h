#pragma once
// One record's texts with the layout that names them: what a card hands to
// its documents.
#include "recordlayout.h"

#include <QStringList>

class Record {
public:
    Record(const RecordLayout &layout, QStringList values);

    const RecordLayout &layout() const { return *m_layout; }
    const QStringList &values() const { return m_values; }
    // The text of the field of that name, trimmed. An unknown name is a
    // fault in the program and stops it with the name.
    QString operator[](const char *fieldName) const;

private:
    const RecordLayout *m_layout;
    QStringList m_values;
};
