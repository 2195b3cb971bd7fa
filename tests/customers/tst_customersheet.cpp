/*
 * Tests the printed sheet of one customer card: the export to Cliente.pdf with its confirmation
 * and opening, wrapping of long values in the prepared report, printing to a file through the
 * print dialog, the preview, and the report of a PDF that cannot be written. Each test gets a
 * ProgramFolderFixture and a shown TfrmClienti from init, fills fields by object name with
 * setText, clicks a button and reads the result through the PDF's info and text or through the
 * message, open and print-dialog recorders. longTextWrapsInItsBox drives CustomerSheet directly
 * instead: makeTemplate, fill with a record and a time, prepare, then inspect one prepared item.
 */
#include "support/testsupport.h"

#include "customers/customersheet.h"
#include "customers/frmclienti.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "platform/shellopen.h"
#include "report/reportpages.h"
#include "storage/layouts.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {
// A value for every card field, among them '&', '<' and '>' in the name, an accented birthplace
// and a 16-digit card number, all of which must reach the PDF unchanged.
const QList<QPair<const char *, const char *>> kFull = {
    {"txtCliente", "Rossi & Figli <snc>"}, {"txtDataNasc", "10/12/1985"}, {"txtComuneNasc", "Forl\u00EC"},
    {"txtProvNasc", "FC"}, {"txtSesso", "M"}, {"txtRecapito", "333 1234567"}, {"txtIndirizzoRes", "Via Emilia 12"},
    {"txtComuneRes", "Cesena"}, {"txtProvRes", "FC"}, {"txtEstremi", "Bonifico a 30 giorni"},
    {"txtTelCasa", "0547 11111"}, {"txtTelUff", "0547 22222"}, {"txtTelCel", "333 1234567"}, {"txtFax", "0547 33333"},
    {"txtEmail", "info@rossi.it"}, {"txtCodFisc", "RSSMRA85T10A562S"}, {"txtPartitaIva", "12345670157"},
    {"txtCarta", "4111111111111111"}, {"txtScadeCarta", "12/2028"}, {"txtIban", "IT60X0542811101000000123456"},
    {"txtTipoImpianto", "Caldaia murale"}, {"txtDataScade", "15/03/2026"}, {"txtMarca", "Vaillant ecoTEC plus"},
    {"txtMatricola", "VT-2231"}, {"txtAnnoCostruz", "2019"}, {"txtAlimentazione", "Metano"},
    {"txtCaratteristiche", "Condensazione, 24 kW"}, {"txtQuestioni", "Preventivo canna fumaria"},
    {"txtNote", "Citofonare due volte"}};
}

