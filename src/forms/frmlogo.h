#pragma once
// The logo screen: chooses the picture that heads the contract and the work
// sheet, blanks it or goes back to the default, and stores it as Logo.bmp.
#include "screens.h"

#include <QImage>

class QLabel;
class QPushButton;
class PictureButton;

class TfrmLogo : public DialogScreen {
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget *owner);

    // The whole opening: a fresh screen owned by `owner`, shown modally.
    static void open(QWidget *owner);

    // The picture shown, which "Applica e chiudi" stores.
    const QImage &picture() const { return m_picture; }

    QLabel *imgLogo;
    PictureButton *imgEuro;
    PictureButton *btnCancLogo;
    QPushButton *btnAnnulla;
    QPushButton *btnSfoglia;
    QPushButton *btnApplica;
    QLabel *imgTemp;   // hidden: the default logo
    QLabel *imgBianco; // hidden: the blank logo

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void showPicture(const QImage &picture);
    void btnSfogliaClick();
    void btnApplicaClick();

    QImage m_picture;
};
