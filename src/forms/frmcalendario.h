#pragma once
// The date picker: writes the chosen day into the card field named by lblMemory.
// A day is chosen on the calendar or typed as dd/mm/yyyy into txtDataDigitata,
// which the key that opened the picker starts.
#include "screens.h"

#include <QDate>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCalendario : public DialogScreen {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *owner);

    QLabel *lblMemory;
    QLineEdit *txtDataDigitata;
    QCalendarWidget *calAppuntamenti;
    QLabel *lblAvviso; // shown while a typed text is refused
    QPushButton *btnAnnulla;
    QPushButton *btnImportaData;

    // The years the calendar offers and a typed date may name.
    static constexpr int FirstYear = 1900;
    static constexpr int LastYear = 2100;

    // The field that `memo` names, or null when it names none.
    static QWidget *target(const QString &memo);
    // The character of the key that opened the picker: a printable one
    // starts the typed date when the picker shows.
    void startTyping(const QString &typed);

    void setVisible(bool visible) override;

private:
    QString m_typed;
    void btnImportaDataClick();
    // The typed date, or the calendar's when nothing is typed; null when the
    // typed text names no day the calendar offers.
    QDate chosen() const;
    void import(const QDate &date);
};
