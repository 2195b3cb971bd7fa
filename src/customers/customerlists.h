#pragma once
// The two lists over the customer archive, opened from the customer card:
// the installations due for maintenance and the customers to call back. A
// double click loads the line's record into the card.
#include "forms/listscreen.h"

#include <functional>

struct CustomerSummary;

class CustomerList : public ListScreen {
    Q_OBJECT
public:
    using Selects = std::function<bool(const CustomerSummary &)>;
    using Formats = QString (*)(const CustomerSummary &);
    // `unreadable`, when given, picks the records the list cannot judge: they
    // are counted and the user is told how many were left out.
    CustomerList(QWidget *owner, const Design &design, Selects selects, Formats formats, Selects unreadable = {});

protected:
    void showEvent(QShowEvent *event) override;
    void build(ListLines &lines) override;
    void open(const ListLine &line) override;

private:
    Selects m_selects;
    Formats m_formats;
    Selects m_unreadable;
    int m_leftOut = 0;
};

class TfrmScadenzario : public CustomerList {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *owner);

    QPushButton *btnCalendario;
    void btnCalendarioClick(); // customerlists_calendar.cpp

    // The efficiency checks falling due, which the app opens from here (the
    // reports lie beside the customers); the button shows only when set.
    QPushButton *btnControlliEfficienza;
    static std::function<void(QWidget *owner)> openEfficiencyChecks;
};

class TfrmRicontatta : public CustomerList {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *owner);
};
