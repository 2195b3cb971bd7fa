/*
 * Runs data-driven checks of the Checks functions for VAT numbers, fiscal codes, IBANs and card
 * numbers, each row feeding a string and the expected verdict. The VAT and card rows also test a
 * second answer: the office named by a valid VAT number, and the card's kind and name.
 */
#include "support/testsupport.h"

#include "validation/checks.h"

#include <QTest>

class TestChecks : public QObject {
    Q_OBJECT
private slots:
    void partitaIva_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("office");
        // As the row names show, the office comes from the three digits before the check digit:
        // 015 here gives Milano 1, 120 gives Bologna 2, and 000 or 110 give an empty name.
        QTest::newRow("valid Milano") << "12345670157" << true << "Milano 1";
        QTest::newRow("check digit wrong") << "12345670158" << false << "";
        QTest::newRow("Bologna 2 by 120") << "00000001206" << true << "Bologna 2";
        QTest::newRow("office 000") << "00000000000" << true << "";
        QTest::newRow("office 110") << "00000001107" << true << "";
        QTest::newRow("office 040") << "00000000406" << true << "Forl\u00EC";
        QTest::newRow("letter inside") << "1234567A157" << false << "";
        QTest::newRow("ten digits") << "1234567015" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    void partitaIva() {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QFETCH(QString, office);
        QCOMPARE(Checks::partitaIvaValida(number), valid);
        // The office is compared only for valid numbers, so the empty office column of the invalid
        // rows is never used.
        if (valid)
            QCOMPARE(Checks::ufficioIva(number), office);
    }

    void codiceFiscale_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << "RSSMRA85T10A562S" << true;
        QTest::newRow("wrong control") << "RSSMRA85T10A562T" << false;
        // Fifteen zeros are accepted with a matching control letter, so the layout of letters and
        // digits is not checked, only the control character.
        QTest::newRow("digits body, sum matches") << "000000000000000I" << true;
        QTest::newRow("lower case not folded here") << "rssmra85t10a562s" << false;
        QTest::newRow("blank inside") << "RSSMRA85 10A562S" << false;
        QTest::newRow("accented letter") << "RSSMR\u00C085T10A562S" << false;
        // ':' sits between '9' and 'A' in ASCII, so a range check from '0' to 'Z' would let it
        // through.
        QTest::newRow("sign between 9 and A") << "RSSMRA85T10A56:S" << false;
        QTest::newRow("15 characters") << "RSSMRA85T10A562" << false;
        QTest::newRow("17 characters") << "RSSMRA85T10A562SS" << false;
        // Together these use every digit and letter in odd and in even positions, each
        // once in some code, so swapping or altering any value of either table fails
        // at least one. Their control letters were computed from the published tables.
        static const char *const everyCharacter[] = {
            "VFYRAJ98H22H594B",
            "QPUSEK91T48C239I",
            "KVINFO78S11E975J",
            "FXBJAV46P24C984G",
            "XEVAWW65T45Z753G",
            "NTKDXK26A19B536P",
            "PQMOVI88L53L116J",
            "EYRCDF55D09I897Y",
            "OKUZCM94R41L678M",
            "OYIPGA27R25B811K",
            "SUHXZO31M21B032R",
            "DGJWZD11M15H796H",
        };
        // Each code serves as its own row name.
        for (const char *valid : everyCharacter)
            QTest::newRow(valid) << QString::fromLatin1(valid) << true;
    }
    void codiceFiscale() {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(Checks::codiceFiscaleValido(code), valid);
    }

    void iban_data() {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << "IT60X0542811101000000123456" << true;
        QTest::newRow("lower case") << "it60x0542811101000000123456" << true;
        QTest::newRow("with blanks") << "IT60 X054 2811 1010 0000 0123 456" << true;
        // A leading "IBAN" is dropped before the check, while the rows below show that the same
        // four letters inside the account are kept and checked with the rest.
        QTest::newRow("IBAN prefix") << "IBANIT60X0542811101000000123456" << true;
        QTest::newRow("one digit changed") << "IT60X0542811101000000123457" << false;
        QTest::newRow("full stop") << "IT60X05428111010000.0123456" << false;
        QTest::newRow("other country") << "DE89370400440532013000" << true;
        QTest::newRow("IBAN inside the account") << "IT69K8864050480608592IBAN85" << true;
        QTest::newRow("IBAN inside, digit changed") << "IT69K8864050480608592IBAN86" << false;
        QTest::newRow("IBAN + 23 characters") << "IBANGI75NWBK000000007099453" << true;
        // "\u00DF" upper-cased to "SS" would make this the valid IT41X0542811101000000123SS56
        QTest::newRow("sharp s is no SS") << QStringLiteral("IT41X0542811101000000123\u00DF56") << false;
    }
    void iban() {
        QFETCH(QString, iban);
        QFETCH(bool, valid);
        QCOMPARE(Checks::ibanValido(iban), valid);
    }

    void carta_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // Where a number is paired with one that differs only in its last digit, the changed one
        // gives kind 0 and no name.
        QTest::newRow("visa") << "4111111111111111" << 2 << "Visa";
        QTest::newRow("visa wrong") << "4111111111111112" << 0 << "";
        QTest::newRow("amex") << "378282246310005" << 1 << "American Express";
        QTest::newRow("mastercard") << "5555555555554444" << 3 << "MasterCard";
        QTest::newRow("discover") << "6011111111111117" << 4 << "Discover";
        QTest::newRow("diners") << "30569309025904" << 1 << "Diner's Club / Carte Blanche";
        QTest::newRow("starts with 7") << "7111111111111114" << 5 << "";
        QTest::newRow("mastercard 2720") << "2720077672816389" << 3 << "MasterCard";
        QTest::newRow("mastercard 2221") << "2221000000000009" << 3 << "MasterCard";
        QTest::newRow("mastercard 2720 wrong") << "2720077672816388" << 0 << "";
        // These three rows test the range 2221 to 2720 with numbers just outside it, and every one
        // gives kind 0.
        QTest::newRow("starts with 2, not 2221-2720") << "2000000000000006" << 0 << "";
        QTest::newRow("just below 2221") << "2220000000000000" << 0 << "";
        QTest::newRow("just above 2720") << "2721000000000004" << 0 << "";
        // "0" gives its own kind, -2, which differs from the 0 of an unknown or failed number.
        QTest::newRow("single zero") << "0" << -2 << "";
        QTest::newRow("no digits") << "abc" << 0 << "";
        // only the first 20 characters count, the 20th being the check digit
        QTest::newRow("longer than 20") << "41111111111111111115" "999" << 2 << "Visa";
        // characters, not digits: blanks and dashes take places in the 20
        QTest::newRow("blanks, digits after the 20th") << "4111 1111 1111 1111 22" << 2 << "Visa";
        QTest::newRow("dashes, digit after the 20th") << "4111-1111-1111-1111-9" << 2 << "Visa";
        // Here the first 20 characters end "1111  11", which cuts the last two digits of the
        // number, so it fails.
        QTest::newRow("double blanks cut the number") << "4111  1111  1111  1111" << 0 << "";
        QTest::newRow("spaced dashes cut the number") << "4111 - 1111 - 1111 - 1111" << 0 << "";
    }
    void carta() {
        QFETCH(QString, number);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QCOMPARE(Checks::tipoCarta(number), kind);
        // The name is asked for with the expected kind, so rows of kind 0 or 5 also require an
        // empty name.
        QCOMPARE(Checks::nomeCarta(kind, number), name);
    }
};

ORDIVO_TEST(TestChecks)
#include "tst_checks.moc"
