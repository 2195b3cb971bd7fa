#pragma once
// The small dialog shared by the identifier checks: a banner, a prompt, one
// input in Courier New with "Controlla" at its right and "Chiudi" below.
// Enter in the input moves to "Controlla"; the check itself is the subclass's.
#include "formconventions.h"
#include "screens.h"

class QLineEdit;
class QPushButton;

class CheckDialog : public DialogScreen {
    Q_OBJECT
public:
    struct Design {
        const char *objectName;
        const char *caption;
        const char *banner;    // resource path
        const char *prompt;
        const char *input;     // the input's name
        int maxLength;
        FormConventions::KeyFilter filter;
        FormConventions::Transform transform;
    };
    CheckDialog(QWidget *owner, const Design &design);

    // What an opener hands over; a text longer than the field takes is kept
    // whole, so that the check sees its true length.
    void setInput(const QString &text);

    QPushButton *btnControlla;
    QPushButton *btnChiudi;

protected:
    void showEvent(QShowEvent *event) override;
    // Runs on "Controlla" with the input's text.
    virtual void check(const QString &text) = 0;
    // Length warnings keep the dialog open with the focus in the input.
    void refuse(const QString &warning);

    QLineEdit *m_input;

private:
    int m_maxLength;
};

