/*
 * Today and now come from a stored moment while that moment is valid, and from the system clock
 * otherwise.
 */
#include "clock.h"

namespace {
QDateTime &fixedMoment() {
    static QDateTime moment;
    return moment;
}
}

namespace Clock {

QDate today() { return now().date(); }

QDateTime now() { return fixedMoment().isValid() ? fixedMoment() : QDateTime::currentDateTime(); }

void fix(const QDateTime &moment) { fixedMoment() = moment; }

}
