/*
 * Drives the cost summary window through Qt Test the way a user would: it types into its combo
 * lists, presses its buttons and reads what the modal statement window shows. Each test function
 * gets a fresh program folder fixture, a new criteria window and a message recorder from init, and
 * cleanup removes them again. The central helper is view(). Before it clicks the view button, it
 * queues a zero-delay callback, so that the callback runs inside the statement's modal event loop,
 * copies its labels and lines, runs any extra checks and then closes it. Messages are read back
 * from the recorder, whose confirmAnswer also answers the print confirmation question.
 */
#include "support/testsupport.h"

#include "sheetfixture.h"

#include "gui/messages.h"
#include "worksheets/frmmenuriepcosti.h"
#include "worksheets/costsummary.h"
#include "worksheets/frmriepcosti.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The cost summary as the user asks for it: the criteria, their checks and
// messages, the statement and its printout.
class TestFrmRiepCosti : public QObject {
    Q_OBJECT
private:
    // Test functions write year files into this folder and ask it for paths with file(). It is
    // rebuilt in init and dropped last in cleanup, so no test function sees another's files.
    std::unique_ptr<ProgramFolderFixture> folder;
    std::unique_ptr<Messages::Recorder> recorder;
    // The same window is also stored in the global frmMenuRiepCosti, which cleanup sets back to
    // null after deleting it.
    TfrmMenuRiepCosti *criteria = nullptr;

