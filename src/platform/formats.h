#pragma once
// Dates "dd/mm/yyyy" and the decimal comma for the whole process, set once
// before the first screen is made.
namespace Formats {
void apply();
}
