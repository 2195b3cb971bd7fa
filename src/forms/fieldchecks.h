#pragma once
// The checks a card runs before it saves: in order, the first that fails
// shows its message, puts the focus on its field and stops the save.
#include "gui/messages.h"

#include <QString>
#include <initializer_list>

class QLineEdit;
class QWidget;

struct FieldCheck {
    QLineEdit *field;
    bool (*fails)(const QString &trimmed);
    QString message;
    Messages::Kind kind = Messages::Kind::Warning;
};

namespace FieldChecks {
bool isEmpty(const QString &trimmed);
bool isNoDate(const QString &trimmed);
// True when every check passes.
bool pass(QWidget *screen, std::initializer_list<FieldCheck> checks);
}
