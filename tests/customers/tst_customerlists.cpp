/*
 * Tests the maintenance schedule (TfrmScadenzario) and the recontact list (TfrmRicontatta), from
 * the text of each line up to the screens. An installation is given as eight text fields, put into
 * a cliente-layout record by record(), then either turned into a CustomerSummary for the line and
 * due-date rules or appended to Clienti.pro by write() before a screen is opened. Each test gets
 * its own ProgramFolderFixture, a clock fixed at 9:00 on 10/03/2025 and a new TfrmClienti, made in
 * init and deleted in cleanup. Screen tests watch shown messages through Messages::Recorder and
 * read the listed lines through texts().
 */
#include "support/testsupport.h"

#include "customers/customerlines.h"
#include "customers/customerlists.h"
#include "customers/frmclienti.h"
#include "gui/messages.h"
#include "gui/printing.h"
#include "platform/clock.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// The eight archive fields these tests fill; record() copies each pointed-to string into a
// QString, so the pointers only need to live through that call.
struct Installation {
    const char *cliente, *recapito, *marca, *matricola, *scade, *preavviso, *ricontatta, *questioni;
};

// Every field of the layout starts empty and only the eight named ones are set, each at the index
// the layout gives its name.
QStringList record(const Installation &i) {
    const RecordLayout &l = Layouts::cliente();
    QStringList values(l.fieldCount());
    const auto set = [&](const char *name, const char *value) { values[l.indexOf(QLatin1String(name))] = QString::fromUtf8(value); };
    set("Cliente", i.cliente);
    set("Recapito", i.recapito);
    set("Marca", i.marca);
    set("Matricola", i.matricola);
    set("DataScade", i.scade);
    set("Preavviso", i.preavviso);
    set("Ricontatta", i.ricontatta);
    set("Questioni", i.questioni);
    return values;
}

// The record is encoded to archive bytes and read back with fromRecord, so a summary passes
// through the same encoding as a stored record.
CustomerSummary summary(const Installation &i) {
    const QByteArray bytes = Layouts::cliente().encode(record(i));
    return CustomerSummary::fromRecord(bytes.constData());
}
}

class TestCustomerLists : public QObject {
    Q_OBJECT
private slots:
    // The clock is fixed before the card is created, so "today" in the due checks and the printing
    // date are both 10/03/2025.
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        Clock::fix(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
        frmClienti = new TfrmClienti;
    }
    // The card is deleted before the folder fixture is reset.
    void cleanup() {
        delete frmClienti;
        frmClienti = nullptr;
        folder.reset();
    }

    void lineFormats_data() {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("schedule");
        QTest::addColumn<QString>("recontact");
        const auto blanks = [](int n) { return QString(n, u' '); };
        // Each field after the name follows two blanks and is padded: the phone part to 25, the
        // brand to 20, the serial part to 29, so the head is 30 + (2+25) + (2+20) + (2+29) = 110
        // characters.
        const QString rest = QStringLiteral("  Tel. 0543 123456") + blanks(9) + QStringLiteral("  Vaillant") + blanks(12) +
                             QStringLiteral("  Matr. n. VT-22") + blanks(15);
        // An 11-letter name takes 19 blanks to reach the 30-character name column.
        QTest::newRow("short fields padded")
            << "Rossi Mario" << QStringLiteral("Rossi Mario") + blanks(19) + rest + QStringLiteral("  Scadenza: 15/03/2025")
            << QStringLiteral("Rossi Mario") + blanks(19) + rest + QStringLiteral("  Richiamare per il preventivo");
        // A longer name is cut to its first 30 characters, and the two-blank separator follows
        // directly.
        QTest::newRow("long name cut at 30")
            << "Termoidraulica Romagnola di Rossi Mario"
            << QStringLiteral("Termoidraulica Romagnola di Ro") + rest + QStringLiteral("  Scadenza: 15/03/2025")
            << QStringLiteral("Termoidraulica Romagnola di Ro") + rest + QStringLiteral("  Richiamare per il preventivo");
    }
    void lineFormats() {
        QFETCH(QString, cliente);
        QFETCH(QString, schedule);
        QFETCH(QString, recontact);
        const QByteArray name = cliente.toUtf8();
        const CustomerSummary c = summary(
            {name.constData(), "0543 123456", "Vaillant", "VT-22", "15/03/2025", "5", "S\u00EC", "Richiamare per il preventivo"});
        QCOMPARE(CustomerLines::scheduleLine(c), schedule);
        QCOMPARE(CustomerLines::recontactLine(c), recontact);
        // The padding and the cut both give a 110-character head, whatever the name length.
        QCOMPARE(CustomerLines::head(c).size(), 110);
    }

