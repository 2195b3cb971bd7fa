#pragma once
// "Controlli di efficienza in scadenza": for each installation its last
// report and the next check the law asks for, by date, overdue ones marked.
// A double click opens that report in the card; "Calendario" writes the
// checks into a calendar file.
#include "forms/listscreen.h"

class TfrmScadenzeRapporti : public ListScreen {
    Q_OBJECT
public:
    explicit TfrmScadenzeRapporti(QWidget *owner);

    QPushButton *btnCalendario;
    void btnCalendarioClick();

protected:
    void build(ListLines &lines) override;
    void open(const ListLine &line) override;
};
