/*
 * Validates Italian VAT numbers, tax codes and card numbers by their check characters, names the
 * VAT office from a VAT number, and computes the IBAN remainder for callers to compare. The
 * functions keep no state. tipoCarta, nomeCarta and verificaCarta build on one another, the last
 * combining the Luhn result with the network name.
 */
#include "checks.h"

#include "platform/text.h"

#include <QList>
#include <array>

namespace Checks {

namespace {

// MasterCard's 2-series (2221 to 2720, issued since 2017) counts as MasterCard.
bool masterCardTwoSeries(const QList<int> &digits) {
    if (digits.size() < 4)
        return false;
    const int firstFour = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    return firstFour >= 2221 && firstFour <= 2720;
}

constexpr int kMasterCard = 3;

}

bool partitaIvaValida(const QString &number) {
    if (number.size() != 11)
        return false;
    for (QChar c : number)
        if (c < u'0' || c > u'9')
            return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const int d = number[i].unicode() - '0';
        // Digits at odd 0-based places are doubled and their two digits summed. Example:
        // 12345678903 sums its first ten to 47, so the check digit is (10 - 7) % 10 = 3 and the
        // number is valid.
        sum += (i % 2 == 0) ? d : (2 * d) / 10 + (2 * d) % 10;
    }
    return number[10].unicode() - '0' == (10 - sum % 10) % 10;
}

QString ufficioIva(const QString &number) {
    static const char *const offices[] = {
        "Torino", "Vercelli", "Novara", "Cuneo", "Asti", "Alessandria", "Aosta", "Imperia",
        "Savona", "Genova 1", "La Spezia", "Varese", "Como", "Sondrio", "Milano 1", "Bergamo",
        "Brescia 1", "Pavia", "Cremona", "Mantova", "Bolzano", "Trento", "Verona", "Vicenza",
        "Belluno", "Treviso", "Venezia", "Padova", "Rovigo", "Udine", "Gorizia", "Trieste",
        "Piacenza", "Parma", "Reggio Emilia", "Modena", "Bologna 1", "Ferrara", "Ravenna",
        "Forl\xC3\xAC", "Pesaro", "Ancona", "Macerata", "Ascoli Piceno", "Massa Carrara", "Lucca",
        "Pistoia", "Firenze 1", "Livorno", "Pisa", "Arezzo", "Siena", "Grosseto", "Perugia",
        "Terni", "Viterbo", "Rieti", "Roma 1", "Latina", "Frosinone", "Caserta", "Benevento",
        "Napoli 1", "Avellino", "Salerno", "Aquila", "Teramo", "Pescara", "Chieti", "Campobasso",
        "Foggia", "Bari", "Taranto", "Brindisi", "Lecce", "Potenza", "Matera", "Cosenza",
        "Catanzaro", "Reggio Calabria", "Trapani", "Palermo", "Messina", "Agrigento",
        "Caltanissetta", "Enna", "Catania", "Ragusa", "Siracusa", "Sassari", "Nuoro", "Cagliari",
        "Pordenone", "Isernia", "Oristano", "Monza (Milano 2)", "Prato (Firenze 2)", "Brescia 2",
        "Chiavari (Genova 2)", "Roma 2", "Bologna 2", "Napoli 2"};
    static_assert(sizeof(offices) / sizeof(offices[0]) == 102);
    bool ok = false;
    // The office is the eighth to tenth characters. Example: "015" gives "Milano 1", and "120" and
    // "121" become 101 and 102, the last two entries.
    int code = number.mid(7, 3).toInt(&ok);
    if (!ok || number.mid(7, 3).size() != 3)
        return {};
    if (code == 120 || code == 121)
        code -= 19;
    if (code < 1 || code > 102)
        return {};
    return QString::fromUtf8(offices[code - 1]);
}

