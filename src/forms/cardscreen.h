#pragma once
// A card: a working screen whose controls are reached by their names, the
// way its tables name them.
#include "screens.h"

class CardScreen : public WorkingScreen {
    Q_OBJECT
public:
    using WorkingScreen::WorkingScreen;

    // The edit field, list, check box or hidden field of that name
    // ("txtCliente"); a missing one stops the program with its name.
    QWidget *control(const char *name) const;
    QString text(const char *name) const; // trimmed
    void setText(const char *name, const QString &value);
};
