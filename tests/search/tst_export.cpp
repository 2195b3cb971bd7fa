/*
 * Tests the worksheet export of the contracts, customers and work-sheet archives, both as bytes
 * and through the export screens. Archive files are built from field-name/value pairs with
 * `RecordLayout::encode` and written into a `ProgramFolderFixture`. The byte tests feed them to an
 * `ExportTable` and inspect what `ExportWriter::bytes` produces. The screen tests run an export
 * screen end to end: the grid, the questions answered through `Messages::Recorder`, the file
 * written, the open request caught by `TMisc::Recorder`, and the file as LibreOffice reads it
 * back. Failure cases check that an earlier export survives and that the failure message is shown.
 */
#include "support/testsupport.h"

#include "libreofficerows.h"

#include "gui/messages.h"
#include "platform/ansi.h"
#include "platform/shellopen.h"
#include "platform/wholefile.h"
#include "search/exportscreens.h"
#include "search/exportsheet.h"
#include "storage/layouts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

// A data cell, marked as text for Excel and for LibreOffice.
#define TEXT_CELL "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">"

namespace {

// Starts from `fieldCount()` empty strings, so any field not named here is encoded empty.
QByteArray record(const RecordLayout &l, std::initializer_list<std::pair<const char *, QString>> fields) {
    QStringList v(l.fieldCount());
    for (const auto &[name, value] : fields)
        v[l.indexOf(QLatin1String(name))] = value;
    return l.encode(v);
}

// Any name other than "contratti" or "clienti" falls back to the work-sheet design, which is how
// "lavoro" reaches it.
const ExportDesign &design(const QString &name) {
    if (name == QLatin1String("contratti"))
        return ExportDesign::contracts();
    if (name == QLatin1String("clienti"))
        return ExportDesign::customers();
    return ExportDesign::workSheets();
}

// Each column as the user expects it, written out here rather than taken
// from the program's table, so that a column swapped or renamed there shows.
struct Column {
    // Header text exactly as the exported file must show it, compared after LibreOffice has read
    // the file back.
    const char *header;
    const char *field;
    const char *joined = nullptr;   // a second field after `separator`
    // Used only when `joined` is set; ComuneCli "Forlì", a " " separator and ProvCli "FC" give
    // "Forlì FC".
    const char *separator = "";
};

// Each list holds 25 columns in export order, which `exportScreens` checks; names other than
// "contratti" and "clienti" get the work-sheet list, as in `design`.
const QList<Column> &expectedColumns(const QString &archive) {
    static const QList<Column> contracts = {
        {"Contratto n.", "NumContratto"}, {"Data", "Data"}, {"Luogo stipula", "Luogo"},
        {"Cognone e nome Utente", "Cliente"}, {"Comune di residenza", "ComuneCli", "ProvCli", " "},
        {"Via e numero civico", "ViaCli"}, {"Partita IVA", "PartitaIvaCli"}, {"Codice Fiscale", "CodFiscCli"},
        {"Recapito telefonico", "TelCli"}, {"Qualit\u00E0", "QualitaCli"}, {"Tipo impianto", "TipoImpianto"},
        {"Marca e modello", "Marca"}, {"Matricola n.", "Matricola"}, {"Alimentazione", "Alimentazione"},
        {"Anno costruzione", "AnnoCostruz"}, {"Caratteristiche tecniche", "Caratteristiche"},
        {"Ubicazione", "Ubicazione"}, {"Durata contratto", "Durata"}, {"Totale corrispettivo", "Totale"},
        {"Periodicit\u00E0 canone", "Periodicita"}, {"Importo canone", "ImpCanone"},
        {"Modalit\u00E0 di pagamento", "Pagamento"}, {"Operazione 1 inclusa in contratto", "OpInc01"},
        {"Operazione 2 inclusa in contratto", "OpInc02"}, {"Operazione 3 inclusa in contratto", "OpInc03"}};
    static const QList<Column> customers = {
        {"Cognome e nome Cliente", "Cliente"}, {"Data di nascita", "DataNasc"},
        {"Comune di nascita", "ComuneNasc", "ProvNasc", " "}, {"Recapito preferenziale", "Recapito"},
        {"Indirizzo di residenza", "IndirizzoRes"}, {"Comune di residenza", "ComuneRes", "ProvRes", " "},
        {"Modalit\u00E0 di pagamento", "Estremi"}, {"Tel. casa", "TelCasa"}, {"Tel. ufficio", "TelUff"},
        {"Tel. cellulare", "TelCel"}, {"Fax", "Fax"}, {"E-mail", "Email"}, {"Codice fiscale", "CodFisc"},
        {"Partita IVA", "PartitaIva"}, {"Carta di credito n.", "Carta"}, {"IBAN", "Iban"},
        {"Tipo impianto", "TipoImpianto"}, {"Marca e modello", "Marca"}, {"Matricola n.", "Matricola"},
        {"Alimentazione", "Alimentazione"}, {"Ubicazione", "Ubicazione"},
        {"Caratteristiche tecniche", "Caratteristiche"}, {"Questioni in sospeso", "Questioni"},
        {"Scadenza manutenzione", "DataScade"}, {"Note", "Note"}};
    // The invoice column joins Fattura and TotFattura with " € ", so a sheet without an invoice
    // shows just the separator in the grid.
    static const QList<Column> workSheets = {
        {"Scheda n.", "NumScheda"}, {"Data emissione", "Data"}, {"Modalit\u00E0 di pagamento", "Pagamento"},
        {"Tipo impianto", "TipoImpianto"}, {"Marca e modello impianto", "Marca"},
        {"Anno costruzione", "AnnoCostruz"}, {"Matricola n.", "Matricola"}, {"Alimentazione", "Alimentazione"},
        {"Caratteristiche tecniche", "Caratteristiche"}, {"Cognome e nome Cliente", "Cliente"},
        {"Codice fiscale", "CodFiscCli"}, {"Tel.", "TelCli"}, {"Indirizzo e citt\u00E0", "IndirizzoCli"},
        {"Data inizio lavori", "DataAccetta"}, {"Luogo intervento", "Luogo"}, {"Tecnico esecutore", "Tecnico"},
        {"Anomalie segnalate dal Cliente", "Anomalie"}, {"Controlli effettuati", "Controlli"},
        {"Lavori eseguiti", "Lavori"}, {"Ricambi e materiali utilizzati", "Ricambi"},
        {"Raccomandazioni per il Cliente", "Raccomandazioni"}, {"Stato dei lavori", "Stato"},
        {"Annotazioni", "Annotazioni"}, {"Estremi ricevuta o fattura", "Fattura", "TotFattura", " \u20AC "},
        {"Data riconsegna impianto", "DataRiconsegna"}};
    if (archive == QLatin1String("contratti"))
        return contracts;
    if (archive == QLatin1String("clienti"))
        return customers;
    return workSheets;
}

// A value of its own for every field: its name where it fits, else a
// two-letter token; then the values a spreadsheet likes to change.
QStringList distinctValues(const RecordLayout &l, const QHash<QString, QString> &tricky) {
    // Field i gets its tricky value if it has one, else its own name if that fits `maxLength`,
    // else a token built from i: i = 27 gives 'A'+1, 'a'+1, that is "Bb". Because the values
    // differ, a swapped column shows as a wrong value.
    QStringList v;
    for (int i = 0; i < l.fieldCount(); ++i) {
        const QString name = QLatin1String(l.field(i).name);
        if (tricky.contains(name))
            v << tricky.value(name);
        else if (name.size() <= l.field(i).maxLength)
            v << name;
        else
            v << QString(QChar(u'A' + i / 26)) + QChar(u'a' + i % 26);
    }
    // One entry per layout field, in layout order, ready for `RecordLayout::encode`.
    return v;
}

// A formula a spreadsheet would turn into a link unless the cell is held as text.
const QString hyperlink = QStringLiteral("=HYPERLINK(\"http://www.example.it\";\"sito\")");
// Characters HTML must escape, plus € and à, which must survive the windows-1252 encoding.
const QString markup = QStringLiteral("A<B & C \u20AC \u00E0");

// Values a spreadsheet tends to reinterpret: leading zeros, 16-digit numbers beyond double
// precision, "1E5" read as a number, formulas, comma amounts and dates. `exportScreens` expects
// each to come back exactly as typed.
QHash<QString, QString> trickyValues(const QString &archive) {
    if (archive == QLatin1String("contratti"))
        return {{"PartitaIvaCli", "02468130162"}, {"TelCli", "0547123456"}, {"Matricola", "9111111111111111"},
                {"AnnoCostruz", "1E5"}, {"OpInc01", "=1+1"}, {"OpInc02", hyperlink}, {"Marca", markup},
                {"Totale", "1.250,00"}};
    if (archive == QLatin1String("clienti"))
        return {{"PartitaIva", "02468130162"}, {"TelCasa", "0547111111"}, {"TelUff", "0547222222"},
                {"Carta", "4111111111111111"}, {"Matricola", "9111111111111111"}, {"AnnoCostruz", "1E5"},
                {"Note", "=1+1"}, {"Questioni", hyperlink}, {"Marca", markup}, {"DataScade", "15/03/2026"}};
    return {{"NumScheda", "0057"}, {"TelCli", "0547123456"}, {"Matricola", "9111111111111111"},
            {"AnnoCostruz", "1E5"}, {"Annotazioni", "=1+1"}, {"Lavori", hyperlink}, {"Marca", markup},
            {"TotFattura", "0120,50"}};
}


}

