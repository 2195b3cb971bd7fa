/*
 * Renders the courtesy PDF copy of an invoice and reads its text back as a reader of the file gets
 * it, checking what it says, in what order and on how many pages, and checks how an invoice number
 * becomes a PDF file name. Each row builds its invoice and firm from the shared fixtures only when
 * it runs, inside a fresh program folder that init creates and cleanup removes. Setting
 * ORDIVO_SCREENSHOTS keeps a copy of every PDF written, for inspection.
 */
#include "support/testsupport.h"

#include "invoicefixture.h"

#include "invoicing/invoicedocument.h"
#include "report/reportpages.h"

#include <QTest>

namespace {

using Build = std::function<std::pair<Invoicing::Invoice, FirmData::Firm>()>;

// Two lines priced without VAT: 2 × 45,00 = 90,00 at 22 % gives 19,80 and 30,00 at 10 % gives
// 3,00, so the document total is 142,80.
Invoicing::Invoice twoRates() {
    Invoicing::Invoice i = InvoiceFixture::invoice();
    i.number = QStringLiteral("2026/15");
    i.customer = InvoiceFixture::company();
    i.lines = {InvoiceFixture::line("Manodopera", "2", "45,00", "22"),
               InvoiceFixture::line("Valvola di sicurezza", "1", "30,00", "10")};
    i.pricesIncludeVat = false;
    i.payment = Invoicing::Payment::Card;
    i.sheetTotal.clear();
    return i;
}

// A single 0 % line under nature N2.2 for the flat-rate firm; the expected total of 152,00 is this
// 150,00 plus the 2,00 stamp duty.
Invoicing::Invoice flatRate() {
    Invoicing::Invoice i = InvoiceFixture::invoice();
    i.lines = {InvoiceFixture::line("Intervento del 10/03/2026: pulizia bruciatore", "", "150,00", "0", "N2.2")};
    i.sheetTotal = QStringLiteral("150,00");
    return i;
}

}

// Lets a Build function be stored in a test column, so each row's data is made only when readBack
// runs it.
Q_DECLARE_METATYPE(Build)

class TestInvoiceDocument : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> folder;

    // The PDF's text as a reader of the file gets it, and its page count.
    QString written(const Invoicing::Invoice &invoice, const FirmData::Firm &firm, int &pages) {
        const QString path = folder->file(InvoiceDocument::pdfName(invoice.number));
        // Lays out the document, prepares its pages and writes the PDF under the name pdfName
        // gives for the invoice number, with pdfInfo's metadata.
        InvoiceDocument::make(invoice, firm, QImage()).prepare().exportPdf(path, InvoiceDocument::pdfInfo(invoice));
        // The page count comes from the written file's own info, not from the layout.
        pages = pdfInfo(path, QStringLiteral("Pages")).toInt();
        const QString shots = qEnvironmentVariable("ORDIVO_SCREENSHOTS");
        if (!shots.isEmpty())
            QFile::copy(path, shots + QStringLiteral("/copia_%1.pdf").arg(QString::fromUtf8(QTest::currentDataTag()))
                                          .replace(u' ', u'_'));
        return pdfText(path);
    }

