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

// Saves a picture of the window to $ORDIVO_SCREENSHOTS/<name>.png when that
// folder is set, for looking at screens as a user would; does nothing otherwise.
class QWidget;
void saveScreenshot(QWidget *window, const QString &name);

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

private:
    void answer(QWidget *dialog);
    QString m_path;
    QTimer *m_timer;
};
