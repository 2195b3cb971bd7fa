/*
 * Drives the customer-import screen through clicks and checks what it shows, reports, asks and
 * writes. For each test, `init` makes a fresh program folder and message recorder and writes a
 * Windows-1252, ';'-separated CSV of the sample plus one long-named customer. It then opens that
 * file through the browse button, with the file dialog's answer preset. The tests cover the
 * guessed columns and preview, the dry run report, declining and confirming the import, a second
 * import of the same file, printing and saving the report, and refusal of a broken file. `cleanup`
 * releases the objects in the reverse order of `init`.
 */
#include "sample.h"
#include "support/testsupport.h"

#include "customerimport/frmimportaclienti.h"
#include "gui/filedialogs.h"
#include "gui/messages.h"
#include "platform/programfolder.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTableWidget>
#include <QTest>

namespace {

// Each call opens a fresh `ArchiveFile`, so counts and reads reflect the file on disk.
ArchiveFile customers() { return ArchiveFile(ProgramFolder::file(QStringLiteral("Clienti.pro")), Layouts::cliente()); }

// The sample with a third customer whose name is too long, on row 6.
QList<QStringList> rows() {
    QList<QStringList> r = Sample::rows();
    // The name is 6 + 60 = 66 characters, over the field's 50, so it is cut with a warning. The
    // sample fills rows 1 to 5, which puts this customer on row 6.
    r << QStringList{QStringLiteral("Ditta ") + QString(60, u'A'), "", "Via Lunga 1", "00010", "Roma", "RM"};
    return r;
}

}

class TestFrmImportaClienti : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolderFixture> folder;
    // The tests read the messages shown and set `confirmAnswer` through this recorder.
    std::unique_ptr<Messages::Recorder> messages;
    std::unique_ptr<TfrmImportaClienti> screen;
    QString m_csv;

    void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

    QStringList report() const { return screen->reportLines(); }

