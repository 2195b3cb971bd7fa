/*
 * Implements the shared test helpers. These are a registry of test classes and a temporary program
 * folder with a fixed clock and fixture copying. There are also screenshots, PDF text and metadata
 * read through external tools, and a size-limited tmpfs and a read-only folder for failure tests.
 * Finally come an automatic answer to the print dialog, a check of Return-key focus chains and XML
 * schema validation. SmallFileSystem restores the folder it found, while ProgramFolderFixture
 * clears the override, so a ProgramFolderFixture should outlive any SmallFileSystem made inside
 * it.
 */
#include "testsupport.h"

#include "platform/clock.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestRegistry {
// A function-local static is built on its first call, so registrations made from other files'
// static initialisers find it ready, whatever their order.
std::vector<std::pair<const char *, Factory>> &all() {
    static std::vector<std::pair<const char *, Factory>> tests;
    return tests;
}
}

// Points the program at the fixture's temporary directory and fixes the clock at one moment, so
// anything stamped with the time gets the same value on every run.
ProgramFolderFixture::ProgramFolderFixture() {
    ProgramFolder::setOverride(m_dir.path());
    Clock::fix(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0)));
}

// Undoes both by passing empty values; the override is not restored to any earlier folder.
ProgramFolderFixture::~ProgramFolderFixture() {
    ProgramFolder::setOverride(QString());
    Clock::fix(QDateTime());
}

// Ends with a slash so that file() can append a bare name.
QString ProgramFolderFixture::path() const { return m_dir.path() + u'/'; }

QString ProgramFolderFixture::file(const QString &name) const { return path() + name; }

// Fixtures are looked up in ORDIVO_TEST_FIXTURES when it is set, otherwise in the folder built in
// as ORDIVO_FIXTURES.
QString fixturePath(const QString &name) {
    // The tests' own check of a clone without its fixtures points elsewhere.
    return qEnvironmentVariable("ORDIVO_TEST_FIXTURES", QStringLiteral(ORDIVO_FIXTURES)) + u'/' + name;
}

