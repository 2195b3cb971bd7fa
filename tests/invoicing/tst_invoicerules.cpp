/*
 * Checks the invoice arithmetic and the validation that must pass before a file is written.
 * totals() runs each fixture invoice through Invoicing::totals and compares the line amounts, the
 * VAT summary by rate and Natura, the stamp duty, the rounding and the grand total, then the sums
 * that must hold between them. check() applies one change to a valid invoice and firm. It expects
 * Invoicing::check to name the control, grid row and message, and expects create() to fail with
 * that same message while the program folder stays empty.
 */
#include "support/testsupport.h"

#include "invoicefixture.h"
#include "invoicing/invoicerules.h"

#include <QDir>
#include <QTest>
#include <functional>

using namespace Invoicing;
using namespace InvoiceFixture;

using Change = std::function<void(Invoice &, FirmData::Firm &)>;
// These declarations let QTest store the change function and the Invoice in data columns and let
// QFETCH read them back.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Invoicing::Invoice)

namespace {
// "rate natura taxable vat" of each block of the VAT summary.
QStringList summary(const Totals &t) {
    QStringList s;
    // The rate prints as stored, 2200 for 22 %, and the Natura is followed by a space only when
    // there is one. This gives texts such as "2200 9100 2002" or "0 N2.2 15000 0".
    for (const RateSummary &r : t.summary)
        s.append(QStringLiteral("%1 %2%3 %4").arg(r.rate).arg(r.natura.isEmpty() ? QString() : r.natura + u' ')
                     .arg(r.taxableCents).arg(r.vatCents));
    return s;
}
QStringList lines(const Totals &t) {
    QStringList s;
    // The unit price prints as Totals holds it, so its decimal places are part of what is
    // compared, eight of them in one row.
    for (const LineAmounts &l : t.lines)
        s.append(QStringLiteral("%1x%2=%3").arg(l.quantityMillis).arg(l.unitPrice).arg(l.totalCents));
    return s;
}
}

