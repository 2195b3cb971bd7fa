#pragma once
// A card: a working screen whose controls are reached by their names, the
// way its tables name them.
#include "screens.h"
#include "storage/navigation.h"

class CardScreen : public WorkingScreen {
    Q_OBJECT
public:
    using WorkingScreen::WorkingScreen;

    // The edit field, list, check box or hidden field of that name
    // ("txtCliente"); a missing one stops the program with its name.
    QWidget *control(const char *name) const;
    QString text(const char *name) const; // trimmed
    void setText(const char *name, const QString &value);

    // First, Previous, Next and Last, each with the failure kind of its card.
    virtual void browse(NavButton button) = 0;

protected:
    // cmdPrimo, cmdIndietro, cmdAvanti and cmdUltimo browse the archive; the
    // card's keys press its buttons (Ctrl+S Salva, Ctrl+Home Primo...), even
    // from a field that has a use of its own for the key.
    void connectNavigation();
    bool eventFilter(QObject *watched, QEvent *event) override;
};
