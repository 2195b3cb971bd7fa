// The settings file: any content reads without harm, and a key written into
// it reads back as written, never breaking the file into new sections.
#include "fuzzcheck.h"

#include "platform/ansi.h"
#include "platform/inifile.h"
#include "platform/text.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace {
QString scratchFile() {
    static const QString path = [] {
        const QString folder = QDir::tempPath() + QStringLiteral("/ordivo-fuzz-ini-%1").arg(::getpid());
        QDir().mkpath(folder);
        return folder + QStringLiteral("/Contratti.ini");
    }();
    return path;
}

QString unquoted(const QString &value) {
    if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"')) ||
                              (value.startsWith(u'\'') && value.endsWith(u'\''))))
        return value.mid(1, value.size() - 2);
    return value;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The file's content, then after the first 0 byte a value to write.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QByteArray content = split < 0 ? bytes : bytes.left(split);
    const QString value = split < 0 ? QString() : Ansi::decode(bytes.mid(split + 1));

    const QString path = scratchFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(content);
    }
    const IniFile ini(path);
    (void)ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio"));
    (void)ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Denominazione"), QStringLiteral("x"));
    const QString start = ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio"));

    ini.write(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Denominazione"), value);
    const QString expected = unquoted(Text::singleLine(value).trimmed());
    FUZZ_EXPECT(ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Denominazione")) == expected);
    // Writing one key never changes another.
    FUZZ_EXPECT(ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio")) == start);
    return 0;
}
