/*
 * Stops the program when a named control or screen is missing, naming it and its parent.
 */
#include "controls.h"

#include <QtGlobal>

namespace Controls {

void missing(const QObject *parent, const QString &name, const char *kind) {
    qFatal("No %s named \"%s\" in %s", kind, qPrintable(name),
           parent ? qPrintable(parent->objectName()) : "(no parent)");
}

}
