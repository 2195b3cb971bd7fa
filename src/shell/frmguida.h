#pragma once
// The help dialog: one topic's title and text, and the user guide in PDF.
#include "forms/screens.h"

class LinkLabel;
class PictureButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmGuida : public DialogScreen {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner);

    QLabel *imgLogo;
    QLabel *lblTitolo;
    QPlainTextEdit *txtGuida;
    PictureButton *imgPDF;
    LinkLabel *lnkWeb;
    QPushButton *btnChiudi;

private:
    void buildLayout();
    void lnkWebClick();
};
