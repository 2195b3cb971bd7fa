#pragma once
// The maker's screen: its picture and web page.
#include "forms/screens.h"

class LinkLabel;
class PictureButton;
class QLabel;
class QPushButton;

class TfrmSplash : public DialogScreen {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner);

    QLabel *imgSplash;
    PictureButton *imgWeb;
    LinkLabel *lnkWeb;
    QPushButton *btnChiudi;

private:
    void buildLayout();
};