bool codiceFiscaleValido(const QString &code) {
    // Values for "0".."Z"; the seven signs between "9" and "A" are 0.
    static constexpr std::array<int, 43> odd = {
        1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 0, 0, 0, 0, 0, 0, 0, 1, 0, 5, 7, 9, 13,
        15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    static constexpr std::array<int, 43> even = {
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5,
        6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    if (code.size() != 16)
        return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        // The tables are indexed from "0" and their 43 entries reach "Z", so lower-case letters
        // fall outside and the code is rejected.
        const int index = code[i].unicode() - '0';
        if (index < 0 || index >= 43)
            return false; // outside the tables: never looked up
        sum += (i % 2 == 0) ? odd[size_t(index)] : even[size_t(index)];
    }
    // Example: a sum of 29 leaves 3, so the last character must be "D".
    return code[15] == QChar(u'A' + sum % 26);
}

int ibanResto(const QString &iban) {
    QString text = iban;
    text.remove(u' ');
    // ASCII only: a full upper-casing would turn "ß" into "SS" and lengthen the text
    text = Text::asciiUpper(text);
    // Only a leading "IBAN" is a label; the same letters inside the account are part of it
    if (text.startsWith(QLatin1String("IBAN")))
        text.remove(0, 4);
    // The first four characters, country and check digits, move to the end before letters become
    // numbers, A = 10 to Z = 35.
    text = text.mid(4) + text.left(4);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        text.replace(QChar(letter), QString::number(letter - 'A' + 10));

    QString r;
    int used = 0;
    int remainder = 0;
    // The number is too long for any integer, so it is reduced nine digits at a time with the
    // remainder carried in front. Example: "1234567890" first gives 123456789 % 97 = 39, then
    // "390" % 97 = 2.
    while (used < text.size()) {
        const int take = 9 - int(r.size());
        r += text.mid(used, take);
        used += take;
        bool ok = false;
        const qlonglong value = r.toLongLong(&ok);
        bool digitsOnly = ok;
        for (QChar c : r)
            digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
        if (!digitsOnly)
            return 0;
        remainder = int(value % 97);
        r = QString::number(remainder);
    }
    return remainder;
}

int tipoCarta(const QString &number) {
    QList<int> digits;
    for (QChar c : number.left(20))
        if (c >= u'0' && c <= u'9')
            digits << c.unicode() - '0';
    if (digits.isEmpty())
        return 0;
    const int n = int(digits.size());
    int sum = 0;
    bool doubled = true;
    // Starting left of the last digit, every other digit is doubled, and 9 is taken off results
    // above 9.
    for (int i = n - 2; i >= 0; --i, doubled = !doubled) {
        int d = digits[i];
        if (doubled) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    const int check = (10 - sum % 10) % 10;
    if (digits[n - 1] != check)
        return 0;
    // Example: 4111111111111111 sums to 29, so its check digit is 1 and the result is 4 - 2 = 2,
    // Visa. Other first digits can give values outside 1 to 4.
    return masterCardTwoSeries(digits) ? kMasterCard : digits[0] - 2;
}

QString nomeCarta(int kind, const QString &number) {
    switch (kind) {
    case 1: {
        // Kind 1 is split by the first two characters of the number; any other prefix names
        // nothing.
        const QString two = number.left(2);
        if (two == QLatin1String("30") || two == QLatin1String("36") || two == QLatin1String("38"))
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (two == QLatin1String("34") || two == QLatin1String("37"))
            return QStringLiteral("American Express");
        if (two == QLatin1String("31") || two == QLatin1String("33") || two == QLatin1String("35"))
            return QStringLiteral("JCB");
        return {};
    }
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return {};
    }
}

CardVerdict verificaCarta(const QString &number) {
    const int kind = tipoCarta(number);
    CardVerdict verdict;
    if (kind >= 1 && kind <= 4)
        verdict.kindName = nomeCarta(kind, number);
    // True only for a number that passes the check as kind 1 with a prefix nomeCarta does not
    // name.
    verdict.validWithoutKind = kind == 1 && verdict.kindName.isEmpty();
    return verdict;
}

}
