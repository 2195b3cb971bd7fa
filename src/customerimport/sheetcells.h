#pragma once
// How a spreadsheet cell reads as text: numbers that are codes keep every
// digit, dates come out as dd/mm/yyyy. No widgets here.
#include <QDate>
#include <QString>
#include <string_view>

namespace SheetCells {

// True for a number format that shows a date: one of the spreadsheet's
// built-in date formats, or a code with days or years outside quotes and
// brackets ("dd/mm/yyyy", "[$-410]d mmm yy").
bool isDateFormat(std::size_t builtInId, std::string_view code);

// The serial number of a date cell, counted from `origin` (30/12/1899 for
// the 1900 system, 01/01/1904 for the other).
QDate dateOf(double serial, const QDate &origin);

// A whole number written out in full (never in exponent form), padded with
// zeros to the width of a code like "00000"; otherwise with a decimal comma.
QString numberText(double value, std::string_view code = {});

}
