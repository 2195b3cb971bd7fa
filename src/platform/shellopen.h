#pragma once
// TMisc::Open: hands a quoted file path, a web address or a mailto link to
// the desktop. Nothing is reported when nothing can open it.
#include <QString>
#include <QStringList>

class TMisc {
public:
    static void Open(const QString &command);

    // Tests: while a recorder lives, commands are recorded instead of opened.
    class Recorder {
    public:
        Recorder();
        ~Recorder();
        QStringList opened;
    };
};
