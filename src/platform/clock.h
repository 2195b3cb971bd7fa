#pragma once
#include <QDate>
#include <QDateTime>

// Today and now, fixed by tests.
namespace Clock {

QDate today();
QDateTime now();
void fix(const QDateTime &moment); // invalid: back to the system clock

}
