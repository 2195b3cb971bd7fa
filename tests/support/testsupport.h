#pragma once
// Shared helpers of the test executables.
#include <QObject>
#include <QString>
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

// What the desktop's PDF tools read in a file: the text of every page with
// each run of white space made one blank (pdftotext), and one field of the
// document information (pdfinfo).
QString pdfText(const QString &path);
QString pdfInfo(const QString &path, const QString &key);
