#pragma once
// Finding a control or a screen by its name. A name that finds nothing is a
// fault in the program, so it stops the program with the name in every build
// type rather than going on with a null pointer.
#include <QObject>
#include <QString>

class QWidget;

namespace Controls {

[[noreturn]] void missing(const QObject *parent, const QString &name, const char *kind);

template <class T = QWidget>
T *require(const QObject *parent, const QString &name) {
    T *found = parent->findChild<T *>(name);
    if (!found)
        missing(parent, name, T::staticMetaObject.className());
    return found;
}

}
