#pragma once
// Information about the program, with the maker's support address.
#include "forms/screens.h"

class LinkLabel;
class PictureButton;
class QLabel;
class QPushButton;

class TfrmInfo : public DialogScreen {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner);

    QLabel *imgLogo;
    QLabel *imgPannello;
    QLabel *lblBackup;
    PictureButton *imgEmail;
    LinkLabel *lnkWeb;
    QPushButton *btnChiudi;

    // The link handed to the mail program: a new message to the maker.
    static QString mailLink();

private:
    void buildLayout();
};
