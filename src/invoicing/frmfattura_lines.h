#pragma once
// The table of the invoice's lines, typed into like a sheet: description,
// quantity, unit price, VAT rate (a list of the rates) and "Natura" (a list
// of the official codes, only at 0 %).
#include "invoice.h"

#include <QTableWidget>

class InvoiceLines : public QTableWidget {
    Q_OBJECT
public:
    enum Column { Description, Quantity, UnitPrice, Rate, Natura, ColumnCount };

    InvoiceLines(QWidget *parent, const QRect &geometry);

    // The rows as typed; a row left wholly blank is kept, totals() skips it.
    std::vector<Invoicing::Line> lines() const;
    void setLines(const std::vector<Invoicing::Line> &lines);

    // A new blank row after the last, up to Invoicing::maxLines; false when full.
    bool addLine(const QString &rate = QString(), const QString &natura = QString());
    // Removes the current row; the last one left is emptied instead.
    void removeCurrentLine();

    // Puts the focus on `row` at the cell that most likely holds the fault
    // told about it: the first that cannot be read as it stands; a row
    // outside the table means the lines as a whole, whose amounts are told.
    void focusLine(int row);
    // Writes what the cell being edited holds into the table.
    void commitEdit();

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);

signals:
    // Any cell's text changed, a row added or removed.
    void linesChanged();
};
