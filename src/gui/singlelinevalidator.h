#pragma once
// Keeps a one-line field on one line: a line break or tab that arrives by
// paste (or from an old record) becomes a blank before the field takes the
// text, so it reaches neither the records nor the settings file.
#include <QValidator>

class SingleLineValidator : public QValidator {
    Q_OBJECT
public:
    explicit SingleLineValidator(QObject *parent) : QValidator(parent) {}
    State validate(QString &input, int &pos) const override;
};
