#pragma once
// The installations not yet handed back, over the year's archive open in
// the work sheet card. A double click loads the line's own sheet.
#include "forms/listscreen.h"

class TfrmDaRiconsegnare : public ListScreen {
    Q_OBJECT
public:
    explicit TfrmDaRiconsegnare(QWidget *owner);

protected:
    void build(ListLines &lines) override;
    void open(const ListLine &line) override;
};
