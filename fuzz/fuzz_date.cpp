// Dates: any text parses to a date or to nothing, and a date that parses is
// written and read back unchanged.
#include "fuzzcheck.h"

#include "platform/dates.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QDate date = Dates::parse(text);
    if (date.isValid()) {
        const QString written = Dates::format(date);
        FUZZ_EXPECT(written.size() == 10);
        FUZZ_EXPECT(Dates::parse(written) == date);
    }
    return 0;
}
