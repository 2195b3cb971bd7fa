/*
 * Adds the "Calendario" button to a list screen and runs the export that a click starts. The
 * caller's save function writes the file while a wait cursor shows. What it returns, or throws as
 * a Failure, then leads to one of three messages: an error, a notice that nothing was written, or
 * a confirmation that offers to open the file.
 */
#include "calendarexport.h"

#include "listscreen.h"

#include "gui/desktopopen.h"
#include "gui/messages.h"
#include "gui/style.h"
#include "platform/errors.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

namespace CalendarExport {

QPushButton *addButton(ListScreen *list) {
    QPushButton *button =
        Style::button(list, QStringLiteral("btnCalendario"), QStringLiteral("Calendario"), QRect(488, 588, 200, 36));
    QWidget::setTabOrder(button, list->btnStampa); // left to right, as they sit
    return button;
}

void run(QWidget *owner, const QString &path, const std::function<int()> &save, const Texts &texts) {
    int written = 0;
    QString failure;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        written = save();
    } catch (const Failure &e) {
        failure = e.text();
    }
    // The cursor is restored before any message box opens, both when save returned and when it
    // threw a Failure.
    QApplication::restoreOverrideCursor();
    if (!failure.isEmpty()) {
        Messages::error(owner, Messages::withFullStop(failure));
        return;
    }
    if (written == 0) {
        Messages::information(owner, texts.none);
        return;
    }
    // The count picks the text: 1 gives savedOne, and 3 gives savedMany with its "%1" replaced by
    // 3.
    const QString saved = written == 1 ? texts.savedOne : texts.savedMany.arg(written);
    // The message shows the path with native separators, while the open call gets the path as
    // given, wrapped in double quotes.
    if (Messages::confirm(owner, saved + QStringLiteral(" nel file:\r\n%1\r\n\r\nIl file si pu\u00F2 importare in "
                                                        "qualsiasi programma di calendario o telefono.\r\n\r\nSi "
                                                        "vuole aprire il file?")
                                          .arg(QDir::toNativeSeparators(path))))
        DesktopOpen::open(owner, u'"' + path + u'"');
}

}
