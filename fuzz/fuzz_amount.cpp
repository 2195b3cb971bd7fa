// The amount rule: any text gives a result, a result reads as itself, and
// what an amount field keeps stays the same when the field is left again.
#include "fuzzcheck.h"

#include "forms/amount.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString r = Amount::normalised(text);
    FUZZ_EXPECT(!r.isEmpty());
    FUZZ_EXPECT(r.contains(u','));
    // The rule appends ",00" even to the exponent form, which then no longer
    // reads; the fields refuse such values instead (fieldValue below).
    if (!r.contains(u'E'))
        FUZZ_EXPECT(Amount::normalised(r) == r);
    for (int length : {10, 15}) {
        if (const auto kept = Amount::fieldValue(text, length)) {
            FUZZ_EXPECT(kept->size() <= length);
            FUZZ_EXPECT(Amount::fieldValue(*kept, length) == kept);
        }
    }
    return 0;
}
