#pragma once
// The cost summary statement: the sheets of the criteria's period, sorted,
// and the exact total of their amounts.
#include "forms/listscreen.h"

class PictureButton;
class QLabel;
class QPushButton;

class TfrmRiepCosti : public ListScreen {
    Q_OBJECT
public:
    explicit TfrmRiepCosti(QWidget *owner);

    QLabel *titTipologia;
    QLabel *lblIntervallo;
    QLabel *lblTotCosti;
    QLabel *lblConta;
    QPushButton *btnEsci; // the list's close button, under this screen's name
    PictureButton *imgGuida;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void build(ListLines &lines) override;
    void open(const ListLine &) override {}
    bool printout(QString &title, QStringList &lines) override;

private:
    int m_uncounted = 0;
    bool m_complete = true;
};
