/*
 * Checks the two Parties rules that shape the customer part of the invoice. The first splits a
 * private person's single name text into name and surname, using the fiscal code. The second picks
 * which recipient code and PEC are written for each kind of customer. Each test flattens its
 * result into one "a|b" string, so a row states the whole outcome in one column.
 */
#include "support/testsupport.h"

#include "invoicefixture.h"
#include "invoicing/invoiceparties.h"

#include <QTest>

using namespace Invoicing;

class TestInvoiceParties : public QObject {
    Q_OBJECT
private slots:
    // A private person's one name text is parted as the fiscal code encodes
    // surname and name; when no parting fits, the file keeps the whole text.
    void personName_data() {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("fiscalCode");
        QTest::addColumn<QString>("parted"); // name|surname, empty: not parted
        QTest::newRow("surname first") << "Rossi Mario" << "RSSMRA80A01H501U" << "Mario|Rossi";
        QTest::newRow("name first") << "Mario Rossi" << "RSSMRA80A01H501U" << "Mario|Rossi";
        QTest::newRow("a surname of two words") << "De Luca Mario" << "DLCMRA75C12L219K" << "Mario|De Luca";
        QTest::newRow("two names, an apostrophe") << "D'Angelo Anna Maria" << "DNGNMR60D45L219E"
                                                  << "Anna Maria|D'Angelo";
        QTest::newRow("an accented name") << "Esposito Nicol\u00F2" << "SPSNCL90A01F839I" << "Nicol\u00F2|Esposito";
        // Words that do not match the code are left whole rather than split by guess. So are a
        // single word and a code of eleven digits.
        QTest::newRow("someone else's code") << "Bianchi Laura" << "RSSMRA80A01H501U" << "";
        QTest::newRow("one word") << "Rossi" << "RSSMRA80A01H501U" << "";
        QTest::newRow("a company's code") << "Condominio Aurora" << "12345678903" << "";
    }
    void personName() {
        QFETCH(QString, fullName);
        QFETCH(QString, fiscalCode);
        QFETCH(QString, parted);
        const auto n = Parties::personName(fullName, fiscalCode);
        // A null result from personName means no split was found and compares as the empty string.
        // The first two rows show that word order in the text does not change the split.
        QCOMPARE(n ? n->name + u'|' + n->surname : QString(), parted);
    }

    void recipientCode_data() {
        QTest::addColumn<bool>("company");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pec");
        QTest::addColumn<QString>("nation");
        QTest::addColumn<QString>("written"); // CodiceDestinatario|PECDestinatario
        // A private person always gets seven zeros, and keeps a PEC when one is given.
        QTest::newRow("private person") << false << "" << "" << "IT" << "0000000|";
        QTest::newRow("private person with a PEC") << false << "" << "rossi@pec.it" << "IT" << "0000000|rossi@pec.it";
        // A company's code is trimmed and upper-cased. When a code is present, any PEC is left
        // out.
        QTest::newRow("company's code in small letters") << true << " m5uxcr1 " << "" << "IT" << "M5UXCR1|";
        QTest::newRow("company's PEC, no code") << true << "" << "amm@pec.it" << "IT" << "0000000|amm@pec.it";
        QTest::newRow("a code wins over a PEC") << true << "M5UXCR1" << "amm@pec.it" << "IT" << "M5UXCR1|";
        QTest::newRow("company abroad") << true << "" << "" << "DE" << "XXXXXXX|";
        // An Italian company with neither code nor PEC gets both fields empty, which the invoice
        // rules test expects check() to reject.
        QTest::newRow("company without either") << true << "" << "" << "IT" << "|";
    }
    void recipientCode() {
        QFETCH(bool, company);
        QFETCH(QString, code);
        QFETCH(QString, pec);
        QFETCH(QString, nation);
        QFETCH(QString, written);
        Customer c;
        c.company = company;
        c.recipientCode = code;
        c.pec = pec;
        c.nazione = nation;
        QCOMPARE(Parties::recipientCode(c) + u'|' + Parties::recipientPec(c), written);
    }
};

ORDIVO_TEST(TestInvoiceParties)
#include "tst_invoiceparties.moc"