bool ProgramFolderFixture::copyFixture(const QString &name) const {
    // QFile::copy will not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(file(name));
    if (!QFile::copy(fixturePath(name), file(name)))
        return false;
    // Owner read and write are set so the copy can be changed, whatever the mode of the fixture it
    // came from.
    QFile::setPermissions(file(name), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// A missing file is not reported: open fails and readAll returns an empty array.
QByteArray ProgramFolderFixture::bytes(const QString &name) const {
    QFile f(file(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Replaces the file's whole content; a failed open goes unreported.
void ProgramFolderFixture::writeBytes(const QString &name, const QByteArray &data) const {
    QFile f(file(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}

// Does nothing unless ORDIVO_SCREENSHOTS names a folder. The folder is created if needed and the
// picture is saved there as name.png.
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
// Waits up to 60 seconds and returns only standard output, decoded as UTF-8; a program that cannot
// start gives an empty string.
QString run(const QString &program, const QStringList &arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
}

// The '-' target makes pdftotext write to standard output. simplified() collapses the layout's
// runs of spaces and newlines into single spaces, so tests compare flowing text.
QString pdfText(const QString &path) {
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})
        .simplified();
}

// Finds the line that starts with key and a colon in pdfinfo's output. For key "Title" and the
// line "Title:   Contratto" it returns "Contratto", and it returns an empty string when no line
// matches.
QString pdfInfo(const QString &path, const QString &key) {
    const QString out = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(key)),
                                QRegularExpression::MultilineOption);
    return re.match(out).captured(1).trimmed();
}

// Mounts a tmpfs of the given size over the temporary directory only when running as root.
// Otherwise m_mounted stays false and the program folder is not changed. The folder in force at
// construction is kept for the destructor.
SmallFileSystem::SmallFileSystem(qint64 bytes) : m_previousFolder(ProgramFolder::path()) {
    const QByteArray where = QFile::encodeName(m_dir.path());
    const QByteArray options = "size=" + QByteArray::number(bytes);
    m_mounted = ::geteuid() == 0 && ::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) == 0;
    if (m_mounted)
        ProgramFolder::setOverride(m_dir.path());
}

// MNT_DETACH unmounts lazily, so files still open inside the mount do not block it.
SmallFileSystem::~SmallFileSystem() {
    if (!m_mounted)
        return;
    ProgramFolder::setOverride(m_previousFolder);
    ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString SmallFileSystem::file(const QString &name) const { return m_dir.path() + u'/' + name; }

QByteArray SmallFileSystem::bytes(const QString &name) const {
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SmallFileSystem::writeBytes(const QString &name, const QByteArray &data) const {
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
}

// Fills all free space with whole 4096-byte blocks until one is written short, then with single
// bytes until none fit. Unbuffered sends each write straight to the file system, so a failure
// shows at the write that hit it.
void SmallFileSystem::fill() const {
    QFile filler(file(QStringLiteral("riempitivo")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}

// Shrinks the filler by whole pages, rounding its size up first: a 10000-byte filler counts as 3
// pages, and free(1) resizes it to 8192 bytes.
void SmallFileSystem::free(int blocks) const {
    QFile filler(file(QStringLiteral("riempitivo")));
    const qint64 pages = (filler.size() + 4095) / 4096;
    filler.resize((pages - blocks) * 4096);
}

// Files get mode 0666 and the folder 0555, so existing files can still be written but none can be
// added or removed.
ReadOnlyFolder::ReadOnlyFolder(const ProgramFolderFixture &folder) : m_path(folder.path()) {
    const QDir dir(m_path);
    for (const QString &name : dir.entryList(QDir::Files))
        ::chmod(QFile::encodeName(dir.filePath(name)).constData(), 0666);
    ::chmod(QFile::encodeName(m_path).constData(), 0555);
    // Root ignores permission bits, so the file-system uid is switched to 65534. setfsuid returns
    // the previous value, so the second call returns 65534 only if the first took effect.
    if (::geteuid() == 0) {
        ::setfsuid(65534);
        m_asNobody = ::setfsuid(65534) == 65534;
    }
    // The arrangement holds only if a new file is really refused.
    QFile probe(dir.filePath(QStringLiteral("prova.tmp")));
    // m_active is true only when creating the probe file is refused. If the probe was created, the
    // folder is not read-only and the probe is deleted.
    m_active = !probe.open(QIODevice::WriteOnly);
    if (!m_active)
        probe.remove();
}

// Restores the root file-system uid if it was changed, then gives the folder 0700; the files keep
// 0666.
ReadOnlyFolder::~ReadOnlyFolder() {
    if (m_asNobody)
        ::setfsuid(0);
    ::chmod(QFile::encodeName(m_path).constData(), 0700);
}

// The timer has no QObject parent and is deleted by the destructor. It starts at once, so the
// object must exist before the code that opens the dialog runs.
PrintDialogAnswer::PrintDialogAnswer(const QString &path) : m_path(path), m_timer(new QTimer) {
    // The dialog runs its own event loop: look for it from a timer.
    m_timer->setInterval(10);
    QObject::connect(m_timer, &QTimer::timeout, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        // The dialog asks before printing over an existing file: the user agrees.
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->button(QMessageBox::Yes)) {
            m_timer->stop();
            // overwriteQuestions counts how many times the overwrite question was answered Yes.
            ++overwriteQuestions;
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            return;
        }
        // The dialog is recognised by its class name, so no print-support header is needed here.
        if (modal && modal->inherits("QPrintDialog")) {
            m_timer->stop();
            answer(modal);
        }
    });
    m_timer->start();
}

PrintDialogAnswer::~PrintDialogAnswer() { delete m_timer; }

// Records every printer entry in destinations. An empty path cancels. Otherwise the last entry is
// chosen, the proposed file name and whether its field is enabled are kept, and the path is typed
// over the name.
void PrintDialogAnswer::answer(QWidget *dialog) {
    ++shown;
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!buttons || !printers || !file) {
        qWarning("PrintDialogAnswer: not Qt's own print dialog");
        dialog->close();
        return;
    }
    for (int i = 0; i < printers->count(); ++i)
        destinations << printers->itemText(i);
    if (m_path.isEmpty()) {
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        return;
    }
    printers->setCurrentIndex(printers->count() - 1);
    proposedFile = file->text();
    fileFieldEnabled = file->isEnabled();
    file->selectAll();
    QTest::keyClicks(file, m_path);
    // The click on Ok may raise the overwrite question in its own event loop, so the timer runs
    // again during the click to answer it, then stops.
    m_timer->start();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    m_timer->stop();
}

// Returns an empty string when the chain holds, otherwise a message naming the step. For chain {a,
// b, c}, focus starts on a, Return must move it to b and Return again to c. Landing on x after b
// gives "after b: x, not c".
QString enterChainFault(QWidget *screen, const QStringList &chain) {
    screen->findChild<QWidget *>(chain.first())->setFocus();
    for (int i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget *focus = QApplication::focusWidget();
        // An editable list has the focus in its line edit.
        if (focus && qobject_cast<QComboBox *>(focus->parentWidget()))
            focus = focus->parentWidget();
        const QString reached = focus ? focus->objectName() : QStringLiteral("(nothing)");
        if (reached != chain[i])
            return QStringLiteral("after %1: %2, not %3").arg(chain[i - 1], reached, chain[i]);
    }
    return QString();
}

// Runs xmllint with the schema and returns an empty string when path validates. Otherwise it
// returns the reason, including xmllint's standard error when it ran and rejected the file.
QString schemaFault(const QString &path, const QString &schema) {
    if (!QFile::exists(schema))
        return QStringLiteral("schema not found: ") + schema;
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {"--noout", "--nonet", "--schema", schema, path});
    if (!xmllint.waitForStarted())
        return QStringLiteral("xmllint cannot be started (package libxml2-utils)");
    if (!xmllint.waitForFinished())
        return QStringLiteral("xmllint did not finish");
    if (xmllint.exitStatus() != QProcess::NormalExit || xmllint.exitCode() != 0)
        return QStringLiteral("xmllint: ") + QString::fromUtf8(xmllint.readAllStandardError());
    return QString();
}