    // Line breaks stored in a damaged record are removed, not turned into blanks: "1/3/\r\n2025"
    // shows as 1/3/2025 and the issues text joins its two words.
    void lineBreaksOfADamagedRecordDropped() {
        const CustomerSummary c = summary({"Bianchi", "", "", "", "1/3/\r\n2025", "", "S\u00EC", "Caldaia\nrumorosa"});
        const QString head = CustomerLines::head(c);
        QCOMPARE(CustomerLines::scheduleLine(c), head + QStringLiteral("  Scadenza: 1/3/2025"));
        QCOMPARE(CustomerLines::recontactLine(c), head + QStringLiteral("  Caldaiarumorosa"));
    }

    void emptyIssuesEndWithTwoBlanks() {
        // With no issues text the recontact line is the head plus the two separator blanks, 110 +
        // 2 = 112 characters, ending in blanks.
        const CustomerSummary c = summary({"Bianchi", "", "", "", "", "", "S\u00EC", ""});
        QVERIFY(CustomerLines::recontactLine(c).endsWith(QStringLiteral("                      ")));
        QCOMPARE(CustomerLines::recontactLine(c).size(), 112);
    }

    // Today is 10/03/2025.
    void dueWindow_data() {
        QTest::addColumn<QString>("scade");
        QTest::addColumn<QString>("preavviso");
        QTest::addColumn<bool>("listed");
        QTest::newRow("first day of the notice") << "15/03/2025" << "5" << true;
        QTest::newRow("a day before the notice") << "15/03/2025" << "4" << false;
        QTest::newRow("due today, no notice") << "10/03/2025" << "0" << true;
        QTest::newRow("due yesterday") << "09/03/2025" << "365" << false;
        QTest::newRow("far ahead") << "10/03/2026" << "364" << false;
        QTest::newRow("not a date") << "31/02/2025" << "30" << false;
        QTest::newRow("notice not a number") << "12/03/2025" << "x" << false;
        QTest::newRow("across the year") << "02/01/2026" << "300" << true;
    }
    void dueWindow() {
        QFETCH(QString, scade);
        QFETCH(QString, preavviso);
        QFETCH(bool, listed);
        const QByteArray d = scade.toLatin1(), p = preavviso.toLatin1();
        const CustomerSummary c = summary({"Rossi", "", "", "", d.constData(), p.constData(), "No", ""});
        QCOMPARE(CustomerLines::dueForNotice(c, Clock::today()), listed);
    }

