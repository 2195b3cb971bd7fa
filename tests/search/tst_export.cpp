#include "support/testsupport.h"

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

namespace {

QByteArray record(const RecordLayout &l, std::initializer_list<std::pair<const char *, QString>> fields) {
    QStringList v(l.fieldCount());
    for (const auto &[name, value] : fields)
        v[l.indexOf(QLatin1String(name))] = value;
    return l.encode(v);
}

const ExportDesign &design(const QString &name) {
    if (name == QLatin1String("contratti"))
        return ExportDesign::contracts();
    if (name == QLatin1String("clienti"))
        return ExportDesign::customers();
    return ExportDesign::workSheets();
}

// The worksheet as LibreOffice reads it, as CSV rows in UTF-8; empty when
// LibreOffice is not installed.
QList<QStringList> libreOfficeRows(const QString &xls, const QString &outDir) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return {};
    QProcess p;
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + outDir + QStringLiteral("/profile"),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                      QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"), outDir, xls});
    p.waitForFinished(300000);
    QFile csv(outDir + QStringLiteral("/") + QFileInfo(xls).completeBaseName() + QStringLiteral(".csv"));
    if (!csv.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> rows;
    for (const QByteArray &line : csv.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QStringList cells; // simple CSV: quoted cells may hold commas
        QString cell;
        bool quoted = false;
        const QString text = QString::fromUtf8(line).remove(u'\r');
        for (int i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (ch == u'"') {
                if (quoted && i + 1 < text.size() && text[i + 1] == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
            } else if (ch == u',' && !quoted) {
                cells << cell;
                cell.clear();
            } else {
                cell += ch;
            }
        }
        cells << cell;
        rows << cells;
    }
    return rows;
}

}

// The worksheet file of the three archives and the export screens.
class TestExport : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ProgramFolderFixture> folder;
    std::unique_ptr<Messages::Recorder> recorder;
    std::unique_ptr<TMisc::Recorder> shell;

private slots:
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        recorder = std::make_unique<Messages::Recorder>();
        shell = std::make_unique<TMisc::Recorder>();
    }
    void cleanup() {
        shell.reset();
        recorder.reset();
        folder.reset();
    }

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
        QVERIFY(bytes.contains("<td style=\"text-align: left; font-weight: bold;\" width=250>Modalit\xE0 di pagamento</td>"));
        QVERIFY(bytes.contains("<tr><td style=\"text-align: left;\">A&lt;B &amp; C &quot;Bar&quot;</td>"));
        QVERIFY(bytes.contains("<td style=\"text-align: left;\">Caff\xE8 \x80 5</td></tr></table></body></html>"));
        QVERIFY(bytes.endsWith("</tr></table></body></html>"));
        QVERIFY(!bytes.contains('\n'));
        QCOMPARE(bytes.count("<tr>"), 2);
    }

    void controlBytesOfADamagedRecordBecomeBlanks() {
        const RecordLayout &l = Layouts::cliente();
        folder->writeBytes(QStringLiteral("Clienti.pro"),
                           record(l, {{"Cliente", QStringLiteral("Via") + QChar(0) + QStringLiteral("Roma\r\n1\t2")}}));
        ExportTable table(ExportDesign::customers());
        table.read(ArchiveFile(folder->file(QStringLiteral("Clienti.pro")), l));
        const QByteArray bytes = ExportWriter::bytes(table);
        QVERIFY(bytes.contains("<tr><td style=\"text-align: left;\">Via Roma  1 2</td>"));
        QVERIFY(!bytes.contains('\0') && !bytes.contains('\n') && !bytes.contains('\r') && !bytes.contains('\t'));
    }

    void joinedColumns_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("contract without town") << "contratti" << record(Layouts::contratto(), {}) << 4 << " "
                                               << QByteArray("<td style=\"text-align: left;\"></td>");
        QTest::newRow("contract town and province")
            << "contratti"
            << record(Layouts::contratto(), {{"ComuneCli", QStringLiteral("Forl\u00EC")}, {"ProvCli", QStringLiteral("FC")}})
            << 4 << "Forl\u00EC FC" << QByteArray("<td style=\"text-align: left;\">Forl\xEC FC</td>");
        QTest::newRow("sheet without invoice") << "lavoro" << record(Layouts::lavoro(), {}) << 23 << " \u20AC "
                                               << QByteArray("<td style=\"text-align: left;\">\x80</td>");
    }
    void joinedColumns() {
        QFETCH(QString, archive);
        QFETCH(QByteArray, records);
        QFETCH(int, column);
        QFETCH(QString, grid);
        QFETCH(QByteArray, file);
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
    // Grid, the two questions, the file as LibreOffice reads it.
    void exportScreens() {
        QFETCH(QString, archive);
        const ExportDesign &d = design(archive);
        const char *first = d.columns[0].field;
        const char *name = "Marca"; // a column of every archive
        const QString tricky = QStringLiteral("A<B & C \u20AC \u00E0");
        QByteArray bytes;
        for (int i = 1; i <= 3; ++i)
            bytes += record(d.layout, {{first, QString::number(i)}, {name, tricky}});
        const QString archivePath = folder->file(QStringLiteral("archivio"));
        QFile::remove(archivePath);
        folder->writeBytes(QStringLiteral("archivio"), bytes);
        std::unique_ptr<ExportScreen> screen;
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
        QCOMPARE(screen->grdRecords->model()->rowCount(), 3);
        QCOMPARE(screen->grdRecords->model()->columnCount(), 26);
        QCOMPARE(screen->grdRecords->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
        QCOMPARE(screen->grdRecords->model()->index(2, 0).data().toString(), QStringLiteral("3"));
        saveScreenshot(screen.get(), QString::fromUtf8(screen->objectName().toUtf8()));

        const QString xls = folder->file(QString::fromUtf8(d.fileName));
        recorder->confirmAnswer = false; // "No" to the first question writes nothing
        screen->cmdEsportaClick();
        QVERIFY(!QFile::exists(xls));
        recorder->confirmAnswer = true;
        screen->cmdEsportaClick();
        QVERIFY(QFile::exists(xls));
        QCOMPARE(shell->opened, QStringList{QLatin1Char('"') + xls + QLatin1Char('"')});

        const QList<QStringList> rows = libreOfficeRows(xls, folder->path() + QStringLiteral("lo"));
        if (rows.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        QCOMPARE(rows.size(), 4);
        QStringList header;
        for (const ExportColumn &c : d.columns)
            header << QString::fromUtf8(c.fileHeader);
        QCOMPARE(rows[0], header);
        const int nameColumn = int(std::find_if(d.columns.begin(), d.columns.end(),
                                                [&](const ExportColumn &c) { return QByteArray(c.field) == name; }) -
                                   d.columns.begin());
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(rows[r].size(), 25);
            QCOMPARE(rows[r][0], QString::number(r));
            QCOMPARE(rows[r][nameColumn], tricky);
        }
    }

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
            WholeFile::InjectedFailure failure(WholeFile::Stage(stage), QStringLiteral("Clienti.xls"));
            screen.cmdEsportaClick();
        }
        QCOMPARE(folder->bytes(QStringLiteral("Clienti.xls")), QByteArray("earlier export"));
        QCOMPARE(recorder->last().text, ExportScreen::exportFailedMessage);
        QVERIFY(shell->opened.isEmpty());
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files).filter(QStringLiteral("Clienti.xls")).size(), 1);
    }

    // No injection: a folder that refuses the new file.
    void refusingFolderLeavesNoFile() {
        folder->writeBytes(QStringLiteral("Clienti.pro"), record(Layouts::cliente(), {{"Cliente", QStringLiteral("Rossi")}}));
        TfrmExpClienti screen(nullptr);
        screen.show();
        {
            ReadOnlyFolder readOnly(*folder);
            if (!readOnly.active())
                QSKIP("the folder cannot be made to refuse new files here");
            screen.cmdEsportaClick();
        }
        QCOMPARE(recorder->last().text, ExportScreen::exportFailedMessage);
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("Clienti.pro")});
        QVERIFY(shell->opened.isEmpty());
    }

    // An archive that cannot be read would otherwise be exported as an empty
    // one, and the export said to have succeeded.
    void unreadableArchiveIsReportedOnShow() {
        QVERIFY(QDir().mkdir(folder->file(QStringLiteral("Contratti.pro"))));
        TfrmExpContratti screen(nullptr);
        screen.show();
        QCOMPARE(recorder->texts(), QStringList{ArchiveError::message()});
        QCOMPARE(int(recorder->last().kind), int(Messages::Kind::Error));
        QCOMPARE(screen.grdRecords->model()->rowCount(), 0);
    }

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
