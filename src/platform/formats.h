#pragma once
// Dates "dd/mm/yyyy", the decimal comma and Qt's own texts (print and file
// dialogs, standard buttons) in Italian, for the whole process, set once
// before the first screen is made.
namespace Formats {
void apply();
}
