#pragma once
#include <QDate>
#include <QString>

// Dates as the program shows and stores them: "dd/mm/yyyy".
namespace Dates {

QString format(const QDate &date);
QString today();

// Day/month/year with one or two digits for day and month and a four-digit
// year, blanks around allowed. A day that does not exist gives an invalid date.
QDate parse(const QString &text);
inline bool isDate(const QString &text) { return parse(text).isValid(); }

}
