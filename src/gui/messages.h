#pragma once
// The message dialogs of the program and the general error report. Screens
// never build message boxes themselves.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace Messages {

enum class Kind { Warning, Error, Information, Confirmation, Plain };

// Warning, error and information have OK and Cancel; the answer is ignored.
void warning(QWidget *parent, const QString &text);
void error(QWidget *parent, const QString &text);
void information(QWidget *parent, const QString &text);
// Yes and No: true unless the answer is No (closing it otherwise goes ahead).
bool confirm(QWidget *parent, const QString &text);
// The plain box with OK.
void plain(QWidget *parent, const QString &text);

// The general error report: the error's own text in the plain box, with a
// full stop appended when its last character's code is above the full stop's.
QString withFullStop(const QString &text);
void reportError(QWidget *parent, const QString &text);

// Runs a user action that the screens leave unguarded (printing, preview,
// PDF, writing the settings file); whatever it raises is reported as above
// and goes no further. Returns false when it failed.
bool guarded(QWidget *parent, const std::function<void()> &action);

// Tests: while a Recorder lives, messages are recorded instead of shown, and
// confirmations get the answer set here.
struct Shown {
    Kind kind;
    QString text;
};
class Recorder {
public:
    Recorder();
    ~Recorder();
    QList<Shown> shown;
    bool confirmAnswer = true;
    // Called for each message after it is recorded (e.g. to check state).
    std::function<void(const Shown &)> onShown;
    Shown last() const { return shown.isEmpty() ? Shown{Kind::Plain, QString()} : shown.last(); }
    QStringList texts() const;
};

}