    // A record that cannot be read in the middle of the archive hides nothing
    // after it, and the user is told how many were left out.
    void scheduleListsTheDueInFileOrder() {
        // The second record (impossible date) and the fifth (notice with letters) cannot be read,
        // and the third is not due until 27/03, so the list keeps the first at position 1 and the
        // fourth at position 4, and the warning counts 2.
        write({{"Rossi Mario", "", "Baxi", "1", "15/03/2025", "5", "No", ""},
               {"Guasto", "", "", "", "99/99/2025", "5", "No", ""},
               {"Bianchi", "", "Vaillant", "2", "01/04/2025", "5", "No", ""},
               {"Verdi", "", "Ariston", "3", "10/03/2025", "0", "No", ""},
               {"Neri", "", "Baxi", "4", "12/03/2025", "7 gg", "No", ""}});
        Messages::Recorder recorder;
        TfrmScadenzario screen(nullptr);
        show(screen);
        // The warning arrives after the window is shown, so the check waits for it.
        QTRY_COMPARE(recorder.texts(), QStringList{CustomerLines::unreadableMessage(2)});
        QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Warning));
        QCOMPARE(texts(screen).size(), 2);
        QVERIFY(texts(screen)[0].startsWith(QStringLiteral("Rossi Mario")));
        QVERIFY(texts(screen)[1].startsWith(QStringLiteral("Verdi")));
        QCOMPARE(screen.lines()[1].position, 4);
        // After the warning, focus goes back to the search box.
        QCOMPARE(QApplication::focusWidget(), screen.txtTrova);
    }

    // A count of one gets the singular wording with no number; larger counts state the number and
    // use the plural.
    void unreadableMessage_data() {
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << 1 << QStringLiteral(
            "Attenzione: un impianto non \u00E8 stato considerato nello scadenzario perch\u00E9 la sua data di "
            "scadenza o i suoi giorni di preavviso non risultano leggibili.\n\r\n\rControllare la scheda in archivio.");
        QTest::newRow("three") << 3 << QStringLiteral(
            "Attenzione: 3 impianti non sono stati considerati nello scadenzario perch\u00E9 la loro data di scadenza "
            "o i loro giorni di preavviso non risultano leggibili.\n\r\n\rControllare le schede in archivio.");
    }
    void unreadableMessage() {
        QFETCH(int, leftOut);
        QFETCH(QString, message);
        QCOMPARE(CustomerLines::unreadableMessage(leftOut), message);
    }

    // Every record readable: nothing to tell.
    void readableScheduleSaysNothing() {
        write({{"Rossi Mario", "", "Baxi", "1", "15/03/2025", "5", "No", ""},
               {"Bianchi", "", "Vaillant", "2", "01/04/2025", "5", "No", ""}});
        Messages::Recorder recorder;
        TfrmScadenzario screen(nullptr);
        show(screen);
        // Delivers any queued message before checking that none was shown, since the
        // unreadable-record warning of the previous test arrives after the window is shown.
        QCoreApplication::sendPostedEvents();
        // Only the first installation is due; the second opens on 27/03.
        QCOMPARE(texts(screen).size(), 1);
        QVERIFY(recorder.shown.isEmpty());
    }

    void recontactListsOnlySi() {
        QVERIFY2(folder->copyFixture(QStringLiteral("Clienti.pro")), "fixture missing from tests/fixtures");
        TfrmRicontatta screen(nullptr);
        show(screen);
        QCOMPARE(screen.lines().size(), size_t(1)); // "Sì" listed; "No" and "Fo" not
        QCOMPARE(screen.lines()[0].position, 1);
        QCOMPARE(screen.windowTitle(), QStringLiteral(" Riepilogo Clienti da ricontattare"));
    }

    // With no archive the schedule opens empty and Clienti.pro exists afterwards; Trova on an
    // empty list answers with a plain notice instead of searching.
    void missingArchiveGivesAnEmptyList() {
        TfrmScadenzario screen(nullptr);
        show(screen);
        QVERIFY(screen.lines().empty());
        QVERIFY(QFile::exists(folder->file(QStringLiteral("Clienti.pro"))));
        Messages::Recorder recorder;
        QTest::mouseClick(screen.btnTrova, Qt::LeftButton);
        QCOMPARE(recorder.texts(),
                 QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
        QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Plain));
    }

    void unreadableArchiveIsReportedAndTheListStaysUsable() {
        // A folder named Clienti.pro makes the archive impossible to open as a file.
        QDir().mkdir(folder->file(QStringLiteral("Clienti.pro"))); // no file can be opened there
        Messages::Recorder recorder;
        TfrmScadenzario screen(nullptr);
        show(screen);
        // The archive error is reported once, as an Error, and the screen stays open with no
        // lines.
        QTRY_COMPARE(recorder.texts(), QStringList{ArchiveError::message()});
        QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Error));
        QVERIFY(screen.isVisible());
        QVERIFY(screen.lines().empty());
        QTest::mouseClick(screen.btnTrova, Qt::LeftButton);
        QCOMPARE(recorder.shown.size(), 2); // the empty list's own message
    }

    void findWalksTheMatches() {
        // "ross" matches the first and third names whatever the case; Return in the box moves
        // focus to btnTrova, each Return there selects the next match, and after the last it wraps
        // to row 0.
        write({{"Rossi Mario", "", "", "", "", "", "S\u00EC", ""},
               {"Bianchi", "", "", "", "", "", "S\u00EC", ""},
               {"Rossini", "", "", "", "", "", "S\u00EC", ""}});
        TfrmRicontatta screen(nullptr);
        show(screen);
        QTest::keyClicks(screen.txtTrova, QStringLiteral("ross"));
        QTest::keyClick(screen.txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), screen.btnTrova);
        QList<int> rows;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(screen.btnTrova, Qt::Key_Return);
            rows << screen.selectedRow();
        }
        QCOMPARE(rows, (QList<int>{0, 2, 0}));
    }

    // Two installations that give the same line: the one clicked is loaded,
    // not the last of the archive. Enter on a line does what a double click does.
    void doubleClickLoadsTheRecordOfItsLine_data() {
        QTest::addColumn<bool>("enter");
        QTest::newRow("double click") << false;
        QTest::newRow("Enter") << true;
    }
    // Both lines read the same, so the loaded record must come from the line's stored position:
    // the card shows position 1 and the first issues text.
    void doubleClickLoadsTheRecordOfItsLine() {
        QFETCH(bool, enter);
        write({{"Rossi Mario", "", "Baxi", "1", "15/03/2025", "5", "No", "primo"},
               {"Rossi Mario", "", "Baxi", "1", "15/03/2025", "5", "No", "secondo"}});
        TfrmScadenzario screen(frmClienti);
        show(screen);
        const QStringList lines = texts(screen);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], lines[1]);
        const QModelIndex first = screen.lstRecords->model()->index(0, 0);
        const QRect where = screen.lstRecords->visualRect(first);
        // The single click selects row 0 first, so the Enter case acts on that row.
        QTest::mouseClick(screen.lstRecords->viewport(), Qt::LeftButton, {}, where.center());
        if (enter)
            QTest::keyClick(screen.lstRecords, Qt::Key_Return);
        else
            QTest::mouseDClick(screen.lstRecords->viewport(), Qt::LeftButton, {}, where.center());
        QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(frmClienti->text("txtQuestioni"), QStringLiteral("primo"));
        QVERIFY(!screen.isVisible());
        QVERIFY(screen.lines().empty()); // closing empties the list
    }

    // 150 installations due: the printout runs over several landscape pages,
    // the printing date once, after the last line.
    void printoutRunsOverPages() {
        // Names are padded to three digits, so checking "Cliente 001" cannot match inside "Cliente
        // 010" or "Cliente 100".
        std::vector<Installation> many;
        QList<QByteArray> names;
        for (int i = 1; i <= 150; ++i)
            names << QStringLiteral("Cliente %1").arg(i, 3, 10, QLatin1Char('0')).toUtf8();
        for (const QByteArray &n : names)
            many.push_back({n.constData(), "0543", "Baxi", "M", "12/03/2025", "5", "No", ""});
        write(many);
        TfrmScadenzario screen(nullptr);
        show(screen);
        const QString pdf = folder->file(QStringLiteral("scadenzario.pdf"));
        // PdfRedirect writes the print job into the given PDF and counts the print dialogs shown.
        Printing::PdfRedirect printer(pdf);
        QTest::mouseClick(screen.btnStampa, Qt::LeftButton);
        QCOMPARE(printer.dialogs, 1);
        // The job, and the file the dialog proposes, are named after the list.
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Scadenzario manutenzioni"));
        // 150 lines need at least three pages; the size must start with the landscape width in
        // either of its two printed forms.
        QVERIFY(pdfInfo(pdf, QStringLiteral("Pages")).toInt() >= 3);
        const QString size = pdfInfo(pdf, QStringLiteral("Page size"));
        QVERIFY2(size.startsWith(QStringLiteral("842")) || size.startsWith(QStringLiteral("841.89")), qPrintable(size));
        const QString text = pdfText(pdf);
        // The printing date and the title each appear exactly once, and the date comes after the
        // last line.
        QCOMPARE(text.count(QStringLiteral("Stampa eseguita in data 10/03/2025")), 1);
        QCOMPARE(text.count(QStringLiteral("Scadenzario manutenzioni")), 1);
        QVERIFY(text.indexOf(QStringLiteral("Stampa eseguita")) > text.indexOf(QStringLiteral("Cliente 150")));
        for (int i = 1; i <= 150; ++i)
            QVERIFY2(text.contains(QStringLiteral("Cliente %1").arg(i, 3, 10, QLatin1Char('0'))), qPrintable(QString::number(i)));
        if (!qEnvironmentVariableIsEmpty("ORDIVO_SCREENSHOTS"))
            saveScreenshot(&screen, QStringLiteral("frmScadenzario"));
    }

private:
    // Appends each installation in order to Clienti.pro, so list positions follow the vector's
    // order, counting from 1.
    void write(const std::vector<Installation> &all) {
        ArchiveFile archive(folder->file(QStringLiteral("Clienti.pro")), Layouts::cliente());
        for (const Installation &i : all)
            archive.append(record(i));
    }
    // Waits until the window is exposed and makes it active, so the focus and key checks act on
    // this screen.
    static void show(ListScreen &screen) {
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QApplication::setActiveWindow(&screen);
    }
    static QStringList texts(const ListScreen &screen) {
        QStringList out;
        for (const ListLine &l : screen.lines())
            out << l.text;
        return out;
    }

    std::unique_ptr<ProgramFolderFixture> folder;
};

ORDIVO_TEST(TestCustomerLists)
#include "tst_customerlists.moc"