private slots:
    // QtTest calls init and cleanup around every data row, so no file from one row reaches the
    // next.
    void init() { folder = std::make_unique<ProgramFolderFixture>(); }
    void cleanup() { folder.reset(); }

    // What the copy says: what it is, the firm, the number, the customer,
    // the lines, the VAT summary, the total and the payment, its parts in
    // reading order; and what it must not say.
    void readBack_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<int>("pageCount");

        // Prices include VAT here: 122,00 at 10 % parts into 110,91 taxable and 11,09 VAT, which
        // the line and the summary must both show.
        QTest::newRow("a private customer at 10 % with VAT included")
            << Build([] { return std::pair(InvoiceFixture::invoice(), InvoiceFixture::firm()); })
            << QStringList{"Termoidraulica Bianchi S.r.l.", "P. IVA IT01234567897", "FATTURA", "n. 1",
                           "del 10/03/2026", "COPIA DI CORTESIA", "privo di valore fiscale",
                           "Sistema di Interscambio", "Regime fiscale: RF01", "Scheda di Lavoro n. 15",
                           "Rossi Mario", "Corso Francia 5", "10138 Torino (TO)", "C.F. RSSMRA80A01H501U",
                           "Intervento del 10/03/2026: manutenzione ordinaria caldaia", "10 % 110,91",
                           "IVA 10 % 110,91 11,09", "TOTALE DOCUMENTO \u20AC 122,00", "TP02",
                           "bonifico bancario (MP05)", "IBAN IT60 X054 2811 1010 0000 0123 456"}
            << QStringList{"Imposta di bollo", "Codice destinatario"} << 1;
        QTest::newRow("a company at two rates, paid by card")
            << Build([] { return std::pair(twoRates(), InvoiceFixture::firm()); })
            << QStringList{"n. 2026/15", "Condominio Impianti S.p.A.", "P. IVA IT12345678903",
                           "Codice destinatario M5UXCR1", "Manodopera 2 45,00 22 % 90,00",
                           "Valvola di sicurezza 1 30,00 10 % 30,00", "IVA 22 % 90,00 19,80",
                           "IVA 10 % 30,00 3,00", "Totale imponibile \u20AC 120,00", "Totale IVA \u20AC 22,80",
                           "TOTALE DOCUMENTO \u20AC 142,80", "carta di pagamento (MP08)"}
            << QStringList{"IBAN"} << 1;
        QTest::newRow("a flat-rate firm with the stamp duty")
            << Build([] { return std::pair(flatRate(), InvoiceFixture::flatRateFirm()); })
            << QStringList{"Verdi Giuseppe", "REA TO 1234567", "PEC verdi.giuseppe@pec.example.it",
                           "Regime fiscale: RF19", "pulizia bruciatore", "N2.2 150,00", "Imposta di bollo",
                           "N2.2 - Operazione in franchigia da IVA, art. 1, commi 54-89, L. 190/2014 150,00 0,00",
                           "TOTALE DOCUMENTO \u20AC 152,00", "assolta in modo virtuale"}
            << QStringList{"IVA 22"} << 1;
        // The name must print exactly as typed, with no XML entities showing in the text.
        QTest::newRow("a name with ampersand, angle brackets and apostrophe")
            << Build([] {
                   Invoicing::Invoice i = InvoiceFixture::invoice();
                   i.customer.name = QStringLiteral("L'Officina & <Figli> di Rossi");
                   return std::pair(i, InvoiceFixture::firm());
               })
            << QStringList{"L'Officina & <Figli> di Rossi"} << QStringList{"&amp;", "&lt;"} << 1;
        // maxLines lines of four repeated phrases each spill onto a second page; with twenty lines
        // of 10,00 at 22 % the total is 200,00 + 44,00 = 244,00.
        QTest::newRow("twenty long lines run onto a second page, the total last")
            << Build([] {
                   Invoicing::Invoice i = twoRates();
                   i.lines.clear();
                   for (int n = 1; n <= Invoicing::maxLines; ++n)
                       i.lines.push_back(InvoiceFixture::line(
                           qPrintable(QStringLiteral("Ricambio %1: ").arg(n) +
                                      QStringLiteral("descrizione lunga del materiale impiegato ").repeated(4)),
                           "1", "10,00", "22"));
                   return std::pair(i, InvoiceFixture::firm());
               })
            << QStringList{"Ricambio 1:", "Ricambio 20:", "Ricambio 20: descrizione", "TOTALE DOCUMENTO \u20AC 244,00",
                           "Pagina 1 di 2", "Pagina 2 di 2"}
            << QStringList{} << 2;
    }
    void readBack() {
        QFETCH(Build, build);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(int, pageCount);
        // Built only now, after init has made this row's folder.
        const auto [invoice, firm] = build();
        int pages = 0;
        const QString text = written(invoice, firm, pages);
        for (const QString &expected : present)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
        qsizetype at = 0;
        // Each search starts where the previous part was found, so the four parts must appear in
        // this order, not merely somewhere in the text.
        for (const char *part : {"COPIA DI CORTESIA", "Descrizione", "RIEPILOGO IVA", "TOTALE DOCUMENTO"}) {
            at = text.indexOf(QLatin1String(part), at);
            QVERIFY2(at >= 0, part);
        }
        for (const QString &missing : absent)
            QVERIFY2(!text.contains(missing), qPrintable(missing));
        QCOMPARE(pages, pageCount);
    }

    // The number goes into the file name with nothing that would make it a path.
    void pdfName_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "15" << "Fattura_15.pdf";
        // Slashes, backslashes and inner blanks become dashes and outer blanks are trimmed, so no
        // number can reach another folder; an empty number gets a fixed name.
        QTest::newRow("with a slash") << "2026/15" << "Fattura_2026-15.pdf";
        QTest::newRow("blanks and a backslash") << " A 3\\b " << "Fattura_A-3-b.pdf";
        QTest::newRow("climbing folders") << "../../x" << "Fattura_-..-x.pdf";
        QTest::newRow("none") << "" << "Fattura_senza_numero.pdf";
    }
    void pdfName() {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QCOMPARE(InvoiceDocument::pdfName(number), name);
    }
};

ORDIVO_TEST(TestInvoiceDocument)
#include "tst_invoicedocument.moc"