private slots:
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        messages = std::make_unique<Messages::Recorder>();
        m_csv = folder->file(QStringLiteral("clienti da importare.csv"));
        // The sample is written in Windows-1252 with ';', which `lblOrigine` is expected to
        // report.
        folder->writeBytes(QStringLiteral("clienti da importare.csv"), Sample::csv(rows(), u';', "Windows-1252"));
        screen = std::make_unique<TfrmImportaClienti>(nullptr);
        screen->show();
        // The answer object must exist while the click runs, so the dialog returns `m_csv`. It
        // also records the filters the screen asked for.
        FileDialogs::Answer answer(m_csv);
        click(screen->btnSfoglia);
        QCOMPARE(answer.askedFilters.value(0), QStringLiteral("Fogli di calcolo (*.csv *.ods *.xlsx)"));
    }
    void cleanup() {
        screen.reset();
        messages.reset();
        folder.reset();
    }

    // The columns with the fields guessed from their headers, and the first
    // rows numbered as in the sheet.
    void fileShown() {
        QCOMPARE(screen->txtFile->text(), QDir::toNativeSeparators(m_csv));
        QVERIFY(screen->lblOrigine->text().startsWith(QStringLiteral("CSV Windows-1252, separatore ;")));
        // Twelve grid rows, one for each header column of the sample.
        QCOMPARE(screen->grdColonne->rowCount(), 12);
        // Surname and first name both guess the name field, so their texts are later joined.
        const QStringList expected = {"Cognome e nome o ragione sociale", "Cognome e nome o ragione sociale",
                                      "Indirizzo di residenza", "CAP", "Comune di residenza",
                                      "Provincia di residenza", "Codice fiscale", "Partita IVA", "Tel. casa",
                                      "Carta di credito n.", "Data scadenza", "Note"};
        for (int c = 0; c < 12; ++c)
            QCOMPARE(screen->fieldList(c)->currentText(), expected.at(c));
        // Only the four data rows are previewed. The empty sheet row 3 is dropped, so the second
        // preview row is headed "4".
        QCOMPARE(screen->grdAnteprima->rowCount(), 4);
        QCOMPARE(screen->grdAnteprima->verticalHeaderItem(1)->text(), QStringLiteral("4"));
        // The CAP keeps its leading zeros, read as text.
        QCOMPARE(screen->grdAnteprima->item(0, 3)->text(), QStringLiteral("00123"));
        saveScreenshot(screen.get(), QStringLiteral("frmImportaClienti-colonne"));
    }

    // The dry run writes nothing and names the row that loses text.
    void dryRunReportsByRowNumber() {
        click(screen->btnVerifica);
        const QStringList lines = report();
        // The row number is padded after "Riga". Exactly one line, for row 6, names the
        // truncation.
        QVERIFY2(lines.filter(QStringLiteral("Riga      6")).filter(QStringLiteral("troncato a 50")).size() == 1,
                 qPrintable(lines.join(u'\n')));
        // All four customers pass, because truncation only warns.
        QVERIFY(screen->lblEsito->text().contains(QStringLiteral("da importare: 4")));
        // After a dry run the archive is either absent or empty.
        QVERIFY(!QFile::exists(folder->file(QStringLiteral("Clienti.pro"))) ||
                folder->bytes(QStringLiteral("Clienti.pro")).isEmpty());
        QVERIFY(screen->btnStampa->isEnabled());
        saveScreenshot(screen.get(), QStringLiteral("frmImportaClienti-rapporto"));

        // Another mapping: the report no longer holds.
        screen->setTarget(0, QString());
        QVERIFY(report().isEmpty());
        QVERIFY(!screen->btnStampa->isEnabled());
    }

    // "No" to the one question: the archive, its copy and the settings stay as they were.
    void cancelledImportWritesNothing() {
        // One record of "x" values makes the archive exist with known bytes to compare against.
        customers().append(QStringList(Layouts::cliente().fieldCount(), QStringLiteral("x")));
        const QByteArray before = folder->bytes(QStringLiteral("Clienti.pro"));
        messages->confirmAnswer = false;
        click(screen->btnImporta);
        QCOMPARE(messages->shown.size(), 1);
        QCOMPARE(messages->shown[0].kind, Messages::Kind::Confirmation);
        // The single confirmation counts the four new records. Declining leaves no `Backup` folder
        // and no `Contratti.ini`.
        QVERIFY(messages->shown[0].text.contains(QStringLiteral("4 nuove schede")));
        QCOMPARE(folder->bytes(QStringLiteral("Clienti.pro")), before);
        QVERIFY(!QDir(folder->file(QStringLiteral("Backup"))).exists());
        QVERIFY(!QFile::exists(folder->file(QStringLiteral("Contratti.ini"))));
    }

    // "Yes": the rows are appended and counted; the same file again finds
    // them all in the archive.
    void importThenAgain() {
        click(screen->btnImporta);
        QCOMPARE(messages->last().kind, Messages::Kind::Information);
        QVERIFY2(messages->last().text.contains(QStringLiteral("4 schede importate, 0 righe saltate")),
                 qPrintable(messages->last().text));
        QCOMPARE(customers().count(), 4);
        const QStringList first = customers().read(1);
        const RecordLayout &l = Layouts::cliente();
        QCOMPARE(first[l.indexOf(QStringLiteral("Cliente"))], QStringLiteral("Rossi Mario"));
        // The comma and semicolon inside the quoted CSV field reach the record intact.
        QCOMPARE(first[l.indexOf(QStringLiteral("IndirizzoRes"))], QStringLiteral("Via Roma 1, int. 2; scala B"));
        QCOMPARE(first[l.indexOf(QStringLiteral("CapRes"))], QStringLiteral("00123"));
        QCOMPARE(first[l.indexOf(QStringLiteral("DataScade"))], QStringLiteral("15/03/2026"));
        // The line break in the notes is stored as a blank.
        QCOMPARE(first[l.indexOf(QStringLiteral("Note"))], QStringLiteral("riga uno riga \"due\""));
        // Once the import is done, importing again from this screen is disabled.
        QVERIFY(!screen->btnImporta->isEnabled());

        // A second screen loads the file through `load`, without the browse dialog. All four rows,
        // the long-named one too, are found in the archive, and nothing is written.
        TfrmImportaClienti again(nullptr);
        again.load(m_csv);
        click(again.btnImporta);
        QVERIFY(messages->last().text.contains(QStringLiteral("nessuna riga")));
        QCOMPARE(again.reportLines().filter(QStringLiteral("gi\u00E0 in archivio")).size(), 4);
        QCOMPARE(customers().count(), 4);
    }

    // The report goes to paper (here a PDF) and to a text file, row numbers and all.
    void reportPrintedAndSaved() {
        click(screen->btnVerifica);
        const QString pdf = folder->file(QStringLiteral("rapporto.pdf"));
        // The print dialog answer sends the printout to `pdf`, and `shown` counts how often the
        // dialog appeared.
        PrintDialogAnswer answer(pdf);
        click(screen->btnStampa);
        QCOMPARE(answer.shown, 1);
        const QString printed = pdfText(pdf);
        QVERIFY2(printed.contains(QStringLiteral("Importazione Clienti da clienti da importare.csv")), qPrintable(printed));
        // The printed line for row 6 names the field's label and the 66-character length.
        QVERIFY(printed.contains(QStringLiteral("Riga 6 avviso Cognome e nome o ragione sociale: testo di 66 caratteri")));

        click(screen->btnSalva);
        QCOMPARE(messages->last().kind, Messages::Kind::Information);
        const QByteArray bytes = folder->bytes(TfrmImportaClienti::reportFileName);
        // The saved report starts with the UTF-8 byte order mark, then the title, and its lines
        // are joined with CR LF.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF" "Importazione Clienti da "));
        const QString saved = QString::fromUtf8(bytes);
        QVERIFY(saved.contains(screen->reportLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    // A file that is not a spreadsheet is refused and the screen stays as it was.
    void unreadableFile() {
        // The explicit length takes exactly the 10 bytes of the literal.
        folder->writeBytes(QStringLiteral("rotto.xlsx"), QByteArray("PK\x03\x04 rotto", 10));
        QVERIFY(!screen->load(folder->file(QStringLiteral("rotto.xlsx"))));
        QCOMPARE(messages->last().kind, Messages::Kind::Error);
        QVERIFY(messages->last().text.contains(QStringLiteral("non pu\u00F2 essere importato")));
        // A refused file leaves the previously loaded path on screen.
        QCOMPARE(screen->txtFile->text(), QDir::toNativeSeparators(m_csv));
    }
};

ORDIVO_TEST(TestFrmImportaClienti)
#include "tst_frmimportaclienti.moc"
