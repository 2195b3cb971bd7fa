#pragma once
// unins000.dll: an INI file holding the scrambled access password.
#include <QString>

namespace PasswordStore {

inline const QString fileName = QStringLiteral("unins000.dll");
inline const QString section = QStringLiteral("Accesso");
inline const QString key = QStringLiteral("Valore");
inline const QString initialPassword = QStringLiteral("benvenutissimo");

// What the user typed as the program compares it: a-z upper-cased, trimmed.
QString canonical(const QString &typed);

// The stored password, unscrambled and trimmed; empty when the store, its
// section or key is missing. Throws Failure when the value is not hexadecimal.
QString stored();
// Scrambles the canonical form of `password` into the store. Throws Failure.
void store(const QString &password);

// Only characters up to code 255 survive the routine.
bool representable(const QString &password);

}
