// The identifier checks: any text gets an answer, without harm.
#include "fuzzcheck.h"

#include "validation/checks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // Invalid UTF-8 still yields a string, so every byte sequence reaches each check below.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    using namespace Checks;
    (void)partitaIvaValida(text);
    (void)ufficioIva(text);
    (void)codiceFiscaleValido(text);
    const int rest = ibanResto(text);
    // The validity check must agree with the remainder: a text is valid exactly when its remainder
    // is 1.
    FUZZ_EXPECT(ibanValido(text) == (rest == 1));
    // The kind found for this text is passed back with the same text, so any kind value gets
    // named.
    const int kind = tipoCarta(text);
    (void)nomeCarta(kind, text);
    return 0;
}
