/*
 * Runs a card's field checks in the order given, each on its field's trimmed text; the first check
 * that fails reports its message with its kind, takes the focus and ends the run with false.
 */
#include "fieldchecks.h"

#include "cardrecords.h"
#include "platform/dates.h"
#include "platform/text.h"

#include <QLineEdit>

namespace FieldChecks {

bool isEmpty(const QString &trimmed) { return trimmed.isEmpty(); }

bool isNoDate(const QString &trimmed) { return !Dates::isDate(trimmed); }

bool pass(QWidget *screen, std::initializer_list<FieldCheck> checks) {
    for (const FieldCheck &c : checks) {
        if (c.fails(Text::trimmed(c.field->text()))) {
            CardRecords::report(screen, c.kind, c.message);
            c.field->setFocus();
            return false;
        }
    }
    return true;
}

}
