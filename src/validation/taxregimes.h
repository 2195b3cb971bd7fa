#pragma once
// The tax regimes an electronic invoice names, each item beginning with its
// official code ("RF01 Ordinario"), as the firm's data screen proposes them.
#include <QString>
#include <QStringList>

namespace TaxRegimes {

const QStringList &items();
// The item of the code a stored value begins with ("RF19", "rf19 ...");
// a value of no known code is given back trimmed, as the user typed it.
QString itemFor(const QString &stored);

}
