// Archive records: any bytes decode, the texts fit their fields, and a
// decoded record encodes to one that decodes to the same texts.
#include "fuzzcheck.h"

#include "platform/ansi.h"
#include "storage/layouts.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const RecordLayout *layouts[] = {&Layouts::contratto(), &Layouts::cliente(), &Layouts::lavoro()};
    const RecordLayout &layout = *layouts[data[0] % 3];
    QByteArray record(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    record = record.left(layout.recordSize());
    record.append(QByteArray(layout.recordSize() - record.size(), '\0'));

    const QStringList values = layout.decode(record.constData());
    FUZZ_EXPECT(values.size() == layout.fieldCount());
    for (int i = 0; i < layout.fieldCount(); ++i)
        FUZZ_EXPECT(Ansi::encode(values[i]).size() <= layout.field(i).maxLength);
    const QByteArray again = layout.encode(values);
    FUZZ_EXPECT(again.size() == layout.recordSize());
    FUZZ_EXPECT(layout.decode(again.constData()) == values);
    return 0;
}
