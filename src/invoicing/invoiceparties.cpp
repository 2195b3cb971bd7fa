/*
 * Normalises codes the user typed and picks the identifiers the FatturaPA parties need. code() is
 * the base of the others: trimmed, upper-cased, with all whitespace removed. recipientCode() and
 * recipientPec() choose between a typed code, a PEC and the fixed codes from Codes. personName()
 * splits a full name into surname and name by matching the first six letters of a 16-character
 * fiscal code.
 */
#include "invoiceparties.h"

#include "invoicecodes.h"
#include "platform/text.h"

#include <QRegularExpression>

namespace Invoicing::Parties {

QString code(const QString &typed) {
    QString c = Text::asciiUpper(Text::trimmed(typed));
    // Whitespace inside goes too: "AB 12 CD" gives "AB12CD".
    c.remove(QRegularExpression(QStringLiteral("\\s")));
    return c;
}

QString vatNumber(const QString &typed) {
    // Only "IT" followed by exactly 11 digits loses its prefix: "IT12345678901" gives
    // "12345678901"; anything else stays whole.
    static const QRegularExpression withCountry(QStringLiteral("^IT\\d{11}$"));
    const QString c = code(typed);
    return withCountry.match(c).hasMatch() ? c.mid(2) : c;
}

QString nation(const QString &typed) {
    const QString c = code(typed);
    return c.isEmpty() ? QStringLiteral("IT") : c;
}

bool abroad(const Customer &customer) { return nation(customer.nazione) != QLatin1String("IT"); }

QString recipientCode(const Customer &customer) {
    const QString c = code(customer.recipientCode);
    // The cases are tried in order: a private Italian customer with no code, then any customer
    // with a PEC and no code, then a customer abroad with no code. An Italian company with neither
    // code nor PEC gets an empty code.
    if (!customer.company && !abroad(customer) && c.isEmpty())
        return Codes::noRecipientCode;
    if (c.isEmpty() && !Text::trimmed(customer.pec).isEmpty())
        return Codes::noRecipientCode;
    if (c.isEmpty() && abroad(customer))
        return Codes::abroadRecipientCode;
    return c;
}

QString recipientPec(const Customer &customer) {
    // The PEC goes out only with noRecipientCode, so a typed code leaves it out.
    return recipientCode(customer) == Codes::noRecipientCode ? Text::trimmed(customer.pec) : QString();
}

QString fileId(const FirmData::Firm &firm) {
    const QString vat = vatNumber(firm.partitaIva);
    return vat.isEmpty() ? code(firm.codiceFiscale) : vat;
}

// The opposite order to fileId(): the fiscal code first, the VAT number only when it is empty.
QString transmitterId(const FirmData::Firm &firm) {
    const QString fiscal = code(firm.codiceFiscale);
    return fiscal.isEmpty() ? vatNumber(firm.partitaIva) : fiscal;
}

namespace {

// The letters of a name as the fiscal code reads them: capitals without accents.
QString plainLetters(const QString &text) {
    QString out;
    // Decomposition splits an accented letter into its base letter and a mark; the mark is not a
    // letter, so "È" gives "E". Letters outside ASCII that do not decompose are dropped.
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.isLetter() && c.unicode() < 128)
            out += c.toUpper();
    return out;
}

bool isVowel(QChar c) { return QStringLiteral("AEIOU").contains(c); }

QString consonants(const QString &letters) {
    QString out;
    for (const QChar c : letters)
        if (!isVowel(c))
            out += c;
    return out;
}

QString vowels(const QString &letters) {
    QString out;
    for (const QChar c : letters)
        if (isVowel(c))
            out += c;
    return out;
}

QString surnameLetters(const QString &surname) {
    const QString l = plainLetters(surname);
    // Consonants, then vowels, padded with X: "Rossi" gives "RSS", "Fo" gives "FOX".
    return (consonants(l) + vowels(l) + QStringLiteral("XXX")).left(3);
}

// A name of four consonants or more gives its first, third and fourth.
QString nameLetters(const QString &name) {
    const QString l = plainLetters(name);
    const QString c = consonants(l);
    if (c.size() >= 4)
        return QString(c[0]) + c[2] + c[3];
    return (c + vowels(l) + QStringLiteral("XXX")).left(3);
}

}

std::optional<PersonName> personName(const QString &fullName, const QString &fiscalCode) {
    const QString fc = code(fiscalCode);
    const QStringList words = Text::trimmed(fullName).split(QRegularExpression(QStringLiteral("\\s+")),
                                                           Qt::SkipEmptyParts);
    if (fc.size() != 16 || words.size() < 2)
        return std::nullopt;
    const QString wantedSurname = fc.left(3), wantedName = fc.mid(3, 3);
    // Every split point is tried with the surname first, then with the name first, and the first
    // match wins. For "Rossi Mario" and a code starting "RSSMRA", the first try matches.
    for (const bool surnameFirst : {true, false})
        for (int k = 1; k < words.size(); ++k) {
            const QString first = words.mid(0, k).join(u' '), rest = words.mid(k).join(u' ');
            const PersonName n = surnameFirst ? PersonName{rest, first} : PersonName{first, rest};
            if (surnameLetters(n.surname) == wantedSurname && nameLetters(n.name) == wantedName)
                return n;
        }
    // Also reached when no split matches, for example for a name that has been written differently
    // from the code's.
    return std::nullopt;
}

}
