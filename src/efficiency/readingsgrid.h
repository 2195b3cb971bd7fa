#pragma once
// grdLetture: the analyser's readings as the user types them, one row per
// reading, module 1's three first; columns flue gas temperature, air
// temperature, O2, CO2, CO, efficiency and the smoke index. Each cell shows
// a hidden txt<Field> of the report, so the record binding sees the
// readings as fields and a record loaded by name fills the table.
#include <QString>

class QRect;
class QTableWidget;
class QWidget;

namespace ReadingsGrid {

constexpr int columns = 7; // the six quantities, then the smoke index

QTableWidget *place(QWidget *page, const QRect &geometry);

// The field a cell shows ("M2L3O2", "M2Bacharach3").
QString field(int row, int column);
// Selects the cell and gives the table the focus.
void focusCell(QTableWidget *grid, int row, int column);

}