    void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The list gets focus so that the key clicks reach it. Its old text is cleared so the typed
    // text replaces it instead of being added to it, and a later change of focus then runs the
    // window's leave handling on exactly what was typed.
    void choose(QComboBox *list, const QString &typed) {
        list->setFocus();
        list->setEditText(QString());
        QTest::keyClicks(list, typed);
    }
    // The lists are filled in order, and each one loses focus when the next one takes it, so every
    // entry goes through the same leave handling that listsEmptiedWhenLeftWrong checks.
    void period(const QString &d1, const QString &m1, const QString &d2, const QString &m2) {
        choose(criteria->txtGiornoInizio, d1);
        choose(criteria->txtMeseInizio, m1);
        choose(criteria->txtGiornoFine, d2);
        choose(criteria->txtMeseFine, m2);
        criteria->txtCliente->setFocus(); // leaves the last list
    }
    // A copy taken while the statement is still open, because the window is closed before view()
    // returns. shown stays false when no statement appeared, as happens when a check stops it with
    // a message.
    struct Seen {
        bool shown = false;
        QString total, interval, customer, conta;
        QStringList lines;
    };
    // Presses "Visualizza riepilogo", reads the statement, then runs `then` on it before it closes.
    Seen view(const std::function<void(TfrmRiepCosti &)> &then = {}) {
        Seen seen;
        // The timer is queued before the click because the click does not return while the modal
        // statement runs its own event loop. The zero-delay callback fires inside that loop, and
        // processEvents lets the statement finish its pending work before it is read.
        QTimer::singleShot(0, this, [&] {
            QApplication::processEvents();
            // When the active modal widget is not a statement, nothing is read and seen.shown
            // stays false.
            auto *s = qobject_cast<TfrmRiepCosti *>(QApplication::activeModalWidget());
            if (!s)
                return;
            seen.shown = true;
            seen.total = s->lblTotCosti->text();
            seen.interval = s->lblIntervallo->text();
            seen.customer = s->titTipologia->text();
            seen.conta = s->lblConta->text();
            for (const ListLine &l : s->lines())
                seen.lines << l.text;
            if (then)
                then(*s);
            // Closing ends the modal loop, so the click and then view() can return.
            s->close();
        });
        click(criteria->btnVisualizza);
        return seen;
    }

private slots:
    // The folder exists before the window is built, and the year is set before the recorder
    // starts. The window is shown, exposed and made active so that focus checks and key clicks
    // reach it.
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        criteria = frmMenuRiepCosti = new TfrmMenuRiepCosti;
        criteria->txtAnno->setText(QStringLiteral("2025"));
        recorder = std::make_unique<Messages::Recorder>();
        criteria->show();
        QVERIFY(QTest::qWaitForWindowExposed(criteria));
        QApplication::setActiveWindow(criteria);
    }
    // The screenshot is taken while the window still exists. The recorder goes before the window
    // is deleted, and the folder goes last.
    void cleanup() {
        saveScreenshot(criteria, QStringLiteral("frmMenuRiepCosti"));
        recorder.reset();
        delete criteria;
        criteria = frmMenuRiepCosti = nullptr;
        folder.reset();
    }

    // The start and end year labels follow txtAnno: setting it to 2024 changes lblAnnoFine at
    // once, without any other step.
    void showEmptiesTheCriteria() {
        QCOMPARE(criteria->lblAnnoInizio->text(), QStringLiteral("2025"));
        QCOMPARE(criteria->lblAnnoFine->text(), QStringLiteral("2025"));
        QCOMPARE(QApplication::focusWidget(), criteria->txtCliente);
        criteria->txtAnno->setText(QStringLiteral("2024"));
        QCOMPARE(criteria->lblAnnoFine->text(), QStringLiteral("2024"));
    }

    // Each row types one entry and expects the text left after the list loses focus. "7" is padded
    // to "07", "32" and the abbreviation "mar" are emptied, and "MARZO" is kept with the case it
    // was typed in.
    void listsEmptiedWhenLeftWrong_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("day 7") << "txtGiornoInizio" << "7" << "07";
        QTest::newRow("day 07") << "txtGiornoInizio" << "07" << "07";
        QTest::newRow("day 32") << "txtGiornoFine" << "32" << "";
        QTest::newRow("month mar") << "txtMeseInizio" << "mar" << "";
        QTest::newRow("month MARZO") << "txtMeseFine" << "MARZO" << "MARZO";
    }
    void listsEmptiedWhenLeftWrong() {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // The list column holds object names, which are looked up among the window's children.
        auto *box = criteria->findChild<QComboBox *>(list);
        choose(box, typed);
        criteria->txtMatricola->setFocus();
        QCOMPARE(box->currentText(), kept);
    }

    // Each row breaks exactly one rule and keeps the other entries valid, so the single message
    // shows which check fires. The end month "aprile" is in lower case, yet only the date 31/04
    // that does not exist is reported. 2025 is not a leap year, so 29 February fails here, while
    // statementOfTheWholeYear accepts it in 2024.
    void checksAndMessagesInOrder_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("period");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // The kinds are stored as plain ints so that the column has a simple type. Missing or
        // malformed entries give a warning, and dates that do not exist or are out of order give a
        // plain message.
        const int warning = int(Messages::Kind::Warning), plain = int(Messages::Kind::Plain);
        const QString valid = QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo \u00E8 necessario indicare una "
                                             "data valida.");
        QTest::newRow("three-digit year") << "202" << QStringList{"01", "Gennaio", "31", "Dicembre"} << warning
                                          << "Attenzione: indicare l'anno solare utilizzando quattro cifre.";
        QTest::newRow("no start day") << "2025" << QStringList{"", "Gennaio", "31", "Dicembre"} << warning
                                      << "Attenzione: indicare il giorno di inizio intervallo selezionandolo "
                                         "dall'elenco a cascata.";
        QTest::newRow("no end month") << "2025" << QStringList{"01", "Gennaio", "31", ""} << warning
                                      << "Attenzione: indicare il mese di fine intervallo selezionandolo "
                                         "dall'elenco a cascata.";
        QTest::newRow("29 February 2025") << "2025" << QStringList{"29", "Febbraio", "31", "Dicembre"} << plain
                                          << "Attenzione: la data 29/02/2025 di inizio intervallo non esiste." + valid;
        QTest::newRow("31 April end") << "2025" << QStringList{"01", "Aprile", "31", "aprile"} << plain
                                      << "Attenzione: la data 31/04/2025 di fine intervallo non esiste." + valid;
        QTest::newRow("start after end") << "2025" << QStringList{"10", "Marzo", "09", "Marzo"} << plain
                                         << QStringLiteral("Attenzione: la data di fine intervallo (09/03/2025) non "
                                                           "pu\u00F2 essere anteriore a quella di inizio intervallo "
                                                           "(10/03/2025).\n\r\n\rPer poter visualizzare il riepilogo "
                                                           "\u00E8 necessario indicare un intervallo di tempo valido.");
    }
    // A failed check must open no statement, record exactly one message of the expected kind, and
    // leave lblAttendere hidden.
    void checksAndMessagesInOrder() {
        QFETCH(QString, year);
        QFETCH(QStringList, period);
        QFETCH(int, kind);
        QFETCH(QString, message);
        criteria->txtAnno->setText(year);
        // The call goes through this-> because the fetched local variable period hides the member
        // function.
        this->period(period[0], period[1], period[2], period[3]);
        const Seen seen = view();
        QVERIFY(!seen.shown);
        QCOMPARE(recorder->texts(), QStringList{message});
        QCOMPARE(int(recorder->last().kind), kind);
        QVERIFY(criteria->lblAttendere->isHidden());
    }

    // Only the two 2024 sheets fall in 29/02–31/12, so the total is 120,5 + 30 = 150,50, while the
    // 2023 sheet with 1000 is left out. The later sheet n. 10 is listed first. An empty customer
    // is shown as "- - -", and conta is 0 because every amount could be read.
    void statementOfTheWholeYear() {
        folder->writeBytes(QStringLiteral("2024.lav"),
                           yearFile({{"2", "29/02/2024", "Rossi", "XAB123", "120,5"},
                                     {"10", "01/03/2024", "Bianchi", "CD34", "30"},
                                     {"9", "15/05/2023", "Verdi", "", "1000"}}));
        criteria->txtAnno->setText(QStringLiteral("2024"));
        period(QStringLiteral("29"), QStringLiteral("Febbraio"), QStringLiteral("31"), QStringLiteral("Dicembre"));
        const Seen seen = view();
        QVERIFY(seen.shown);
        QCOMPARE(seen.total, QStringLiteral("150,50"));
        QCOMPARE(seen.interval, QStringLiteral("Dal   29/02/2024   al   31/12/2024"));
        QCOMPARE(seen.customer, QStringLiteral("- - -"));
        QCOMPARE(seen.conta, QStringLiteral("0"));
        QCOMPARE(seen.lines.size(), 2);
        QVERIFY(seen.lines[0].startsWith(QStringLiteral("Scheda n. 10 del")));
        QCOMPARE(criteria->lblFile->text(), folder->file(QStringLiteral("2024.lav")));
        QVERIFY(recorder->shown.isEmpty());
        QVERIFY(criteria->lblAttendere->isHidden());
    }

    // The fault mended: a bad amount no longer ends the statement at "0,00".
    void unreadableSheetsAreReported() {
        // The customer filter "rossi" matches "Rossi", so all three sheets are listed. Only 8,5 is
        // added to the total. "12,x" is the one counted as unreadable (conta 1, one warning), and
        // the empty amount adds nothing and raises no message.
        folder->writeBytes(QStringLiteral("2025.lav"), yearFile({{"1", "05/03/2025", "Rossi", "", "12,x"},
                                                                 {"2", "05/03/2025", "Rossi", "", ""},
                                                                 {"3", "06/03/2025", "Rossi", "", "8,5"}}));
        criteria->txtCliente->setText(QStringLiteral("rossi"));
        period(QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"), QStringLiteral("Dicembre"));
        const Seen seen = view();
        QCOMPARE(seen.lines.size(), 3);
        QCOMPARE(seen.total, QStringLiteral("8,50"));
        QCOMPARE(seen.customer, QStringLiteral("rossi"));
        QCOMPARE(seen.conta, QStringLiteral("1"));
        QCOMPARE(recorder->texts(), QStringList{CostSummary::uncountedMessage(1)});
        QCOMPARE(recorder->last().kind, Messages::Kind::Warning);
    }

    // The question is asked on both clicks. The refusal opens no print dialog, and the acceptance
    // opens exactly one, which PrintDialogAnswer points at the pdf path. The PDF then has to
    // contain the heading, the separator, the interval and the euro total 120,5 + 30 = 150,50.
    void printoutAsksAndAddsItsClosingLines() {
        folder->writeBytes(QStringLiteral("2025.lav"), yearFile({{"1", "05/03/2025", "Rossi", "", "120,5"},
                                                                 {"2", "06/03/2025", "Rossi", "", "30"}}));
        period(QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"), QStringLiteral("Dicembre"));
        const QString pdf = folder->file(QStringLiteral("riepilogo.pdf"));
        int dialogs = -1;
        view([&](TfrmRiepCosti &s) {
            QCOMPARE(s.btnStampa->text(), QStringLiteral("Stampa riepilogo"));
            // Declared inside the callback, so it answers and counts only the dialogs that the
            // statement opens.
            PrintDialogAnswer answer(pdf);
            recorder->confirmAnswer = false;
            click(s.btnStampa);
            QCOMPARE(answer.shown, 0);
            recorder->confirmAnswer = true;
            click(s.btnStampa);
            dialogs = answer.shown;
        });
        QCOMPARE(dialogs, 1);
        QCOMPARE(recorder->texts(), (QStringList{"Si vuole stampare il presente riepilogo?",
                                                 "Si vuole stampare il presente riepilogo?"}));
        const QString printed = pdfText(pdf);
        QVERIFY(printed.contains(QStringLiteral("Riepilogo Schede di Lavoro - Cliente: - - -")));
        QVERIFY(printed.contains(QStringLiteral("- - - - - - - - - - - - - - - -")));
        QVERIFY(printed.contains(QStringLiteral("INTERVALLO SELEZIONATO: Dal 01/01/2025 al 31/12/2025")));
        QVERIFY(printed.contains(QStringLiteral("TOTALE IMPORTI FATTURATI: \u20AC 150,50")));
    }

    // No year file is written, so the statement is empty. Printing stops at once with a message
    // and no dialog, and viewing the year leaves 2025.lav behind.
    void emptyStatementPrintsNothing() {
        period(QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"), QStringLiteral("Dicembre"));
        int dialogs = -1;
        QString total;
        view([&](TfrmRiepCosti &s) {
            PrintDialogAnswer answer(folder->file(QStringLiteral("vuoto.pdf")));
            click(s.btnStampa);
            dialogs = answer.shown;
            total = s.lblTotCosti->text();
        });
        QCOMPARE(dialogs, 0);
        QCOMPARE(total, QStringLiteral("0,00"));
        QCOMPARE(recorder->texts(), QStringList{"Operazione di stampa non applicabile: il riepilogo non contiene "
                                                "nessuna voce."});
        QVERIFY(QFile::exists(folder->file(QStringLiteral("2025.lav")))); // a missing year is left created, empty
    }

    // The statement opens nothing, so a double click on a line leaves it open.
    void doubleClickKeepsTheStatementOpen() {
        folder->writeBytes(QStringLiteral("2025.lav"), yearFile({{"1", "05/03/2025", "Rossi", "", "1"}}));
        period(QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"), QStringLiteral("Dicembre"));
        bool open = false, caption = true;
        // A single click first selects the line, so the double click lands on a selected entry,
        // just as a user's would.
        view([&](TfrmRiepCosti &s) {
            QWidget *viewport = s.lstRecords->viewport();
            const QPoint onLine = s.lstRecords->visualRect(s.lstRecords->model()->index(0, 0)).center();
            QTest::mouseClick(viewport, Qt::LeftButton, {}, onLine);
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, onLine);
            open = s.isVisible();
            caption = s.findChild<QLabel *>(QStringLiteral("lblDoppioClic"))->isVisible();
        });
        QVERIFY(open);
        QVERIFY(!caption); // nothing invites a double click either
    }

    // The statement's find text outlives the statement.
    void findTextKeptForTheRun() {
        // Two names contain "ross". With nothing selected, the first search lands on row 0. In a
        // second statement, with row 0 selected and the same text entered, the search goes on to
        // the other match at row 2.
        folder->writeBytes(QStringLiteral("2025.lav"), yearFile({{"1", "05/03/2025", "Rossi", "", "1"},
                                                                 {"2", "06/03/2025", "Bianchi", "", "1"},
                                                                 {"3", "07/03/2025", "Rossini", "", "1"}}));
        period(QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"), QStringLiteral("Dicembre"));
        int first = -1, second = -1;
        view([&](TfrmRiepCosti &s) {
            s.txtTrova->setText(QStringLiteral("ross"));
            // Return must leave focus in the find box and not act as a press of btnTrova.
            QTest::keyClick(s.txtTrova, Qt::Key_Return); // no special effect
            QCOMPARE(QApplication::focusWidget(), s.txtTrova);
            click(s.btnTrova);
            first = s.selectedRow();
        });
        view([&](TfrmRiepCosti &s) {
            s.txtTrova->setText(QStringLiteral("ross"));
            s.selectRow(0);
            click(s.btnTrova); // the same text again: continues from the selection
            second = s.selectedRow();
        });
        QCOMPARE(first, 0);
        QCOMPARE(second, 2);
    }
};

ORDIVO_TEST(TestFrmRiepCosti)
#include "tst_frmriepcosti.moc"