class TestInvoiceRules : public QObject {
    Q_OBJECT
private slots:
    void totals_data() {
        QTest::addColumn<Invoice>("invoice");
        QTest::addColumn<bool>("flatRate");
        QTest::addColumn<QStringList>("lines");   // quantity in thousandths x net unit price = net total in cents
        QTest::addColumn<QStringList>("summary"); // rate natura taxable vat
        QTest::addColumn<qint64>("stamp");
        QTest::addColumn<qint64>("rounding");
        QTest::addColumn<qint64>("total");

        // The unchanged fixture gives one gross line of 122,00 at 10 %. 12200 / 1,10 = 11090,9
        // rounds to 11091 net cents, and 10 % of that, 1109,1, rounds to 1109. 11091 + 1109 gives
        // back 12200 with no rounding.
        QTest::newRow("122,00 with VAT at 10 %") << invoice() << false << QStringList{"1000x110.91=11091"}
                                                 << QStringList{"1000 11091 1109"} << qint64(0) << qint64(0) << qint64(12200);
        // With net prices, 1,5 x 40 = 6000 cents and 2 x 15,50 = 3100 cents. 22 % of 9100 is 2002,
        // for a total of 11102. The line with no description, quantity or price yields no
        // LineAmounts.
        Invoice net = invoice();
        net.pricesIncludeVat = false;
        net.lines = {line("Manodopera (ore)", "1,5", "40", "22"), line("Valvola", "2", "15,50", "22"), line("", "", "", "22")};
        QTest::newRow("net at 22 %, a blank line") << net << false << QStringList{"1500x40.00=6000", "2000x15.50=3100"}
                                                   << QStringList{"2200 9100 2002"} << qint64(0) << qint64(0) << qint64(11102);
        // Gross 7 x 14,29 = 100,03, and 10003 / 1,22 = 8199,18 rounds to 8199. The unit price is
        // 8199 / 7 cents carried to eight places, so quantity times price remakes the line total.
        // 22 % of 8199 is 1803,78, rounded to 1804, and 8199 + 1804 = 10003.
        Invoice eighths = invoice();
        eighths.lines = {line("Raccordi", "7", "14,29", "22")};
        QTest::newRow("a net price of eight places") << eighths << false << QStringList{"7000x11.71285714=8199"}
                                                     << QStringList{"2200 8199 1804"} << qint64(0) << qint64(0) << qint64(10003);
        // A line with no quantity counts as 1000 thousandths. 61 gross at 22 % and 55 gross at 10
        // % each come to 50,00 net, and the summary keeps one block per rate.
        Invoice two = invoice();
        two.lines = {line("Manutenzione", "", "61", "22"), line("Controllo fumi", "", "61", "22"),
                     line("Pulizia bruciatore", "", "55", "10")};
        QTest::newRow("two rates with VAT, spread over the lines")
            << two << false << QStringList{"1000x50.00=5000", "1000x50.00=5000", "1000x50.00=5000"}
            << QStringList{"2200 10000 2200", "1000 5000 500"} << qint64(0) << qint64(0) << qint64(17700);
        // 1105 / 1,10 = 1004,55 rounds to 1005, whose 10 % VAT of 100,5 rounds to 101, making
        // 1106. A net of 1004 gives only 1104, so no net amount reaches 1105, and a roundingCents
        // of -1 restores the gross.
        Invoice odd = invoice();
        odd.lines = {line("Guarnizione", "", "11,05", "10")};
        QTest::newRow("a gross no taxable amount gives") << odd << false << QStringList{"1000x10.05=1005"}
                                                         << QStringList{"1000 1005 101"} << qint64(0) << qint64(-1)
                                                         << qint64(1105);
        // For the flat-rate firm above 77,47, the 2,00 stamp duty becomes a line of its own with
        // its own summary block. It is counted in both the taxable amount and the total.
        Invoice flat = invoice();
        flat.lines = {line("Manutenzione caldaia", "", "150", "0", "N2.2")};
        QTest::newRow("flat rate over 77,47: the stamp duty is charged")
            << flat << true << QStringList{"1000x150.00=15000", "1000x2.00=200"}
            << QStringList{"0 N2.2 15000 0", "0 N1 200 0"} << qint64(200) << qint64(0) << qint64(15200);
        // The stamp is charged only above the threshold, so exactly 77,47 gets none.
        Invoice threshold = invoice();
        threshold.lines = {line("Controllo", "", "77,47", "0", "N2.2")};
        QTest::newRow("77,47 exactly: no stamp") << threshold << true << QStringList{"1000x77.47=7747"}
                                                 << QStringList{"0 N2.2 7747 0"} << qint64(0) << qint64(0) << qint64(7747);
        // With the ordinary firm, a zero-rated N6.3 line of 500,00 gets no stamp line.
        Invoice reverse = invoice();
        reverse.lines = {line("Posa impianto in subappalto", "", "500", "0", "N6.3")};
        QTest::newRow("reverse charge owes no stamp") << reverse << false << QStringList{"1000x500.00=50000"}
                                                      << QStringList{"0 N6.3 50000 0"} << qint64(0) << qint64(0)
                                                      << qint64(50000);
    }
    void totals() {
        QFETCH(Invoice, invoice);
        QFETCH(bool, flatRate);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, summary);
        QFETCH(qint64, stamp);
        QFETCH(qint64, rounding);
        QFETCH(qint64, total);
        // flatRate chooses which fixture firm reckons the invoice. Every row expects totals to
        // return a result.
        const auto t = Invoicing::totals(invoice, flatRate ? flatRateFirm() : firm());
        QVERIFY(t);
        QCOMPARE(::lines(*t), lines);
        QCOMPARE(::summary(*t), summary);
        QCOMPARE(t->stampCents, stamp);
        QCOMPARE(t->roundingCents, rounding);
        QCOMPARE(t->totalCents, total);
        // Two sums must hold for every row. Taxable plus VAT plus rounding equals the total. The
        // line totals, stamp line included, add up to the taxable amount, as in 15000 + 200 =
        // 15200 in the flat-rate row.
        QCOMPARE(t->taxableCents + t->vatCents + t->roundingCents, total);
        qint64 lineSum = 0;
        for (const LineAmounts &l : t->lines)
            lineSum += l.totalCents;
        QCOMPARE(lineSum, t->taxableCents);
    }

    // Each thing the schema or the exchange system would reject is named,
    // with the control to correct, and no file is written.
    void check_data() {
        // A Change edits the fixture invoice or firm in place. The row column is the grid row of
        // the offending line, or -1 when the problem belongs to no line.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("says");
        using I = Invoice &;
        using F = FirmData::Firm &;
        // Each case reads as name, change, control, row and the text the message must contain.
        // That text is decoded as UTF-8 because several expected texts hold accents or guillemets.
        const auto row = [](const char *name, Change c, const char *control, int r, const char *says) {
            QTest::newRow(name) << c << QString::fromLatin1(control) << r << QString::fromUtf8(says);
        };
        row("firm without VAT number", [](I, F f) { f.partitaIva.clear(); }, "txtPartitaIva", -1, "partita IVA della ditta");
        row("firm's VAT number fails its check", [](I, F f) { f.partitaIva = "01234567890"; }, "txtPartitaIva", -1,
            "partita IVA della ditta non è valida");
        row("firm's fiscal code fails its check", [](I, F f) { f.codiceFiscale = "VRDGPP70B15F205A"; }, "txtCodFisc", -1,
            "codice fiscale della ditta");
        row("firm without regime", [](I, F f) { f.regime.clear(); }, "txtRegime", -1, "regime fiscale");
        row("firm's regime withdrawn", [](I, F f) { f.regime = "RF03"; }, "txtRegime", -1, "regime fiscale");
        row("firm without address", [](I, F f) { f.indirizzo = " "; }, "txtIndirizzo", -1, "l'indirizzo della sede");
        row("firm's CAP of four digits", [](I, F f) { f.cap = "1012"; }, "txtCap", -1, "CAP della sede");
        row("firm's province spelt out", [](I, F f) { f.provincia = "Torino"; }, "txtProvincia", -1, "provincia della sede");
        // A rejected character is quoted in the message between guillemets, here the euro sign.
        // The curly apostrophe and the en dash below are reported the same way.
        row("firm's name with a euro sign", [](I, F f) { f.denominazione = "Bianchi \u20AC Figli"; }, "txtDenominazione", -1,
            "«€»");
        row("firm's PEC without domain", [](I, F f) { f.pec = "bianchi@pec"; }, "txtPec", -1, "PEC della ditta");
        row("bank transfer without IBAN", [](I, F f) { f.iban.clear(); }, "txtIban", -1, "IBAN");
        row("IBAN failing its check", [](I, F f) { f.iban = "IT60X0542811101000000123457"; }, "txtIban", -1,
            "IBAN della ditta non è valido");

        row("customer without name", [](I i, F) { i.customer.name.clear(); }, "txtCliente", -1, "nome o la ragione sociale");
        row("customer's name over 80 characters", [](I i, F) { i.customer.name = QString(81, u'a'); }, "txtCliente", -1,
            "80 caratteri");
        row("customer's address with a curly apostrophe", [](I i, F) { i.customer.address = "Via dell\u2019Orto 3"; },
            "txtIndirizzoCli", -1, "«’»");
        // company() replaces the private-person customer so the business VAT-number rules apply.
        // These rows probe length, the check digit and the firm's own number, each pointing at
        // txtPartitaIvaCli.
        row("customer's VAT number of ten digits", [](I i, F) { i.customer = company(); i.customer.vatNumber = "1234567890"; },
            "txtPartitaIvaCli", -1, "11 cifre");
        row("customer's VAT number fails its check",
            [](I i, F) { i.customer = company(); i.customer.vatNumber = "12345678901"; }, "txtPartitaIvaCli", -1,
            "partita IVA del cliente non è valida");
        row("the firm's own VAT number", [](I i, F) { i.customer = company(); i.customer.vatNumber = "IT01234567897"; },
            "txtPartitaIvaCli", -1, "quella della ditta stessa");
        row("fiscal code of 15 characters", [](I i, F) { i.customer.fiscalCode = "RSSMRA80A01H501"; }, "txtCodFiscCli", -1,
            "16 caratteri");
        row("fiscal code failing its check", [](I i, F) { i.customer.fiscalCode = "RSSMRA80A01H501A"; }, "txtCodFiscCli", -1,
            "carattere di controllo");
        row("neither fiscal code nor VAT number", [](I i, F) { i.customer.fiscalCode.clear(); }, "txtCodFiscCli", -1,
            "codice fiscale o la partita IVA");
        // A company whose fiscal code is eleven digits still needs a VAT number.
        row("company without VAT number",
            [](I i, F) {
                i.customer = company();
                i.customer.vatNumber.clear();
                i.customer.fiscalCode = "12345678903";
            },
            "txtPartitaIvaCli", -1, "impresa");
        row("recipient code of 6 characters", [](I i, F) { i.customer = company(); i.customer.recipientCode = "M5UXCR"; },
            "txtCodiceDestinatario", -1, "7 caratteri");
        // With neither code nor PEC, the company's recipient code comes out empty and is reported
        // as lacking its seven characters.
        row("company with neither code nor PEC", [](I i, F) { i.customer = company(); i.customer.recipientCode.clear(); },
            "txtCodiceDestinatario", -1, "7 caratteri");
        // A private person who gives a code of their own is told to use seven zeros.
        row("private person with a recipient code", [](I i, F) { i.customer.recipientCode = "M5UXCR1"; },
            "txtCodiceDestinatario", -1, "0000000");
        row("PEC without @",
            [](I i, F) {
                i.customer = company();
                i.customer.recipientCode.clear();
                i.customer.pec = "amministrazione.pec.it";
            },
            "txtPecCli", -1, "PEC del cliente");
        row("customer's CAP of four digits", [](I i, F) { i.customer.cap = "1013"; }, "txtCapCli", -1, "5 cifre");
        row("customer's CAP with a letter", [](I i, F) { i.customer.cap = "10l38"; }, "txtCapCli", -1, "5 cifre");
        row("customer's province spelt out", [](I i, F) { i.customer.provincia = "Torino"; }, "txtProvinciaCli", -1,
            "2 lettere");
        row("customer's province missing", [](I i, F) { i.customer.provincia.clear(); }, "txtProvinciaCli", -1, "2 lettere");

        row("no number", [](I i, F) { i.number = " "; }, "txtNumero", -1, "numero della fattura");
        row("number of 21 characters", [](I i, F) { i.number = "2026/000000000000001A"; }, "txtNumero", -1, "20 caratteri");
        row("number with an accented letter", [](I i, F) { i.number = "1/\u00E8"; }, "txtNumero", -1, "senza accento");
        row("number without digits", [](I i, F) { i.number = "A/B"; }, "txtNumero", -1, "almeno una cifra");
        row("no date", [](I i, F) { i.date = QDate(); }, "txtData", -1, "data della fattura");
        row("a date after today", [](I i, F) { i.date = QDate(2026, 3, 15); }, "txtData", -1, "successiva a oggi");

        // A list holding only a blank line counts as having no line at all.
        row("no line", [](I i, F) { i.lines = {line("", "", "", "22")}; }, "grdRighe", -1, "almeno una riga");
        // Line problems point at grdRighe with a zero-based row, while the message counts from 1,
        // so row 0 is "riga 1".
        row("a line without description", [](I i, F) { i.lines[0].description.clear(); }, "grdRighe", 0, "descrizione della riga 1");
        row("a description over 1000 characters", [](I i, F) { i.lines[0].description = QString(1001, u'x'); }, "grdRighe", 0,
            "1000 caratteri");
        row("a description with a dash", [](I i, F) { i.lines[0].description = "Caldaia \u2013 pulizia"; }, "grdRighe", 0,
            "descrizione della riga 1 contiene il carattere «–»");
        row("a quantity that is no number", [](I i, F) { i.lines[0].quantity = "due"; }, "grdRighe", 0, "quantità della riga 1");
        row("a quantity of nothing", [](I i, F) { i.lines[0].quantity = "0"; }, "grdRighe", 0, "quantità della riga 1");
        row("a quantity of four places", [](I i, F) { i.lines[0].quantity = "1,2345"; }, "grdRighe", 0, "tre decimali");
        row("a price that is no amount", [](I i, F) { i.lines[0].unitPrice = "12,5,0"; }, "grdRighe", 0, "prezzo della riga 1");
        row("a price below zero", [](I i, F) { i.lines[0].unitPrice = "-10"; }, "grdRighe", 0, "prezzo della riga 1");
        row("an unknown rate", [](I i, F) { i.lines[0].vatRate = "21"; }, "grdRighe", 0, "aliquota IVA della riga 1");
        // The blank first line still takes grid row 0, so the zero-rated line without Natura is
        // row 1 and "riga 2".
        row("0 % without Natura, after a blank line",
            [](I i, F) { i.lines = {line("", "", "", "22"), line("Controllo", "", "122", "0")}; }, "grdRighe", 1,
            "riga 2 ha aliquota 0");
        row("a Natura on 10 %", [](I i, F) { i.lines[0].natura = "N2.2"; }, "grdRighe", 0, "solo nelle righe con aliquota 0");
        row("a withdrawn Natura",
            [](I i, F) {
                i.lines[0].vatRate = "0";
                i.lines[0].natura = "N2";
            },
            "grdRighe", 0, "«N2»");
        // The flat-rate firm's regime rejects the fixture's line that carries VAT.
        row("VAT in the flat-rate regime", [](I, F f) { f = flatRateFirm(); }, "grdRighe", 0, "RF19");
        // Read as net, the fixture's 122,00 line at 10 % totals 134,20, which no longer matches
        // the work sheet's 122,00. This is a problem of the whole invoice, so the row is -1.
        row("lines that do not make the sheet's total", [](I i, F) { i.pricesIncludeVat = false; }, "grdRighe", -1,
            "totale delle righe (134,20 euro) non corrisponde al totale della scheda di lavoro (122,00 euro)");
    }
    void check() {
        QFETCH(Change, change);
        QFETCH(QString, control);
        QFETCH(int, row);
        QFETCH(QString, says);
        ProgramFolderFixture folder;
        Invoice i = invoice();
        FirmData::Firm f = firm();
        // The unchanged fixture must pass, so any failure after the change comes from that change
        // alone.
        QVERIFY(!Invoicing::check(i, f));
        change(i, f);
        const auto problem = Invoicing::check(i, f);
        QVERIFY(problem);
        QCOMPARE(problem->control, control);
        QCOMPARE(problem->row, row);
        QVERIFY2(problem->message.contains(says), qPrintable(problem->message));
        // create() must refuse with the very same message and no path. The fixture's folder must
        // stay empty, hidden entries included.
        const Outcome out = create(i, f);
        QCOMPARE(out.error, problem->message);
        QVERIFY(out.path.isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

ORDIVO_TEST(TestInvoiceRules)
#include "tst_invoicerules.moc"
