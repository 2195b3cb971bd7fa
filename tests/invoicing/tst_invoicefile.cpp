/*
 * Exercises create, which writes an invoice as an electronic invoice XML file in the invoice
 * folder and appends its record to the archive, along with the numbering and file naming it
 * depends on. validates checks each generated file against the schema, then reads it back field by
 * field and recomputes line, block and document totals within a cent. Further tests cover the
 * base-36 progressive in file names, per-year invoice numbers taken from the archive, recovery
 * from a damaged archive, refusal to overwrite a file, and failures while writing the file or its
 * record, after which neither file nor record may remain and numbering must be unchanged. Every
 * test works in its own ProgramFolderFixture or small file system.
 */
#include "support/testsupport.h"

#include "invoicefixture.h"
#include "invoicing/invoicefile.h"
#include "invoicing/invoiceparties.h"
#include "platform/wholefile.h"
#include "storage/archivefile.h"
#include "storage/invoicelayout.h"

#include <QDir>
#include <QTest>

using namespace Invoicing;
using namespace InvoiceFixture;

// Firm and Invoice are columns of validates_data, so both need Qt metatypes.
Q_DECLARE_METATYPE(Invoicing::Invoice)
Q_DECLARE_METATYPE(FirmData::Firm)

namespace {

QStringList invoiceFiles(const ProgramFolderFixture &folder) {
    // Hidden files are listed too, so a temporary file left beside an invoice would show up in the
    // counts.
    return QDir(folder.file(folderName)).entryList(QDir::Files | QDir::Hidden);
}

// Counts the records the archive holds, one per invoice created.
qint64 records() { return archive().count(); }

// The schema's decimals, to compare a unit price times a quantity with the
// line's total within the exchange system's tolerance of a cent.
double number(const QString &text) { return text.toDouble(); }

}

