/*
 * Copies a record's field values between its layout and a screen's controls, finding each control
 * by field name with a txt, chk or lbl prefix and reading or writing it by widget kind. read and
 * write walk the layout's fields in order, so the i-th value always belongs to the i-th field;
 * record wraps read's list in a Record. text and setText handle a single control named outright.
 */
#include "recordbinding.h"

#include "gui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace RecordBinding {

namespace {
QWidget *control(const QWidget *screen, const QString &fieldName) {
    // Tries txt, then chk, then lbl, and the first child found wins: a screen with both txtX and
    // lblX binds txtX. If none is found, Controls::missing stops the program and does not return.
    for (const char *prefix : {"txt", "chk", "lbl"})
        if (auto *w = screen->findChild<QWidget *>(QLatin1String(prefix) + fieldName))
            return w;
    Controls::missing(screen, QStringLiteral("txt/chk/lbl") + fieldName, "field control");
}
}

QString text(const QWidget *screen, const QString &name) { return value(Controls::require(screen, name)); }

void setText(QWidget *screen, const QString &name, const QString &v) { setValue(Controls::require(screen, name), v); }

QString value(const QWidget *w) {
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    // A check box reads as the Flag yes or no text, the same pair that setValue accepts.
    if (auto *k = qobject_cast<const QCheckBox *>(w))
        return k->isChecked() ? Flag::yes : Flag::no;
    return {};
}

void setValue(QWidget *w, const QString &value) {
    // A text longer than its field shows its beginning, not its end.
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(value);
        e->setCursorPosition(0);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        c->setEditText(value);
        if (c->lineEdit())
            c->lineEdit()->setCursorPosition(0);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->setPlainText(value);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(value);
    else if (auto *k = qobject_cast<QCheckBox *>(w)) {
        if (value == Flag::yes)
            k->setChecked(true);
        else if (value == Flag::no)
            k->setChecked(false);
    }
}

QStringList read(const QWidget *screen, const RecordLayout &layout) {
    QStringList values;
    for (int i = 0; i < layout.fieldCount(); ++i) {
        values << value(control(screen, QLatin1String(layout.field(i).name)));
    }
    return values;
}

Record record(const QWidget *screen, const RecordLayout &layout) { return Record(layout, read(screen, layout)); }

void write(QWidget *screen, const RecordLayout &layout, const QStringList &values) {
    for (int i = 0; i < layout.fieldCount(); ++i)
        setValue(control(screen, QLatin1String(layout.field(i).name)), values.value(i));
}

}
