#pragma once
// The e-mail links of the customer card: a blank message to the customer,
// and the notice that the installation's maintenance falls due.
#include <QString>

class QWidget;

namespace Notice {

QString emailLink(const QString &address);

extern const QString subject;
QString body(const QString &cliente, const QString &marca, const QString &matricola, const QString &dataScade);
// Subject and body percent-encoded, so that "&", "?", "#" or "%" in a name
// reach the mail program as typed instead of cutting the message.
QString dueNoticeLink(const QString &address, const QString &cliente, const QString &marca,
                      const QString &matricola, const QString &dataScade);

// Hands the notice to the mail program. Where the desktop has none, says so
// and offers to copy the subject and the text, to paste them into a message.
void send(QWidget *parent, const QString &address, const QString &cliente, const QString &marca,
          const QString &matricola, const QString &dataScade);
// What is copied: the subject, a blank line, the text.
QString copiedText(const QString &text);
extern const QString copyOffer;

}
