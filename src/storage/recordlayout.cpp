/*
 * Computes each field's offset once from the widths, then encodes and decodes records slot by
 * slot: a length byte, then up to N bytes of code-page text, the rest zero.
 */
#include "recordlayout.h"

#include "platform/ansi.h"
#include "platform/text.h"

#include <cstring>

RecordLayout::RecordLayout(const char *typeName, std::initializer_list<FieldDef> fields)
    : m_typeName(typeName), m_fields(fields) {
    for (const FieldDef &f : m_fields) {
        // Example: widths 30 and 10 give offsets 0 and 31 and a record size of 42.
        m_offsets.push_back(m_size);
        m_size += f.maxLength + 1;
    }
}

int RecordLayout::indexOf(const QString &name) const {
    for (int i = 0; i < fieldCount(); ++i)
        if (name == QLatin1String(m_fields[size_t(i)].name))
            return i;
    return -1;
}

void RecordLayout::encodeField(char *record, int i, const QString &value) const {
    const int n = field(i).maxLength;
    char *slot = record + offset(i);
    const QByteArray bytes = Ansi::encode(Text::trimmed(value)).left(n);
    // Zeroing the whole slot first means a shorter new value leaves no bytes of the old one
    // behind.
    std::memset(slot, 0, size_t(n) + 1);
    slot[0] = char(bytes.size());
    std::memcpy(slot + 1, bytes.constData(), size_t(bytes.size()));
}

QByteArray RecordLayout::encode(const QStringList &values) const {
    QByteArray record(m_size, '\0');
    for (int i = 0; i < fieldCount(); ++i)
        encodeField(record.data(), i, i < values.size() ? values[i] : QString());
    return record;
}

QString RecordLayout::decodeField(const char *record, int i) const {
    const char *slot = record + offset(i);
    // Capping at N keeps a damaged length byte from reading into the next slot.
    const int length = qMin(int(static_cast<unsigned char>(slot[0])), field(i).maxLength);
    // Bytes up to 32 are the same characters in the code page, so trimming
    // the bytes first spares a second string.
    const auto *text = reinterpret_cast<const unsigned char *>(slot + 1);
    int begin = 0, end = length;
    while (begin < end && text[begin] <= 32)
        ++begin;
    while (end > begin && text[end - 1] <= 32)
        --end;
    return begin == end ? QString() : Ansi::decode(slot + 1 + begin, end - begin);
}

QStringList RecordLayout::decode(const char *record) const {
    QStringList values;
    values.reserve(fieldCount());
    for (int i = 0; i < fieldCount(); ++i)
        values << decodeField(record, i);
    return values;
}