class TestInvoiceFile : public QObject {
    Q_OBJECT
private slots:
    void validates_data() {
        QTest::addColumn<FirmData::Firm>("firm");
        QTest::addColumn<Invoice>("invoice");
        QTest::addColumn<QString>("recipient");     // CodiceDestinatario | PECDestinatario
        QTest::addColumn<QString>("name");          // the customer's Anagrafica
        QTest::addColumn<QStringList>("summary");   // AliquotaIVA Natura ImponibileImporto Imposta of each block
        QTest::addColumn<QString>("stamp");         // ImportoBollo
        QTest::addColumn<QString>("total");         // ImportoTotaleDocumento
        QTest::addColumn<QString>("payment");       // ModalitaPagamento | IBAN

        // Prices include VAT: 122,00 at 10 % parts into 110.91 and 11.09; a private customer
        // without a code gets recipient 0000000.
        QTest::newRow("private customer, 122,00 with VAT at 10 %")
            << firm() << invoice() << "0000000" << "Mario|Rossi" << QStringList{"10.00 110.91 11.09"} << ""
            << "122.00" << "MP05|IT60X0542811101000000123456";

        Invoice company = invoice();
        company.customer = InvoiceFixture::company();
        company.pricesIncludeVat = false;
        // Net prices: 1,5 × 40 = 60,00 plus 2 × 15,50 = 31,00 make 91.00, whose 22 % VAT is 20.02,
        // for a total of 111.02.
        company.lines = {line("Manodopera (ore)", "1,5", "40", "22"), line("Valvola di sicurezza", "2", "15,50", "22")};
        company.sheetTotal = "111,02";
        QTest::newRow("company at 22 % with a recipient code")
            << firm() << company << "M5UXCR1" << "Condominio Impianti S.p.A." << QStringList{"22.00 91.00 20.02"} << ""
            << "111.02" << "MP05|IT60X0542811101000000123456";

        Invoice pec = company;
        pec.customer.recipientCode.clear();
        pec.customer.pec = "amministrazione@pec.impianti.it";
        pec.payment = Payment::Cash;
        // With the recipient code cleared, the PEC is written beside 0000000, and cash payment
        // carries no IBAN.
        QTest::newRow("company with a PEC") << firm() << pec << "0000000|amministrazione@pec.impianti.it"
                                            << "Condominio Impianti S.p.A." << QStringList{"22.00 91.00 20.02"} << ""
                                            << "111.02" << "MP01";

        Invoice flat = invoice();
        flat.customer.name = "De Luca Mario";
        flat.customer.fiscalCode = "DLCMRA75C12L219K";
        flat.lines = {line("Manutenzione ordinaria caldaia", "", "150", "0", "N2.2")};
        flat.sheetTotal = "150,00";
        flat.payment = Payment::Card;
        // The firm's 150,00 forms a 0 % block under N2.2 and the 2,00 stamp duty adds its own N1
        // block, so the total is 152.00.
        QTest::newRow("flat-rate firm at 0 % N2.2 with the stamp duty")
            << flatRateFirm() << flat << "0000000" << "Mario|De Luca"
            << QStringList{"0.00 N2.2 150.00 0.00", "0.00 N1 2.00 0.00"} << "2.00" << "152.00" << "MP08";

        Invoice two = company;
        two.lines = {line("Manutenzione periodica", "", "80", "10"), line("Pezzi di ricambio", "", "45,90", "22")};
        two.sheetTotal = "144,00";
        // 45.90 at 22 % is 10.098, written 10.10; with 80.00 and its 8.00 the document makes
        // 144.00.
        QTest::newRow("two rates") << firm() << two << "M5UXCR1" << "Condominio Impianti S.p.A."
                                   << QStringList{"10.00 80.00 8.00", "22.00 45.90 10.10"} << "" << "144.00"
                                   << "MP05|IT60X0542811101000000123456";

        Invoice eighths = invoice();
        eighths.lines = {line("Raccordi", "7", "14,29", "22"), line("Guarnizione", "", "11,05", "10")};
        eighths.sheetTotal.clear();
        // 7 × 14,29 = 100,03 parts into 81.99 + 18.04, while 11,05 at 10 % has no exact parting
        // and becomes 10.05 + 1.01; the blocks add to 111.09, so reaching 111.08 needs a rounding
        // of -0.01.
        QTest::newRow("with VAT: eight places and a cent of rounding")
            << firm() << eighths << "0000000" << "Mario|Rossi" << QStringList{"22.00 81.99 18.04", "10.00 10.05 1.01"}
            << "" << "111.08" << "MP05|IT60X0542811101000000123456";

        Invoice escaped = company;
        escaped.customer.name = "Rossi & Figli <Impianti> dell'Orto";
        // A description that closes tags and opens a Natura must read back as the same text, which
        // the end of validates checks.
        escaped.lines[0].description = "Sostituzione valvola <DN15> & raccordi \"a T\"</Descrizione><Natura>N4";
        QTest::newRow("a name with &, < and an apostrophe")
            << firm() << escaped << "M5UXCR1" << "Rossi & Figli <Impianti> dell'Orto" << QStringList{"22.00 91.00 20.02"}
            << "" << "111.02" << "MP05|IT60X0542811101000000123456";
    }
    void validates() {
        QFETCH(FirmData::Firm, firm);
        QFETCH(Invoice, invoice);
        QFETCH(QString, recipient);
        QFETCH(QString, name);
        QFETCH(QStringList, summary);
        QFETCH(QString, stamp);
        QFETCH(QString, total);
        QFETCH(QString, payment);
        ProgramFolderFixture folder;
        // Each row has a fresh folder, so its file is the first one: progressive 00001 and invoice
        // number 1.
        const Outcome out = create(invoice, firm);
        QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
        QCOMPARE(QFileInfo(out.path).fileName(), fileName(firm, "00001"));
        QCOMPARE(out.sheetNote, QStringLiteral("Fattura n. 1 del 10/03/2026"));
        // An empty fault means the written file validates against INVOICE_SCHEMA.
        QCOMPARE(schemaFault(out.path, INVOICE_SCHEMA), QString());

        const Read x(folder.bytes(folderName + u'/' + QFileInfo(out.path).fileName()));
        QCOMPARE(x.error(), QString());
        QCOMPARE(x.root(), QStringLiteral("http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2 "
                                          "FatturaElettronica FPR12"));
        QCOMPARE(x.one("ProgressivoInvio"), QStringLiteral("00001"));
        // The PEC is joined with | only when present, to match the recipient column.
        QCOMPARE(x.one("CodiceDestinatario") + (x.one("PECDestinatario").isEmpty() ? QString() : u'|' + x.one("PECDestinatario")),
                 recipient);
        const QString anagrafica = "CessionarioCommittente/DatiAnagrafici/Anagrafica/";
        // Companies go under Denominazione and persons under Nome and Cognome; the expected data
        // turns Rossi Mario into Mario|Rossi and De Luca Mario into Mario|De Luca.
        const QString written = x.one(anagrafica + "Denominazione").isEmpty()
                                    ? x.one(anagrafica + "Nome") + u'|' + x.one(anagrafica + "Cognome")
                                    : x.one(anagrafica + "Denominazione");
        QCOMPARE(written, name);
        QCOMPARE(x.one("CedentePrestatore/DatiAnagrafici/IdFiscaleIVA/IdCodice"), Parties::vatNumber(firm.partitaIva));
        QCOMPARE(x.one("RegimeFiscale"), firm.regime.left(4));

        QStringList blocks;
        const QStringList rates = x.all("DatiRiepilogo/AliquotaIVA"), taxable = x.all("ImponibileImporto"),
                          vat = x.all("Imposta"), natura = x.all("DatiRiepilogo/Natura");
        // Natura appears only in 0.00 blocks, so it has its own index n, advanced only on those
        // blocks.
        int n = 0;
        for (int i = 0; i < rates.size(); ++i)
            blocks.append(rates[i] + (rates[i] == "0.00" ? u' ' + natura.value(n++) : QString()) + u' ' + taxable[i] + u' '
                          + vat[i]);
        QCOMPARE(blocks, summary);
        QCOMPARE(x.one("ImportoBollo"), stamp);
        // BolloVirtuale reads SI exactly when a stamp amount is written.
        QCOMPARE(x.one("BolloVirtuale"), stamp.isEmpty() ? QString() : QStringLiteral("SI"));
        QCOMPARE(x.one("ImportoTotaleDocumento"), total);
        QCOMPARE(x.one("ImportoPagamento"), total);
        QCOMPARE(x.one("CondizioniPagamento"), QStringLiteral("TP02"));
        QCOMPARE(x.one("ModalitaPagamento") + (x.one("IBAN").isEmpty() ? QString() : u'|' + x.one("IBAN")), payment);
        // A Natura names its law, a rate its VAT as due at once.
        QCOMPARE(x.all("RiferimentoNormativo").size(), natura.size());
        // EsigibilitaIVA appears once for each block whose rate is not zero.
        QCOMPARE(x.all("EsigibilitaIVA").size(), rates.size() - natura.size());
        if (firm.regime.startsWith("RF19"))
            QVERIFY2(x.one("RiferimentoNormativo").contains("190/2014"), qPrintable(x.one("RiferimentoNormativo")));

        // What the exchange system recomputes: each line's price times its
        // quantity, the lines of each block, and the document's total.
        const QStringList prices = x.all("PrezzoUnitario"), quantities = x.all("Quantita"), totals = x.all("PrezzoTotale");
        QCOMPARE(prices.size(), quantities.size());
        double lineSum = 0, blockSum = 0;
        for (int i = 0; i < prices.size(); ++i) {
            // 0.0100001 is one cent plus a margin for double rounding errors.
            QVERIFY2(qAbs(number(prices[i]) * number(quantities[i]) - number(totals[i])) <= 0.0100001,
                     qPrintable(prices[i] + " x " + quantities[i] + " != " + totals[i]));
            lineSum += number(totals[i]);
        }
        for (int i = 0; i < taxable.size(); ++i) {
            blockSum += number(taxable[i]);
            // Each block's VAT must be its taxable amount times its rate, within a cent.
            QVERIFY(qAbs(number(taxable[i]) * number(rates[i]) / 100 - number(vat[i])) <= 0.0100001);
        }
        QVERIFY(qAbs(lineSum - blockSum) < 0.001);
        double sum = blockSum + number(x.one("Arrotondamento"));
        for (const QString &v : vat)
            sum += number(v);
        QVERIFY(qAbs(sum - number(total)) < 0.001);

        // Only the escaping row checks the first description, which must come back exactly as
        // given.
        if (QTest::currentDataTag() == QLatin1String("a name with &, < and an apostrophe"))
            QCOMPARE(x.all("Descrizione").value(0), invoice.lines[0].description);
    }

