#include "support/testsupport.h"

#include "platform/shellopen.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The shell's open verb on the real desktop path: a desktop with nothing
// that opens the file must say so, not fail in silence.
class TestShellOpen : public QObject {
    Q_OBJECT
private slots:
    void nothingToOpenItWithIsReported() {
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            QSKIP("xdg-open is not installed here");
        QTemporaryDir home;
        QFile pdf(home.filePath(QStringLiteral("Cliente.pdf")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        pdf.close();

        // A desktop with no session, no applications, no mailcap and a browser that fails.
        const char *cleared[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                 "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID",
                                 "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
        const std::pair<const char *, QByteArray> set[] = {
            {"HOME", QFile::encodeName(home.path())},
            {"XDG_DATA_DIRS", QFile::encodeName(home.filePath(QStringLiteral("none")))},
            {"MAILCAPS", QFile::encodeName(home.filePath(QStringLiteral("none")))},
            {"BROWSER", "false"}};
        QHash<QByteArray, std::optional<QByteArray>> saved;
        for (const char *name : cleared) {
            saved.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            qunsetenv(name);
        }
        for (const auto &[name, value] : set) {
            saved.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            qputenv(name, value);
        }

        int failures = 0;
        TMisc::Open(u'"' + pdf.fileName() + u'"', [&] { ++failures; });
        // xdg-open answers in its own time; this waits for it, it does not time it.
        QTRY_COMPARE_WITH_TIMEOUT(failures, 1, 60000);

        for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }
};

ORDIVO_TEST(TestShellOpen)
#include "tst_shellopen.moc"
