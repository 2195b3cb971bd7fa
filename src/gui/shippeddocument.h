#pragma once
// The documents shipped beside the program (the user guide, the general
// clauses), opened through the shell. One the user has deleted is named in
// a warning instead of the shell silently failing.
#include <QString>

class QWidget;

namespace ShippedDocument {

// Opens `fileName` of the program folder, or warns that it is missing.
void open(QWidget *parent, const QString &fileName);

// The warning shown for a missing `fileName`.
QString missingText(const QString &fileName);

}
