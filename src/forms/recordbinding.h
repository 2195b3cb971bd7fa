#pragma once
// Moves a record between its field table and a card's controls: each field
// lives in txt<Name> (edit field or list), chk<Name> (a "Sì"/"No" flag) or
// lbl<Name> (a hidden hand-over field).
#include "storage/record.h"

#include <QStringList>

class QWidget;

namespace RecordBinding {
// Every field must have its control: a missing one stops the program.
QStringList read(const QWidget *screen, const RecordLayout &layout);
// The record as the card shows it, saved or not: what its documents print.
Record record(const QWidget *screen, const RecordLayout &layout);
// A flag that holds neither "Sì" nor "No" leaves its check box as it was.
void write(QWidget *screen, const RecordLayout &layout, const QStringList &values);

// The text of one control of any of those kinds, and setting it.
QString value(const QWidget *control);
void setValue(QWidget *control, const QString &value);
QString text(const QWidget *screen, const QString &controlName);
void setText(QWidget *screen, const QString &controlName, const QString &value);
}