    void progressive_data() {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QString>("progressive");
        QTest::newRow("first") << qint64(1) << "00001";
        // Five base-36 characters, 0-9 then A-Z: 10 is A, 36 is 10, and 60466175, which is 36^5 -
        // 1, is ZZZZZ.
        QTest::newRow("tenth") << qint64(10) << "0000A";
        QTest::newRow("base 36") << qint64(36) << "00010";
        QTest::newRow("last of five characters") << qint64(60466175) << "ZZZZZ";
    }
    void progressive() {
        QFETCH(qint64, position);
        QFETCH(QString, progressive);
        QCOMPARE(Invoicing::progressive(position), progressive);
    }

    // The firm's VAT number names the file; its fiscal code alone when it has none.
    void fileNames() {
        FirmData::Firm f = flatRateFirm();
        // IT plus the VAT number, or plus the fiscal code once the VAT number is cleared.
        QCOMPARE(fileName(f, "0000A"), QStringLiteral("IT09876543217_0000A.xml"));
        f.partitaIva.clear();
        QCOMPARE(fileName(f, "0000A"), QStringLiteral("ITVRDGPP70B15F205I_0000A.xml"));
    }

    // Each year counts its own invoices from the numbering's start; the
    // progressive of the files never repeats.
    void numbering() {
        ProgramFolderFixture folder;
        QCOMPARE(nextNumber(2025), QStringLiteral("1"));
        Invoice i = invoice();
        i.date = QDate(2025, 12, 30);
        // Invoice numbers restart each year while the file progressive keeps counting: 2025's
        // number 1 is file 00001, 2026's number 1 is file 00002.
        i.number = nextNumber(2025);
        Outcome out = create(i, firm());
        QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
        QCOMPARE(QFileInfo(out.path).fileName(), QStringLiteral("IT01234567897_00001.xml"));
        QCOMPARE(out.sheetNote, QStringLiteral("Fattura n. 1 del 30/12/2025"));
        QCOMPARE(nextNumber(2025), QStringLiteral("2"));
        QCOMPARE(nextNumber(2026), QStringLiteral("1"));

        i.date = QDate(2026, 1, 7);
        i.number = nextNumber(2026);
        out = create(i, firm());
        QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
        QCOMPARE(QFileInfo(out.path).fileName(), QStringLiteral("IT01234567897_00002.xml"));
        QCOMPARE(out.sheetNote, QStringLiteral("Fattura n. 1 del 07/01/2026"));
        QCOMPARE(nextNumber(2026), QStringLiteral("2"));

        // A number already given that year is refused, and nothing is written.
        out = create(i, firm());
        // The refusal names the number and the year; file and record counts stay at two.
        QVERIFY2(out.error.contains(QStringLiteral("numero 1 \u00E8 gi\u00E0 stato dato a una fattura del 2026")),
                 qPrintable(out.error));
        QCOMPARE(invoiceFiles(folder).size(), 2);
        QCOMPARE(records(), qint64(2));

        // A number typed ahead of the count is passed over.
        i.number = "2";
        out = create(i, firm());
        QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
        QCOMPARE(nextNumber(2026), QStringLiteral("3"));

        // With a numbering start of 100 and two invoices already in 2026, the proposals become 102
        // for 2026 and 100 for a year with none.
        Settings::file().write(numberingSection, Settings::startKey, QStringLiteral("100"));
        QCOMPARE(nextNumber(2026), QStringLiteral("102"));
        QCOMPARE(nextNumber(2027), QStringLiteral("100"));

        // The second record is the first 2026 invoice: its number, date, customer, the amounts
        // 110,91 + 11,09 = 122,00 in comma form, and last its file name.
        QCOMPARE(archive().read(2), (QStringList{"1", "07/01/2026", "2026", "15", "2026", "Rossi Mario", "RSSMRA80A01H501U",
                                                 "110,91", "11,09", "122,00", "IT01234567897_00002.xml"}));
    }

