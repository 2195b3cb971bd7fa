#pragma once
// Shared helpers of the test executables.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace TestRegistry {
using Factory = std::function<QObject *()>;
std::vector<std::pair<const char *, Factory>> &all();
struct Registrar {
    Registrar(const char *name, Factory f) { all().emplace_back(name, std::move(f)); }
};
}

// Registers a test class with the folder's test executable.
#define ORDIVO_TEST(Class) \
    static TestRegistry::Registrar registrar_##Class(#Class, [] { return new Class; });

// A temporary program folder with a fixed "today" for the life of the object.
class ProgramFolderFixture {
public:
    ProgramFolderFixture();
    ~ProgramFolderFixture();
    QString path() const;                         // with trailing '/'
    QString file(const QString &name) const;
    // Copies a file of tests/fixtures into the folder; false if absent.
    bool copyFixture(const QString &name) const;
    QByteArray bytes(const QString &name) const;
    void writeBytes(const QString &name, const QByteArray &data) const;

private:
    QTemporaryDir m_dir;
};

QString fixturePath(const QString &name);

// A program folder on a file system of its own, `bytes` large (tmpfs), so
// that a test can fill the disk for real. Mounting needs root: where it
// cannot be done, mounted() is false and the test skips by name.
class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 bytes = 200 * 1024);
    ~SmallFileSystem();
    bool mounted() const { return m_mounted; }
    QString file(const QString &name) const;
    QByteArray bytes(const QString &name) const;
    void writeBytes(const QString &name, const QByteArray &data) const;
    // Takes every free byte: what is written afterwards meets a full disk.
    void fill() const;
    // Gives back `blocks` blocks of 4 KiB of what fill() took.
    void free(int blocks) const;

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
    bool m_mounted = false;
};
#define SKIP_UNLESS_MOUNTED(fs) \
    if (!(fs).mounted()) \
        QSKIP("no small file system can be mounted here (mounting needs root)")

// For its life the program folder refuses new files while the files in it
// stay writable, as for a user who may change the files but not the folder.
// Root is made to obey the permissions by acting as "nobody" for files on
// this thread. active() is false where neither can be arranged.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const ProgramFolderFixture &folder);
    ~ReadOnlyFolder();
    bool active() const { return m_active; }

private:
    QString m_path;
    bool m_asNobody = false;
    bool m_active = false;
};

// Saves a picture of the window to $ORDIVO_SCREENSHOTS/<name>.png when that
// folder is set, for looking at screens as a user would; does nothing otherwise.
class QWidget;
void saveScreenshot(QWidget *window, const QString &name);

// What the desktop's PDF tools read in a file: the text of every page with
// each run of white space made one blank (pdftotext), and one field of the
// document information (pdfinfo).
QString pdfText(const QString &path);
QString pdfInfo(const QString &path, const QString &key);

// Answers the platform's print dialog as a user would, the next time one
// opens: chooses printing to a PDF file, types `path` as the output file and
// presses Print, or presses Cancel when `path` is empty. Works on Qt's own
// dialog (Linux), whose printer list ends with the file choice.
class QTimer;
class PrintDialogAnswer {
public:
    explicit PrintDialogAnswer(const QString &path);
    ~PrintDialogAnswer();
    PrintDialogAnswer(const PrintDialogAnswer &) = delete;
    PrintDialogAnswer &operator=(const PrintDialogAnswer &) = delete;

    int shown = 0;              // print dialogs seen
    QStringList destinations;   // the printer list as the dialog offered it
    QString proposedFile;       // the output file the dialog proposed
    bool fileFieldEnabled = false;  // the output file could be typed
    int overwriteQuestions = 0;     // "already exists, overwrite?" answered Yes

private:
    void answer(QWidget *dialog);
    QString m_path;
    QTimer *m_timer;
};

// Puts the focus on the first control of `chain` in `screen` and presses
// Enter along it; returns where the focus went astray, or an empty text.
QString enterChainFault(QWidget *screen, const QStringList &chain);

// What xmllint finds wrong in the XML file at `path` against the XSD file
// `schema`, or an empty text. A missing schema or a missing xmllint is a
// fault too: a check that cannot run must not pass.
QString schemaFault(const QString &path, const QString &schema);
