/*
 * Routes every message box of the program through show. show either builds a QMessageBox with an
 * Italian title, icon and button texts or, while a Recorder exists, only records the message and
 * answers at once. The public wrappers differ only in the Kind they pass. reportError adds a full
 * stop to the text, and guarded turns whatever an action throws into such a report. A Recorder
 * registers itself in one static slot when constructed and empties it when destroyed.
 */
#include "messages.h"

#include "platform/errors.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <exception>
#include <new>

namespace Messages {

namespace {

// A function-local static, so the slot exists before any Recorder is built; it holds the last
// Recorder constructed, and destroying any Recorder empties it.
Recorder *&currentRecorder() {
    static Recorder *recorder = nullptr;
    return recorder;
}

// The texts keep their own line-break pairs (LF CR or CR LF); the box shows
// each pair as one break.
QString displayed(QString text) {
    // CR LF is replaced first so its LF cannot pair again: CR LF CR LF between two words becomes
    // two LF, and a lone CR left after both passes becomes LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QMessageBox::StandardButton show(QWidget *parent, Kind kind, const QString &text) {
    if (Recorder *r = currentRecorder()) {
        // The callback runs after the append, so the list it can inspect already holds this
        // message.
        r->shown.append({kind, text});
        if (r->onShown)
            r->onShown(r->shown.last());
        if (kind == Kind::Confirmation)
            return r->confirmAnswer ? QMessageBox::Yes : QMessageBox::No;
        return QMessageBox::Ok;
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title = QStringLiteral("Ordivo");
    QMessageBox::StandardButtons buttons = QMessageBox::Ok | QMessageBox::Cancel;
    switch (kind) {
    case Kind::Warning:
        icon = QMessageBox::Warning;
        title = QStringLiteral("Attenzione");
        break;
    case Kind::Error:
        icon = QMessageBox::Critical;
        title = QStringLiteral("Errore");
        break;
    case Kind::Information:
        icon = QMessageBox::Information;
        title = QStringLiteral("Informazione");
        break;
    case Kind::Confirmation:
        icon = QMessageBox::Question;
        title = QStringLiteral("Conferma");
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    case Kind::Plain:
        buttons = QMessageBox::Ok;
        break;
    }
    // The box is parented to the top-level window of the given widget, or to nothing when no
    // widget is given.
    QMessageBox box(icon, title, displayed(text), buttons, parent ? parent->window() : nullptr);
    box.setObjectName(QStringLiteral("messageBox"));
    if (QAbstractButton *cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("Annulla"));
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("S\u00EC"));
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void warning(QWidget *parent, const QString &text) { show(parent, Kind::Warning, text); }
void error(QWidget *parent, const QString &text) { show(parent, Kind::Error, text); }
void information(QWidget *parent, const QString &text) { show(parent, Kind::Information, text); }
bool confirm(QWidget *parent, const QString &text) { return show(parent, Kind::Confirmation, text) != QMessageBox::No; }
void plain(QWidget *parent, const QString &text) { show(parent, Kind::Plain, text); }

QString withFullStop(const QString &text) {
    // Compares UTF-16 code units with 0x2E: "fine" ends in e, which is above it, and becomes
    // "fine."; "ok!" ends in ! (0x21) and stays as it is; empty text stays empty.
    if (!text.isEmpty() && text.back().unicode() > u'.')
        return text + u'.';
    return text;
}

void reportError(QWidget *parent, const QString &text) { plain(parent, withFullStop(text)); }

bool guarded(QWidget *parent, const std::function<void()> &action) {
    try {
        action();
        return true;
    } catch (const Failure &e) {
        reportError(parent, e.text());
    } catch (const std::bad_alloc &) {
        reportError(parent, QStringLiteral("Memoria insufficiente per completare l'operazione"));
    } catch (...) {
        // The library's own explanation would be English: our words instead.
        reportError(parent, QStringLiteral("Errore imprevisto: l'operazione non \u00E8 stata completata"));
    }
    return false;
}

Recorder::Recorder() { currentRecorder() = this; }
Recorder::~Recorder() { currentRecorder() = nullptr; }

QStringList Recorder::texts() const {
    QStringList out;
    for (const Shown &s : shown)
        out << s.text;
    return out;
}

}
