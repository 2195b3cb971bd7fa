#include "testsupport.h"

#include "platform/clock.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

namespace TestRegistry {
std::vector<std::pair<const char *, Factory>> &all() {
    static std::vector<std::pair<const char *, Factory>> tests;
    return tests;
}
}

ProgramFolderFixture::ProgramFolderFixture() {
    ProgramFolder::setOverride(m_dir.path());
    Clock::fix(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0)));
}

ProgramFolderFixture::~ProgramFolderFixture() {
    ProgramFolder::setOverride(QString());
    Clock::fix(QDateTime());
}

QString ProgramFolderFixture::path() const { return m_dir.path() + u'/'; }

QString ProgramFolderFixture::file(const QString &name) const { return path() + name; }

QString fixturePath(const QString &name) { return QStringLiteral(ORDIVO_FIXTURES "/") + name; }

bool ProgramFolderFixture::copyFixture(const QString &name) const {
    QFile::remove(file(name));
    if (!QFile::copy(fixturePath(name), file(name)))
        return false;
    QFile::setPermissions(file(name), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

QByteArray ProgramFolderFixture::bytes(const QString &name) const {
    QFile f(file(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void ProgramFolderFixture::writeBytes(const QString &name, const QByteArray &data) const {
    QFile f(file(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}

void saveScreenshot(QWidget *window, const QString &name) {
    const QString folder = qEnvironmentVariable("ORDIVO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // A working screen is pictured by its fixed panel, whatever the screen size.
    QWidget *panel = window->findChild<QWidget *>(QStringLiteral("panel"), Qt::FindDirectChildrenOnly);
    (panel ? panel : window)->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

namespace {
QString run(const QString &program, const QStringList &arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
}

QString pdfText(const QString &path) {
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})
        .simplified();
}

QString pdfInfo(const QString &path, const QString &key) {
    const QString out = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(key)),
                                QRegularExpression::MultilineOption);
    return re.match(out).captured(1).trimmed();
}
