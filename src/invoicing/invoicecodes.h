#pragma once
// The official codes an invoice uses: VAT rates, the "Natura" of the lines
// without VAT, the payment modes, and the virtual stamp duty.
#include "invoice.h"

#include <QStringList>
#include <optional>

namespace Invoicing::Codes {

// The Italian VAT rates, in hundredths of a percent (22 % is 2200), highest first.
const std::vector<int> &rates();
// "22", "22,00", "22%" read as 2200; nothing for a rate not in the list.
std::optional<int> rate(const QString &text);
// "22.00", as the file writes a rate.
QString rateText(int rate);

struct Natura {
    const char *code;        // "N2.2"
    const char *description; // for the dialog's list
    const char *reference;   // the law, written in the VAT summary
    bool stampDuty;          // its amounts count towards the stamp duty's threshold
};
// The codes in force (N2, N3 and N6 alone were withdrawn in 2021).
const std::vector<Natura> &naturas();
const Natura *natura(const QString &code); // nothing for an unknown code
// "N2.2 Non soggette - altri casi"..., as the dialog lists them.
QStringList naturaItems();
// The law a line of that Natura falls under; the flat-rate and minimum
// regimes name their own for N2.2.
QString reference(const QString &naturaCode, const QString &regimeCode);

// The regime's code ("RF19") of the firm's stored regime; empty when none is known.
QString regimeCode(const QString &stored);
// The regimes that charge no VAT at all: every line goes at 0 % with a Natura.
bool chargesNoVat(const QString &regimeCode);

QString paymentCode(Payment payment); // MP05, MP01, MP08
inline const QString paymentTerms = QStringLiteral("TP02");

// The virtual stamp duty of 2,00 euro, due when the amounts without VAT exceed 77,47 euro.
constexpr qint64 stampThresholdCents = 7747;
constexpr qint64 stampCents = 200;
inline const QString stampDescription = QStringLiteral("Imposta di bollo");
inline const QString stampNatura = QStringLiteral("N1");

// The recipient code of a private person and of an invoice sent to a PEC.
inline const QString noRecipientCode = QStringLiteral("0000000");
// The recipient code of a customer abroad.
inline const QString abroadRecipientCode = QStringLiteral("XXXXXXX");

}