// The worksheet file of the three archives and the export screens.
class TestExport : public QObject {
    Q_OBJECT
private:
    // Program folder the screens read archives from and write exports to; recreated for each test.
    std::unique_ptr<ProgramFolderFixture> folder;
    // Catches shown messages and supplies the answers to confirmation questions through
    // `confirmAnswer` and `onShown`.
    std::unique_ptr<Messages::Recorder> recorder;
    // Records the paths the export asks the shell to open, in `opened`, rather than opening them.
    std::unique_ptr<TMisc::Recorder> shell;

private slots:
    // Qt Test calls this before every test function, so each starts with an empty folder and empty
    // recordings.
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        recorder = std::make_unique<Messages::Recorder>();
        shell = std::make_unique<TMisc::Recorder>();
    }
    // Releases the objects in the reverse order of `init`, the folder last.
    void cleanup() {
        shell.reset();
        recorder.reset();
        folder.reset();
    }

    // The windows-1252 charset and the Excel worksheet XML in the head must match byte for byte,
    // down to the first header cell.
    void fileFragments() {
        const RecordLayout &l = Layouts::cliente();
        folder->writeBytes(QStringLiteral("Clienti.pro"),
                           record(l, {{"Cliente", QStringLiteral("A<B & C \"Bar\"")},
                                      {"Note", QStringLiteral("Caff\u00E8 \u20AC 5")}}));
        ExportTable table(ExportDesign::customers());
        table.read(ArchiveFile(folder->file(QStringLiteral("Clienti.pro")), l));
        const QByteArray bytes = ExportWriter::bytes(table);
        QVERIFY(bytes.startsWith("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                                 "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                                 "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" "
                                 "content=\"text/html; charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook>"
                                 "<x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Clienti e Impianti</x:Name>"
                                 "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
                                 "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False"
                                 "</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>"
                                 "False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
                                 "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body>"
                                 "<table x:str><tr><td style=\"text-align: left; font-weight: bold;\" width=250>"
                                 "Cognome e nome Cliente</td>"));
        // à is written as the single windows-1252 byte 0xE0.
        QVERIFY(bytes.contains("<td style=\"text-align: left; font-weight: bold;\" width=250>Modalit\xE0 di pagamento</td>"));
        // <, & and " in a value become entities, and every data cell carries the text format marks
        // of `TEXT_CELL`.
        QVERIFY(bytes.contains("<tr>" TEXT_CELL "A&lt;B &amp; C &quot;Bar&quot;</td>"));
        // è becomes byte 0xE8 and € becomes byte 0x80 in windows-1252.
        QVERIFY(bytes.contains(TEXT_CELL "Caff\xE8 \x80 5</td></tr></table></body></html>"));
        QVERIFY(bytes.endsWith("</tr></table></body></html>"));
        // The whole file is written on one line.
        QVERIFY(!bytes.contains('\n'));
        // Two rows: the header and the single record.
        QCOMPARE(bytes.count("<tr>"), 2);
    }

    // Each NUL, CR, LF and tab in a field becomes one blank: "Via\0Roma\r\n1\t2" gives "Via Roma
    // 1 2", with two blanks for CR LF.
    void controlBytesOfADamagedRecordBecomeBlanks() {
        const RecordLayout &l = Layouts::cliente();
        folder->writeBytes(QStringLiteral("Clienti.pro"),
                           record(l, {{"Cliente", QStringLiteral("Via") + QChar(0) + QStringLiteral("Roma\r\n1\t2")}}));
        ExportTable table(ExportDesign::customers());
        table.read(ArchiveFile(folder->file(QStringLiteral("Clienti.pro")), l));
        const QByteArray bytes = ExportWriter::bytes(table);
        QVERIFY(bytes.contains("<tr>" TEXT_CELL "Via Roma  1 2</td>"));
        QVERIFY(!bytes.contains('\0') && !bytes.contains('\n') && !bytes.contains('\r') && !bytes.contains('\t'));
    }

    // `column` indexes the `ExportTable`, `grid` is the text it holds, and `file` is the cell
    // expected in the written bytes.
    void joinedColumns_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QByteArray>("file");
        // Column 4 of contracts is "Comune di residenza". With both fields empty the table holds
        // the bare " " separator, but the file cell is empty.
        QTest::newRow("contract without town") << "contratti" << record(Layouts::contratto(), {}) << 4 << " "
                                               << QByteArray(TEXT_CELL "</td>");
        QTest::newRow("contract town and province")
            << "contratti"
            << record(Layouts::contratto(), {{"ComuneCli", QStringLiteral("Forl\u00EC")}, {"ProvCli", QStringLiteral("FC")}})
            << 4 << "Forl\u00EC FC" << QByteArray(TEXT_CELL "Forl\xEC FC</td>");
        // Column 23 of work sheets is the invoice column: the table keeps " € ", while the file
        // holds only the € byte 0x80 without the blanks.
        QTest::newRow("sheet without invoice") << "lavoro" << record(Layouts::lavoro(), {}) << 23 << " \u20AC "
                                               << QByteArray(TEXT_CELL "\x80</td>");
    }
    void joinedColumns() {
        QFETCH(QString, archive);
        QFETCH(QByteArray, records);
        QFETCH(int, column);
        QFETCH(QString, grid);
        QFETCH(QByteArray, file);
        // The file name "a" is arbitrary, since `ArchiveFile` gets the path and the layout
        // directly.
        const ExportDesign &d = design(archive);
        folder->writeBytes(QStringLiteral("a"), records);
        ExportTable table(d);
        table.read(ArchiveFile(folder->file(QStringLiteral("a")), d.layout));
        QCOMPARE(table.text(0, column), grid);
        QVERIFY(ExportWriter::bytes(table).contains(file));
    }

    void exportScreens_data() {
        QTest::addColumn<QString>("archive");
        QTest::newRow("contratti") << "contratti";
        QTest::newRow("clienti") << "clienti";
        QTest::newRow("lavoro") << "lavoro";
    }
    // Grid, the two questions, and the file as LibreOffice reads it: every
    // header and every value in its column, each value as typed.
    void exportScreens() {
        QFETCH(QString, archive);
        const ExportDesign &d = design(archive);
        // One record where every field has a value of its own, so each of the 25 columns can be
        // traced back to its field.
        const QStringList values = distinctValues(d.layout, trickyValues(archive));
        QByteArray bytes = d.layout.encode(values);
        // Two more records with only the first column's field set, to "2" and "3", check the row
        // count and the row order.
        for (int i = 2; i <= 3; ++i)
            bytes += record(d.layout, {{d.columns[0].field, QString::number(i)}});
        const QString archivePath = folder->file(QStringLiteral("archivio"));
        // Removes any earlier file so the new bytes are not added to old ones.
        QFile::remove(archivePath);
        folder->writeBytes(QStringLiteral("archivio"), bytes);
        std::unique_ptr<ExportScreen> screen;
        // The contracts and customers screens read fixed names from the folder, so the archive is
        // renamed to match; the work-sheet screen takes its path.
        if (archive == QLatin1String("contratti")) {
            QFile::rename(archivePath, folder->file(QStringLiteral("Contratti.pro")));
            screen = std::make_unique<TfrmExpContratti>(nullptr);
        } else if (archive == QLatin1String("clienti")) {
            QFile::rename(archivePath, folder->file(QStringLiteral("Clienti.pro")));
            screen = std::make_unique<TfrmExpClienti>(nullptr);
        } else {
            screen = std::make_unique<TfrmExpLavoro>(nullptr, archivePath);
        }
        screen->show();
        QAbstractItemModel *grid = screen->grdRecords->model();
        QCOMPARE(grid->rowCount(), 3);
        // 26 grid columns: a leading "N." column plus the 25 export columns, hence `c + 1` below.
        QCOMPARE(grid->columnCount(), 26);
        QCOMPARE(grid->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
        QCOMPARE(grid->index(2, 0).data().toString(), QStringLiteral("3"));
        // The screenshot is named after the screen's object name.
        saveScreenshot(screen.get(), QString::fromUtf8(screen->objectName().toUtf8()));

        const QList<Column> &columns = expectedColumns(archive);
        QCOMPARE(columns.size(), 25);
        QStringList header, row;
        // Builds the expected header and first row from `values`, joining the second field where
        // the column has one.
        for (const Column &c : columns) {
            header << QString::fromUtf8(c.header);
            QString cell = values.at(d.layout.indexOf(QLatin1String(c.field)));
            if (c.joined)
                cell += QString::fromUtf8(c.separator) + values.at(d.layout.indexOf(QLatin1String(c.joined)));
            row << cell;
        }
        for (int c = 0; c < 25; ++c)
            QCOMPARE(grid->index(0, c + 1).data().toString(), row[c]);

        const QString xls = folder->file(QString::fromUtf8(d.fileName));
        recorder->confirmAnswer = false; // "No" to the first question writes nothing
        screen->cmdEsportaClick();
        // Declining the first question leaves no file at all.
        QVERIFY(!QFile::exists(xls));
        recorder->confirmAnswer = true;
        screen->cmdEsportaClick();
        QVERIFY(QFile::exists(xls));
        // The written file is handed to the shell once, its path wrapped in double quotes.
        QCOMPARE(shell->opened, QStringList{QLatin1Char('"') + xls + QLatin1Char('"')});

        QString error;
        const QList<QStringList> rows = libreOfficeRows(xls, folder->path() + QStringLiteral("lo"), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Four rows: the header and the three records.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], header);
        QCOMPARE(rows[1].size(), 25);
        // Collects every cell that differs rather than stopping at the first, so one run names
        // every value the spreadsheet changed.
        QStringList changed;
        for (int c = 0; c < 25; ++c)
            if (rows[1][c] != row[c])
                changed << QStringLiteral("%1: %2 instead of %3").arg(header[c], rows[1][c], row[c]);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
        // The two extra records keep all 25 columns, and their first cell is still their number.
        for (int r = 2; r <= 3; ++r) {
            QCOMPARE(rows[r].size(), 25);
            QCOMPARE(rows[r][0], QString::number(r));
        }
    }

    // The stage is stored as int so the data table needs no registered enum type.
    void failureLeavesTheOldFile_data() {
        QTest::addColumn<int>("stage");
        QTest::newRow("held open") << int(WholeFile::Stage::Open);
        QTest::newRow("disk full") << int(WholeFile::Stage::Flush);
    }
    void failureLeavesTheOldFile() {
        QFETCH(int, stage);
        folder->writeBytes(QStringLiteral("Clienti.xls"), "earlier export");
        folder->writeBytes(QStringLiteral("Clienti.pro"), record(Layouts::cliente(), {{"Cliente", QStringLiteral("Rossi")}}));
        TfrmExpClienti screen(nullptr);
        screen.show();
        {
            // The injected failure lasts only for this block, so the checks after it run
            // unhindered.
            WholeFile::InjectedFailure failure(WholeFile::Stage(stage), QStringLiteral("Clienti.xls"));
            screen.cmdEsportaClick();
        }
        // The earlier export keeps its bytes whatever stage failed.
        QCOMPARE(folder->bytes(QStringLiteral("Clienti.xls")), QByteArray("earlier export"));
        QCOMPARE(recorder->last().text, ExportScreen::exportFailedMessage);
        QVERIFY(shell->opened.isEmpty());
        // `filter` matches names containing "Clienti.xls", so a count of 1 means no extra file
        // with that name in it is left beside the export.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files).filter(QStringLiteral("Clienti.xls")).size(), 1);
    }

    // No injection: a folder that refuses the new file.
    void refusingFolderLeavesNoFile() {
        folder->writeBytes(QStringLiteral("Clienti.pro"), record(Layouts::cliente(), {{"Cliente", QStringLiteral("Rossi")}}));
        TfrmExpClienti screen(nullptr);
        screen.show();
        {
            // The folder refuses new files only inside this block; platforms where this cannot be
            // done skip the test.
            ReadOnlyFolder readOnly(*folder);
            if (!readOnly.active())
                QSKIP("the folder cannot be made to refuse new files here");
            screen.cmdEsportaClick();
        }
        QCOMPARE(recorder->last().text, ExportScreen::exportFailedMessage);
        // The archive is the only file left in the folder.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("Clienti.pro")});
        QVERIFY(shell->opened.isEmpty());
    }

    // An archive that cannot be read would otherwise be exported as an empty
    // one, and the export said to have succeeded.
    void unreadableArchiveIsReportedOnShow() {
        // A directory with the archive's name makes the archive exist but unreadable as a file.
        QVERIFY(QDir().mkdir(folder->file(QStringLiteral("Contratti.pro"))));
        TfrmExpContratti screen(nullptr);
        screen.show();
        // Exactly one message appears on show, and it is of error kind.
        QCOMPARE(recorder->texts(), QStringList{ArchiveError::message()});
        QCOMPARE(int(recorder->last().kind), int(Messages::Kind::Error));
        QCOMPARE(screen.grdRecords->model()->rowCount(), 0);
    }

    // A grid read only in part replaces the earlier export only when the
    // user, told that it is partial, asks for it; success is never claimed.
    void partialReadAsksBeforeReplacing_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced on request") << true;
    }
    void partialReadAsksBeforeReplacing() {
        QFETCH(bool, replace);
        // The same unreadable archive leaves the grid only partly read, with no rows.
        QVERIFY(QDir().mkdir(folder->file(QStringLiteral("Contratti.pro"))));
        folder->writeBytes(QStringLiteral("Contratti.xls"), "earlier export");
        TfrmExpContratti screen(nullptr);
        screen.show();
        QCOMPARE(recorder->texts(), QStringList{ArchiveError::message()});
        // Every question not mentioning "parziale" is answered yes; the partial-read question gets
        // `replace`.
        recorder->onShown = [&](const Messages::Shown &shown) {
            recorder->confirmAnswer = !shown.text.contains(QStringLiteral("parziale")) || replace;
        };
        screen.cmdEsportaClick();
        // Drops the read error shown on `show`, keeping only what the export asked or said.
        const QStringList asked = recorder->texts().mid(1);
        // First question and partial-read question, plus a closing partial notice when the file is
        // replaced.
        QCOMPARE(asked.size(), replace ? 3 : 2);
        QVERIFY2(asked[1].contains(QStringLiteral("non \u00E8 stato letto per intero")) &&
                     asked[1].contains(QStringLiteral("sostituirebbe il file di Excel")),
                 qPrintable(asked[1]));
        for (const QString &text : asked)
            QVERIFY2(!text.contains(QStringLiteral("successo")), qPrintable(text));
        if (replace) {
            QVERIFY2(asked[2].startsWith(QStringLiteral("L'esportazione \u00E8 parziale")), qPrintable(asked[2]));
            // A single `<tr>`: only the header row, since no record was read.
            QCOMPARE(folder->bytes(QStringLiteral("Contratti.xls")).count("<tr>"), 1);
        } else {
            QCOMPARE(folder->bytes(QStringLiteral("Contratti.xls")), QByteArray("earlier export"));
            QVERIFY(shell->opened.isEmpty());
        }
    }

    // With no Contratti.pro the screen shows no message and no rows, yet the export still writes
    // the header row.
    void emptyArchiveGivesTheHeaderRow() {
        TfrmExpContratti screen(nullptr);
        screen.show();
        QVERIFY(recorder->shown.isEmpty());
        QCOMPARE(screen.grdRecords->model()->rowCount(), 0);
        screen.cmdEsportaClick();
        const QByteArray bytes = folder->bytes(QStringLiteral("Contratti.xls"));
        QCOMPARE(bytes.count("<tr>"), 1);
        QVERIFY(bytes.contains(">Cognone e nome Utente</td>"));
    }
};

ORDIVO_TEST(TestExport)
#include "tst_export.moc"
