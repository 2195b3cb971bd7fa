#pragma once
// A fixed-size archive record: a list of length-prefixed 8-bit text fields.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

struct FieldDef {
    const char *name; // as in the record type, e.g. "NumContratto"
    int maxLength;    // N: the field takes N + 1 bytes
};

class RecordLayout {
public:
    RecordLayout(const char *typeName, std::initializer_list<FieldDef> fields);

    const char *typeName() const { return m_typeName; }
    int fieldCount() const { return int(m_fields.size()); }
    const FieldDef &field(int i) const { return m_fields[size_t(i)]; }
    int offset(int i) const { return m_offsets[size_t(i)]; }
    int recordSize() const { return m_size; }
    int indexOf(const QString &name) const; // -1 when there is no such field

    // Trim, convert to the code page, cut to N; unused bytes are zero.
    QByteArray encode(const QStringList &values) const;
    void encodeField(char *record, int i, const QString &value) const;
    // Length bytes above N are read as N; the texts come back trimmed.
    QStringList decode(const char *record) const;
    QString decodeField(const char *record, int i) const;

private:
    const char *m_typeName;
    std::vector<FieldDef> m_fields;
    std::vector<int> m_offsets;
    int m_size = 0;
};

// The texts stored for the flags of the records.
namespace Flag {
inline const QString yes = QStringLiteral("S\u00EC");
inline const QString no = QStringLiteral("No");
}