class TestCustomerSheet : public QObject {
    Q_OBJECT
private slots:
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        card = new TfrmClienti;
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card));
    }
    void cleanup() {
        delete card;
        folder.reset();
    }

    // The sheet of a full card and of an empty one, read back from the PDF;
    // "No" leaves the file unopened, anything else opens it.
    void pdfOfTheCard_data() {
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("open");
        QTest::newRow("full card, opened") << true << true;
        QTest::newRow("empty card, not opened") << false << false;
    }
    void pdfOfTheCard() {
        QFETCH(bool, full);
        QFETCH(bool, open);
        if (full)
            for (const auto &[name, value] : kFull)
                card->setText(name, QString::fromUtf8(value));
        // An older Cliente.pdf is in place, so the export must replace it for the checks below to
        // pass.
        folder->writeBytes(QStringLiteral("Cliente.pdf"), "an older sheet");
        TMisc::Recorder opened;
        Messages::Recorder messages;
        // The answer given to the question of whether to open the file.
        messages.confirmAnswer = open;
        QTest::mouseClick(card->cmdPDF, Qt::LeftButton);

        const QString pdf = folder->file(QStringLiteral("Cliente.pdf"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("L'esportazione della scheda in PDF \u00E8 terminata con "
                                                              "successo.\r\n\r\nSi vuole aprire il file?")});
        QCOMPARE(int(messages.last().kind), int(Messages::Kind::Confirmation));
        // The file is opened only on a yes, and its path is passed inside double quotes.
        QCOMPARE(opened.opened, open ? QStringList{u'"' + pdf + u'"'} : QStringList());
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Scheda informativa"));
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Subject")), QStringLiteral("Scheda informativa"));
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Author")), QStringLiteral("Velmora Software"));
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Creator")), QStringLiteral("Velmora Software"));
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));

        const QString text = pdfText(pdf);
        // On an empty card the labels run together with nothing printed between them.
        const QStringList expected = full ? QStringList{
            "SCHEDA ANAGRAFICA CLIENTE", "Cognome e nome: Rossi & Figli <snc>",
            "Comune di nascita: Forl\u00EC FC", "Comune di residenza: Cesena FC",
            "Modalit\u00E0 pagamento: Bonifico a 30 giorni",
            "Carta di credito: N. 4111111111111111 - Scadenza: 12/2028",
            "Tipo impianto: Caldaia murale Scadenza manutenzione: 15/03/2026",
            "N. matricola: VT-2231 Anno costruzione: 2019", "Note: Citofonare due volte",
            "Stampa eseguita in data 14/03/2026 alle ore 09:30:00"}
                                          : QStringList{
            "SCHEDA ANAGRAFICA CLIENTE", "Cognome e nome: Data di nascita:", "Carta di credito: N. - Scadenza:",
            "Tipo impianto: Scadenza manutenzione:", "N. matricola: Anno costruzione:", "Note: Stampa eseguita in data "
            "14/03/2026 alle ore 09:30:00"};
        for (const QString &line : expected)
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n---\n") + text));
        // Page images are made only when ORDIVO_SCREENSHOTS names a folder.
        if (!qEnvironmentVariableIsEmpty("ORDIVO_SCREENSHOTS"))
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"), pdf,
                               qEnvironmentVariable("ORDIVO_SCREENSHOTS") +
                                   (full ? QStringLiteral("/cliente_pieno") : QStringLiteral("/cliente_vuoto"))});
    }

    // A long value wraps inside its box, readable, every word printed; the
    // same prepared page goes to the preview, the printer and Cliente.pdf.
    void longTextWrapsInItsBox_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("length");
        QTest::newRow("technical data, 210 characters") << "Caratteristiche" << "txtCampo22" << 210;
        QTest::newRow("notes, 210 characters") << "Note" << "txtCampo24" << 210;
        QTest::newRow("notes, the longest kept") << "Note" << "txtCampo24" << 250;
    }
    void longTextWrapsInItsBox() {
        QFETCH(QString, field);
        QFETCH(QString, object);
        QFETCH(int, length);
        QString text;
        // Appends "parolaN " words until the target length is reached; the cut may split the last
        // word, and trimmed drops the trailing blank.
        for (int word = 1; text.size() < length; ++word)
            text += QStringLiteral("parola%1 ").arg(word);
        text = text.left(length).trimmed();
        const RecordLayout &l = Layouts::cliente();
        QStringList values(l.fieldCount());
        values[l.indexOf(field)] = text;
        ReportTemplate sheet = CustomerSheet::makeTemplate();
        CustomerSheet::fill(sheet, Record(l, values), QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        const PreparedReport report = sheet.prepare();
        // The item in the first page that holds the field.
        const PreparedItem *item = report.item(0, object);
        QVERIFY(item);
        // The value must wrap to at least two lines, and any shrinking must stop at 6 points.
        QVERIFY2(item->lines.size() >= 2, qPrintable(QString::number(item->lines.size())));
        QVERIFY2(item->pointSize >= 6, qPrintable(QString::number(item->pointSize)));
        QString printed;
        for (const PreparedLine &line : item->lines) {
            // Every line must lie inside the item's box, the bottom tested by the baseline; 1e-6
            // absorbs rounding in the coordinates.
            QVERIFY2(line.rect.left() >= item->rect.left() - 1e-6 && line.rect.right() <= item->rect.right() + 1e-6,
                     qPrintable(line.text()));
            QVERIFY2(line.rect.top() >= item->rect.top() - 1e-6 && line.baseline <= item->rect.bottom() + 1e-6,
                     qPrintable(line.text()));
            printed += line.text() + u' ';
        }
        // Joining the lines with blanks must give the text back, so no word is lost or broken
        // across two lines.
        QCOMPARE(printed.simplified(), text);
        // A short value keeps the size and the single line of the design.
        const PreparedItem *name = report.item(0, QStringLiteral("txtCampo01"));
        // 10 points is the design size for a field that fits.
        QCOMPARE(name->pointSize, 10.0);
        if (!qEnvironmentVariableIsEmpty("ORDIVO_SCREENSHOTS")) {
            const QString pdf = folder->file(QStringLiteral("lungo.pdf"));
            report.exportPdf(pdf, PdfInfo());
            QDir().mkpath(qEnvironmentVariable("ORDIVO_SCREENSHOTS"));
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf,
                               qEnvironmentVariable("ORDIVO_SCREENSHOTS") + QStringLiteral("/cliente_") + field +
                                   QString::number(length)});
        }
    }

    // "Stampa" with no printer queue: the dialog proposes the sheet under the
    // customer's name, in the program's folder, and writes it there.
    void printProposesTheCustomersSheet() {
        card->setText("txtCliente", QStringLiteral("Rossi Mario"));
        Messages::Recorder messages;
        const QString pdf = folder->file(QStringLiteral("scelto.pdf"));
        // Answers the print dialog by choosing the given PDF and records what it was offered.
        PrintDialogAnswer answer(pdf);
        QTest::mouseClick(card->cmdStampa, Qt::LeftButton);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join(u'\n')));
        QCOMPARE(answer.shown, 1);
        // The proposed file name is checked only when the dialog offers a single destination.
        if (answer.destinations.size() == 1)
            QCOMPARE(answer.proposedFile, folder->file(QStringLiteral("Scheda informativa - Rossi Mario.pdf")));
        QVERIFY(pdfText(pdf).contains(QStringLiteral("Cognome e nome: Rossi Mario")));
    }

    void previewOpensTheSheet() {
        bool previewShown = false;
        // The zero timer runs once the preview's modal loop is running; it records whether the
        // modal window is frmAnteprima and closes it so the click returns.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            previewShown = w && w->objectName() == QLatin1String("frmAnteprima");
            if (w)
                w->close();
        });
        Messages::Recorder messages;
        QTest::mouseClick(card->cmdAnteprima, Qt::LeftButton);
        QVERIFY(previewShown);
        QVERIFY(messages.shown.isEmpty());
    }

    // A Cliente.pdf held by another program reaches the general error report.
    void unwritablePdfIsReported() {
        // A folder with the PDF's name makes the file impossible to write.
        QDir().mkdir(folder->file(QStringLiteral("Cliente.pdf"))); // a folder where the file should go
        Messages::Recorder messages;
        QTest::mouseClick(card->cmdPDF, Qt::LeftButton);
        QCOMPARE(messages.shown.size(), 1);
        // The failure is shown once, as a plain message beginning "Impossibile".
        QCOMPARE(int(messages.last().kind), int(Messages::Kind::Plain));
        QVERIFY(messages.last().text.startsWith(QStringLiteral("Impossibile")));
    }

private:
    std::unique_ptr<ProgramFolderFixture> folder;
    TfrmClienti *card = nullptr;
};

ORDIVO_TEST(TestCustomerSheet)
#include "tst_customersheet.moc"
