#pragma once
// The small dialog in front of every document: an instruction picture,
// "Annulla" and the action button, and the two hidden logo pictures.
#include "screens.h"

#include <QImage>

class QLabel;
class QPushButton;

class DocumentDialog : public DialogScreen {
    Q_OBJECT
public:
    DocumentDialog(QWidget *owner, const QString &objectName, const QString &caption, const QString &instruction,
                   const QString &actionText);

    QPushButton *btnAnnulla;
    QPushButton *btnStampa;
    QLabel *imgLogo; // the logo to print (hidden)
    QLabel *imgTemp; // the default logo (hidden)

    QImage logo() const { return m_logo; }

protected:
    void showEvent(QShowEvent *event) override;
    // Produces the document; runs guarded, so a failure of the printer or of
    // the file reaches the general error report and the dialog stays open.
    virtual void produce() = 0;

private:
    QImage m_logo;
};
