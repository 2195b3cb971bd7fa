#pragma once
// The login screen, the application's main window: the password opens the
// main menu.
#include "forms/screens.h"

#include <QWidget>

class FormConventions;
class QLabel;
class QLineEdit;
class QPushButton;

// An access screen: a single instance, a small fixed window without title-bar
// buttons, centred on the screen whenever it is shown.
class AccessScreen : public QWidget {
    Q_OBJECT
public:
    AccessScreen(const QString &objectName, const QString &caption, QSize size);
    void setVisible(bool visible) override;

protected:
    // A masked field in the access screens' face.
    QLineEdit *passwordField(const QString &name, const QRect &geometry);
    QLabel *picture(const QString &name, const QString &file, const QRect &geometry);
};

class TfrmPassword : public AccessScreen {
    Q_OBJECT
public:
    TfrmPassword();

    QLabel *imgLogo;
    QLabel *lblIstruzioni;
    QLineEdit *txtPassword;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;
    QLabel *lblMemory;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

    FormConventions *m_conventions;
};

extern SingleScreen<TfrmPassword> frmPassword;
