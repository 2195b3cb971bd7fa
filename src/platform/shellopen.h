#pragma once
// TMisc::Open: hands a quoted file path, a web address or a mailto link to
// the desktop. When nothing on the system can open it, `failed` is called,
// at once or later from the event loop, so that the caller can say so.
#include <QString>
#include <QStringList>
#include <functional>

class TMisc {
public:
    static void Open(const QString &command, std::function<void()> failed = {});

    // The path or address a command names, without the program's quotes.
    static QString target(const QString &command);

    // Tests: while a recorder lives, commands are recorded instead of opened;
    // with `fails` set, each one fails as on a desktop with no program for it.
    class Recorder {
    public:
        Recorder();
        ~Recorder();
        QStringList opened;
        bool fails = false;
    };
};