    // A damaged archive: whole records count, the rest is left where it is
    // and the next record goes after the last whole one.
    void damagedArchive_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("next");        // number proposed for 2026
        QTest::addColumn<QString>("progressive"); // of the next file
        // One valid record encoded with the archive's own layout, so each row damages it in a
        // known way.
        const QByteArray record = Layouts::fattura().encode(
            {"1", "02/03/2026", "2026", "", "", "Rossi Mario", "RSSMRA80A01H501U", "10,00", "1,00", "11,00",
             "IT01234567897_00001.xml"});
        // One whole record then 100 bytes of another: the whole one holds number 1, so 2 is
        // proposed and the file is 00002.
        QTest::newRow("cut mid-record") << record + record.left(100) << "2" << "00002";
        // A record-sized block of 0xFF bytes still takes position 1, so the file is 00002, yet
        // gives no 2026 number, so 1 is proposed.
        QTest::newRow("length bytes over the fields") << QByteArray(record.size(), '\xFF') << "1" << "00002";
        // Seven bytes make no record at all, so both number and progressive start at 1.
        QTest::newRow("less than a record") << record.left(7) << "1" << "00001";
    }
    void damagedArchive() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, next);
        QFETCH(QString, progressive);
        ProgramFolderFixture folder;
        folder.writeBytes(archiveName, bytes);
        QCOMPARE(nextNumber(2026), next);
        Invoice i = invoice();
        i.number = next;
        const Outcome out = create(i, firm());
        QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
        QCOMPARE(QFileInfo(out.path).fileName(), fileName(firm(), progressive));
        // The new record sits at its progressive's position and begins with the number given.
        QCOMPARE(archive().read(progressive.toInt()).first(), next);
    }

    // A file of the same name already in Fatture/ is never written over.
    void existingFileKept() {
        ProgramFolderFixture folder;
        QVERIFY(QDir(folder.path()).mkdir(folderName));
        // A file already bears the name of progressive 00001 before any record exists.
        folder.writeBytes(folderName + "/IT01234567897_00001.xml", "gi\xC3\xA0 inviata");
        const Outcome out = create(invoice(), firm());
        QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
        // The taken name is passed over, the old bytes stay as they were, and archive record 1
        // names file 00002.
        QCOMPARE(QFileInfo(out.path).fileName(), QStringLiteral("IT01234567897_00002.xml"));
        QCOMPARE(folder.bytes(folderName + "/IT01234567897_00001.xml"), QByteArray("gi\xC3\xA0 inviata"));
        QCOMPARE(archive().read(1).last(), QStringLiteral("IT01234567897_00002.xml"));
    }

    // A file that cannot be written whole: the user is told why, and neither
    // a file nor a record is left, so the numbering is unchanged.
    void writeFails_data() {
        QTest::addColumn<int>("stage");
        QTest::newRow("full disk") << int(WholeFile::Stage::Flush);
        QTest::newRow("nothing opens") << int(WholeFile::Stage::Open);
        QTest::newRow("folder refuses the file beside") << int(WholeFile::Stage::CreateAside);
    }
    void writeFails() {
        QFETCH(int, stage);
        ProgramFolderFixture folder;
        {
            // The failure is injected at one writing stage for .xml files while this object lives;
            // the block ends it before the retry below.
            const WholeFile::InjectedFailure failure(WholeFile::Stage(stage), QStringLiteral(".xml"));
            const Outcome out = create(invoice(), firm());
            QVERIFY(out.path.isEmpty());
            QVERIFY2(out.error.startsWith(QStringLiteral("Impossibile scrivere il file ")), qPrintable(out.error));
            QCOMPARE(out.sheetNote, QString());
        }
        // No file is left in the folder, hidden ones included.
        QCOMPARE(invoiceFiles(folder), QStringList());
        QCOMPARE(records(), qint64(0));
        QCOMPARE(nextNumber(2026), QStringLiteral("1"));
        // With the injection gone the same invoice is written as 00001, so the failed attempt used
        // up no progressive.
        const Outcome again = create(invoice(), firm());
        QVERIFY2(again.error.isEmpty(), qPrintable(again.error));
        QCOMPARE(invoiceFiles(folder), QStringList{"IT01234567897_00001.xml"});
    }

    // The file is written but the archive cannot take its record (the disk
    // fills in between): the file goes, and the numbering stays.
    void recordFails() {
        // A 256 KiB file system; the test is skipped where it cannot be mounted.
        SmallFileSystem fs(256 * 1024);
        SKIP_UNLESS_MOUNTED(fs);
        QVERIFY(QDir().mkpath(fs.file(folderName)));
        fs.writeBytes(archiveName, QByteArray());
        // The space is filled and a little freed, per this test's premise room for the XML file
        // but not for the archive record.
        fs.fill();
        fs.free(1);
        const Outcome out = create(invoice(), firm());
        QVERIFY(out.path.isEmpty());
        // The archive's own error message reaches the user, the written file is removed and the
        // archive stays empty.
        QCOMPARE(out.error, ArchiveError::message());
        QCOMPARE(QDir(fs.file(folderName)).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(fs.bytes(archiveName), QByteArray());
        // Once more room is freed, numbering still starts at 1 and the retry adds exactly one
        // record.
        fs.free(8);
        QCOMPARE(nextNumber(2026), QStringLiteral("1"));
        const Outcome again = create(invoice(), firm());
        QVERIFY2(again.error.isEmpty(), qPrintable(again.error));
        QCOMPARE(records(), qint64(1));
    }
};

ORDIVO_TEST(TestInvoiceFile)
#include "tst_invoicefile.moc"
