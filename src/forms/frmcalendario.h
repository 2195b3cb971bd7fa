#pragma once
// The date picker: writes the chosen day into the card field named by lblMemory.
#include "screens.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

class TfrmCalendario : public DialogScreen {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *owner);

    QLabel *lblMemory;
    QCalendarWidget *calAppuntamenti;
    QPushButton *btnAnnulla;
    QPushButton *btnImportaData;

    // The field that `memo` names, or null when it names none.
    static QWidget *target(const QString &memo);

private:
    void btnImportaDataClick();
};
