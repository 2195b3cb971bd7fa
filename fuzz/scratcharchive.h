#pragma once
// An archive file of the fuzzer's own, rewritten with each input.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

namespace ScratchArchive {

// `name` in a folder of this process under the temporary folder; an empty
// string when the file cannot be written.
inline QString write(const char *name, const QByteArray &content) {
    static const QString folder = [] {
        const QString f = QDir::tempPath() + QStringLiteral("/ordivo-fuzz-archive-%1").arg(::getpid());
        QDir().mkpath(f);
        return f;
    }();
    const QString path = folder + u'/' + QLatin1String(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return {};
    return path;
}

}
