// The password store: any file reads as a password or as the reading
// failure, a value that reads scrambles back to the same digits, and any
// 8-bit password survives scrambling and unscrambling.
#include "fuzzcheck.h"

#include "platform/ansi.h"
#include "platform/errors.h"
#include "platform/programfolder.h"
#include "shell/passwordstore.h"
#include "shell/scramble.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString hex = Ansi::decode(bytes);
    try {
        const QString plain = Scramble::unscramble(hex);
        FUZZ_EXPECT(plain.size() == hex.size() / 2);
        FUZZ_EXPECT(Scramble::scramble(plain) == hex.left(plain.size() * 2).toUpper());
    } catch (const Failure &) {
    }

    const QString password = QString::fromLatin1(bytes.left(255));
    FUZZ_EXPECT(Scramble::unscramble(Scramble::scramble(password)) == password);

    static const QString folder = [] {
        const QString f = QDir::tempPath() + QStringLiteral("/ordivo-fuzz-password-%1").arg(::getpid());
        QDir().mkpath(f);
        ProgramFolder::setOverride(f);
        return f;
    }();
    {
        QFile store(folder + u'/' + PasswordStore::fileName);
        if (!store.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        store.write(bytes);
    }
    try {
        (void)PasswordStore::stored();
    } catch (const Failure &) {
    }
    return 0;
}
