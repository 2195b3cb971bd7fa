/*
 * Drives the work sheet card through its buttons, keys and fields against a fresh program folder
 * whose archive is 2026.lav. init builds a new card, stores it in the frmLavoro global as well as
 * the member, and points its file label at the archive. It then attaches a message Recorder and
 * shows the card, and cleanup undoes these steps in reverse. Helpers type into named line edits
 * key by key and click buttons. onModal schedules a callback for the next modal dialog, which lets
 * a test drive a dialog the card opens while the card's own click is still blocking. Assertions
 * read the archive bytes back to check record sizes, offsets and field contents.
 */
#include "support/testsupport.h"

#include "sheetfixture.h"

#include "forms/recordbinding.h"
#include "forms/timeofday.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "platform/shellopen.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"
#include "worksheets/frmdariconsegnare.h"
#include "worksheets/frmlavoro.h"
#include "worksheets/frmstampalav.h"
#include "worksheets/worksheetdocument.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The work sheet card as the user drives it, its not-returned list and its
// documents.
class TestFrmLavoro : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ProgramFolderFixture> folder;
    std::unique_ptr<Messages::Recorder> recorder;
    TfrmLavoro *card = nullptr;

    // The year matches the date the tests expect the card to show for new sheets.
    QString archive() const { return folder->file(QStringLiteral("2026.lav")); }
    QString text(const char *name) const { return card->text(name); }
    void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Clears first so that value replaces what was there, then sends keys one by one so the
    // field's own input filters apply; name must belong to a QLineEdit.
    void type(const char *name, const QString &value) {
        auto *edit = qobject_cast<QLineEdit *>(card->control(name));
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, value);
    }
    // Runs `inside` on the next modal window, then closes it.
    template <class Dialog>
    void onModal(const std::function<void(Dialog &)> &inside) {
        // The timer, tied to this, fires once the click that follows starts the dialog's modal
        // loop. processEvents first lets the dialog become the active modal widget, and if that
        // widget is not a Dialog, nothing runs.
        QTimer::singleShot(0, this, [inside] {
            QApplication::processEvents();
            if (auto *d = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
                inside(*d);
                // close is skipped when inside has already dismissed the dialog.
                if (d->isVisible())
                    d->close();
            }
        });
    }

private slots:
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        // The global is set as well as the member, so code that reaches the card through frmLavoro
        // sees this instance.
        card = frmLavoro = new TfrmLavoro;
        // The tests then expect the card to read and write the archive at this path.
        card->lblFile->setText(archive());
        // The recorder is attached before the card is shown, so any message raised while showing
        // is captured.
        recorder = std::make_unique<Messages::Recorder>();
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card));
        QApplication::setActiveWindow(card);
    }
    void cleanup() {
        // The screenshot is taken while the card still exists. The recorder is released before the
        // card is deleted, and the global is cleared so it never points at a deleted card between
        // tests.
        saveScreenshot(card, QStringLiteral("frmLavoro"));
        recorder.reset();
        delete card;
        card = frmLavoro = nullptr;
        folder.reset();
    }

    // A fresh card is expected to show the ready text, an amount of 0,00, no position and focus in
    // the first field.
    void opensBlank() {
        QCOMPARE(card->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        QCOMPARE(text("txtTotFattura"), QStringLiteral("0,00"));
        QCOMPARE(card->lblPosizione->text(), QString());
        QCOMPARE(QApplication::focusWidget(), card->control("txtTipoImpianto"));
        QVERIFY(!QFile::exists(archive())); // showing the card does not touch the archive
    }

    // The new number is the configured start plus the sheets already in the year. A start of 50
    // with 7 sheets gives 57. With no settings file the start is 1, so an empty year gives 1, and
    // a blank start also acts as 1, giving 1 + 2 = 3.
    void newNumbersFromTheStartAndTheCount_data() {
        QTest::addColumn<QString>("start"); // empty: no settings file
        QTest::addColumn<int>("sheets");
        QTest::addColumn<QString>("number");
        QTest::newRow("empty year, default start") << "" << 0 << "1";
        QTest::newRow("start 50, 7 sheets") << "50" << 7 << "57";
        QTest::newRow("blank start") << " " << 2 << "3";
    }
    void newNumbersFromTheStartAndTheCount() {
        QFETCH(QString, start);
        QFETCH(int, sheets);
        QFETCH(QString, number);
        if (!start.isEmpty())
            folder->writeBytes(QStringLiteral("Contratti.ini"),
                               "[Numerazione Schede Lavoro]\r\nInizio=" + start.toLatin1() + "\r\n");
        QList<Sheet> list;
        for (int i = 0; i < sheets; ++i)
            list.append({QString::number(i + 1), "01/01/2026", "A", "", "1"});
        // With no sheets no archive is written, so cmdNuovo meets a missing file and is expected
        // to create it.
        if (sheets > 0)
            folder->writeBytes(QStringLiteral("2026.lav"), yearFile(list));
        click(card->cmdNuovo);
        QCOMPARE(text("txtNumScheda"), number);
        QCOMPARE(text("txtData"), QStringLiteral("14/03/2026"));
        QCOMPARE(card->lblPosizione->text(), QString());
        QVERIFY(QFile::exists(archive())); // created empty when missing
        QVERIFY(recorder->shown.isEmpty());
    }

    // Save checks run in a fixed order: brand, customer, number, date, then whether the date
    // exists. Only the first failure is reported, as a warning, and focus moves to its field. A
    // customer of one blank counts as missing.
    void saveChecksInOrder_data() {
        QTest::addColumn<QString>("marca");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("num");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("all empty") << "" << "" << "" << "" << QStringLiteral(
            "Attenzione: per salvare la scheda \u00E8 necessario indicare la marca e il modello di impianto.")
                                   << "txtMarca";
        QTest::newRow("no customer") << "Baxi" << " " << "" << "" << QStringLiteral(
            "Attenzione: per salvare la scheda \u00E8 necessario indicare il nome o la ragione sociale del Cliente.")
                                     << "txtCliente";
        QTest::newRow("no number") << "Baxi" << "Rossi" << "" << "" << QStringLiteral(
            "Attenzione: per salvare la scheda \u00E8 necessario indicare il numero della Scheda di Lavoro.")
                                   << "txtNumScheda";
        QTest::newRow("no date") << "Baxi" << "Rossi" << "3" << "" << QStringLiteral(
            "Attenzione: per salvare la scheda \u00E8 necessario indicare la data della Scheda di Lavoro.")
                                 << "txtData";
        // The break sequence \n\r\n\r is compared exactly as written.
        QTest::newRow("no such date") << "Baxi" << "Rossi" << "3" << "29/02/2025" << QStringLiteral(
            "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda \u00E8 necessario indicare "
            "una data valida nel formato gg/mm/anno.")
                                      << "txtData";
    }
    void saveChecksInOrder() {
        QFETCH(QString, marca);
        QFETCH(QString, cliente);
        QFETCH(QString, num);
        QFETCH(QString, data);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        type("txtMarca", marca);
        type("txtCliente", cliente);
        type("txtNumScheda", num);
        // The date is set directly rather than typed key by key.
        card->txtData->setText(data);
        click(card->cmdSalva);
        QCOMPARE(recorder->texts(), QStringList{message});
        QCOMPARE(recorder->last().kind, Messages::Kind::Warning);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // A refused save must not create the archive.
        QVERIFY(!QFile::exists(archive()));
    }

    // "Sì" and "No" at the record's offsets; three sheets are three records.
    void flagsAtTheirOffsetsAndWholeRecords() {
        click(card->cmdNuovo);
        type("txtMarca", QStringLiteral("Baxi"));
        type("txtCliente", QStringLiteral("  Rossi Mario  "));
        card->chkGaranzia->setChecked(true);
        click(card->cmdSalva);
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(recorder->texts(), QStringList{CardRecords::insertedMessage});
        const QByteArray record = folder->bytes(QStringLiteral("2026.lav"));
        // One sheet's record is 4347 bytes, and three sheets later give 3 × 4347 = 13041.
        QCOMPARE(record.size(), 4347);
        // Each field starts with a length byte: 2 for the two Latin-1 bytes of "Sì", then 2 for
        // "No".
        QCOMPARE(record.mid(2835, 3), QByteArray("\x02S\xEC"));
        QCOMPARE(record.mid(2838, 3), QByteArray("\x02No"));
        // 0x0B is 11, the length of "Rossi Mario" once the typed blanks are trimmed.
        QCOMPARE(record.mid(710, 12), QByteArray("\x0BRossi Mario")); // trimmed
        QCOMPARE(record.mid(2797, 5), QByteArray("\x04" "0,00"));

        // A second save of the same sheet rewrites its record, so the size stays at one record and
        // the message becomes savedMessage.
        click(card->cmdSalva); // overwrites in place
        QCOMPARE(folder->bytes(QStringLiteral("2026.lav")).size(), 4347);
        QCOMPARE(recorder->last().text, CardRecords::savedMessage);
        for (int i = 0; i < 2; ++i) {
            click(card->cmdNuovo);
            type("txtMarca", QStringLiteral("Baxi"));
            type("txtCliente", QStringLiteral("Bianchi"));
            click(card->cmdSalva);
        }
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("3"));
        QCOMPARE(folder->bytes(QStringLiteral("2026.lav")).size(), 13041);
    }

    void flagOfAnotherProgramLeavesTheBox() {
        const RecordLayout &l = Layouts::lavoro();
        QStringList odd = Sheet{"1", "01/01/2026", "A", "", "1"}.values();
        odd[l.indexOf(QStringLiteral("Garanzia"))] = QStringLiteral("X");
        QStringList yes = odd;
        yes[l.indexOf(QStringLiteral("Garanzia"))] = Flag::yes;
        folder->writeBytes(QStringLiteral("2026.lav"), l.encode(yes) + l.encode(odd));
        // The first record holds Flag::yes and is expected to tick the box; the second holds "X".
        click(card->cmdPrimo);
        QVERIFY(card->chkGaranzia->isChecked());
        click(card->cmdAvanti);
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("2"));
        QVERIFY(card->chkGaranzia->isChecked()); // neither "Sì" nor "No": unchanged
        // Hiding and showing the card again is expected to clear the box.
        card->hide();
        card->show(); // a new visit starts empty
        QVERIFY(!card->chkGaranzia->isChecked());
    }

    void damagedYearBrowses() {
        QByteArray bytes = yearFile({{"1", "01/01/2026", "A", "", "1"}, {"2", "02/01/2026", "B", "", "2"}});
        // Offset 31 is counted within the second record, which starts at byte 4347.
        bytes[4347 + 31] = char(0xFF); // the second sheet's date claims more than its field
        bytes.append("torn");
        folder->writeBytes(QStringLiteral("2026.lav"), bytes);
        // The second record still loads, with its customer intact.
        click(card->cmdUltimo);
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("2"));
        QCOMPARE(text("txtCliente"), QStringLiteral("B"));
        QCOMPARE(text("txtData").size(), 10); // clamped to the field: the date and the bytes after it
        // The four torn bytes after the two records do not make a third sheet, so moving forward
        // stays at position 2.
        click(card->cmdAvanti);
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("2"));
    }

    void clockAndTodayButtons() {
        // The clock and calendar buttons fill in the time and date the tests expect, and one
        // Backspace empties the whole date rather than one character.
        click(card->impOraAccetta);
        QCOMPARE(text("txtOraAccetta"), QStringLiteral("09:30"));
        click(card->impDataRiconsegna);
        QCOMPARE(text("txtDataRiconsegna"), QStringLiteral("14/03/2026"));
        QTest::keyClick(card->control("txtDataRiconsegna"), Qt::Key_Backspace);
        QCOMPARE(text("txtDataRiconsegna"), QString());
    }

    // On leaving with Return the amount is written with two decimals. A letter is refused while
    // typing, so "1a2" arrives as "12" and leaves as "12,00".
    void amountLeavesNormalised_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("12,5") << "12,5" << "12,50";
        QTest::newRow("7") << "7" << "7,00";
        QTest::newRow("letters refused as typed") << "1a2" << "12,00";
    }
    void amountLeavesNormalised() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        type("txtTotFattura", typed);
        QTest::keyClick(card->control("txtTotFattura"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtDataRiconsegna"));
        QCOMPARE(text("txtTotFattura"), kept);
    }

    // Enter selects the amount it enters, so what is typed replaces "0,00".
    void enterSelectsTheAmount() {
        QCOMPARE(text("txtTotFattura"), QStringLiteral("0,00"));
        card->control("txtFattura")->setFocus();
        // Return in txtFattura is expected to move focus to the amount.
        QTest::keyClick(card->control("txtFattura"), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("185,5"));
        QCOMPARE(text("txtTotFattura"), QStringLiteral("185,5"));
    }

    // A time that does not exist draws the refusal message, keeps focus in the field and leaves
    // the text as typed. A valid time is padded, so "7:45" becomes "07:45". A null expected value
    // marks a refusal, which an empty string would not do.
    void timesRefusedUnlessTheyExist_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept"); // null: refused
        QTest::newRow("start 25:99") << "txtOraAccetta" << "25:99" << QString();
        QTest::newRow("return 25:99") << "txtOraRiconsegna" << "25:99" << QString();
        QTest::newRow("return 7:45") << "txtOraRiconsegna" << "7:45" << "07:45";
    }
    void timesRefusedUnlessTheyExist() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        type(field.toLatin1().constData(), typed);
        card->control("txtTipoImpianto")->setFocus();
        // Delivers posted events so that the check run on leaving the field has happened before
        // the assertions.
        QCoreApplication::sendPostedEvents();
        if (kept.isNull()) {
            QCOMPARE(recorder->texts(), QStringList{TimeOfDay::refusedMessage()});
            QCOMPARE(QApplication::focusWidget()->objectName(), field);
            QCOMPARE(text(field.toLatin1().constData()), typed);
        } else {
            QVERIFY(recorder->shown.isEmpty());
            QCOMPARE(text(field.toLatin1().constData()), kept);
        }
    }

    // Return is expected to move focus through the work block in exactly this order. Focus starts
    // on the first name, so the loop begins at the second. Names are compared by prefix, so a
    // focus widget whose name extends the expected one also passes.
    void enterChainOfTheWorkBlock() {
        const QStringList chain = {"txtOraAccetta",      "txtLuogo",   "txtTecnico",     "txtAnomalie",
                                   "txtControlli",       "txtLavori",  "txtRicambi",     "txtRaccomandazioni",
                                   "txtStato",           "txtAnnotazioni", "txtFattura", "txtTotFattura",
                                   "txtDataRiconsegna"};
        card->control("txtOraAccetta")->setFocus();
        for (int i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName().left(chain[i].size()), chain[i]);
        }
    }

    // The fault mended: a double click loads the clicked sheet itself, even
    // when another sheet gives the very same line.
    void notReturnedListLoadsTheClickedSheet() {
        // Only sheets flagged No are listed. The two identical sheets 5 give two equal lines,
        // while the "Sì" sheet 6 and sheet 7 with "X" are left out.
        folder->writeBytes(QStringLiteral("2026.lav"),
                           yearFile({{"5", "01/02/2026", "Rossi", "", "10"},
                                     {"6", "02/02/2026", "Verdi", "", "10", Flag::yes},
                                     {"5", "01/02/2026", "Rossi", "", "10"},
                                     {"7", "03/02/2026", "Neri", "", "10", QStringLiteral("X")}}));
        QStringList lines;
        onModal<TfrmDaRiconsegnare>([&](TfrmDaRiconsegnare &list) {
            for (const ListLine &l : list.lines())
                lines << l.text;
            // The first row is clicked to select it, then double-clicked at the same point.
            const QPoint first = list.lstRecords->visualRect(list.lstRecords->model()->index(0, 0)).center();
            QTest::mouseClick(list.lstRecords->viewport(), Qt::LeftButton, {}, first);
            QTest::mouseDClick(list.lstRecords->viewport(), Qt::LeftButton, {}, first);
        });
        click(card->cmdRiconsegnati);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], lines[1]);
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("1")); // not the later twin
        QCOMPARE(text("txtCliente"), QStringLiteral("Rossi"));
    }

    void documentFromTheCard() {
        type("txtTipoImpianto", QStringLiteral("Caldaia"));
        card->chkRiconsegnato->setChecked(true);
        // Reads the card's fields into a record with the work-sheet layout, so the document is
        // filled from what the card shows and not from the archive.
        const Record sheet = RecordBinding::record(card, Layouts::lavoro());
        ReportTemplate t = WorksheetDocument::makeTemplate();
        // A null picture and a fixed date and time keep the footer predictable.
        WorksheetDocument::fill(t, sheet, QImage(), QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        const auto memo = [&t](const char *name) { return t.find(QLatin1String(name))->text.plainText(); };
        // Labelled memos put two blanks after the label. An empty brand leaves just the label and
        // blanks, an unchecked warranty prints "No", and the returned flag prints "Sì" without a
        // label.
        QCOMPARE(memo("txtTipoImpianto"), QStringLiteral("Tipo:  Caldaia"));
        QCOMPARE(memo("txtMarca"), QStringLiteral("Marca e modello:  "));
        QCOMPARE(memo("txtGaranzia"), QStringLiteral("Garanzia:  No"));
        QCOMPARE(memo("txtRiconsegnato"), QStringLiteral("S\u00EC"));
        QCOMPARE(memo("txtFattura"), QStringLiteral(" - Importo totale: \u20AC 0,00"));
        QCOMPARE(memo("txtCalce"), QStringLiteral("Stampa eseguita in data 14/03/2026 alle ore 09:30:00"));
    }

    // No keeps the dialog open; the file is replaced without a question.
    void pdfWithItsInformation() {
        // Tag-like text is expected verbatim in the PDF, so it must not be treated as markup.
        type("txtCliente", QStringLiteral("Rossi <b>Mario</b>"));
        TMisc::Recorder opened;
        // Each of the two exports is followed by a question answered No, hence two recorded
        // messages and nothing opened.
        recorder->confirmAnswer = false;
        bool stillOpen = false;
        onModal<TfrmCrea_PDF_Lav>([&](TfrmCrea_PDF_Lav &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral(" Esporta in PDF"));
            click(d.btnStampa);
            click(d.btnStampa);
            stillOpen = d.isVisible();
        });
        click(card->cmdPDF);
        QVERIFY(stillOpen);
        QCOMPARE(recorder->shown.size(), 2);
        QVERIFY(opened.opened.isEmpty());
        const QString pdf = folder->file(QStringLiteral("Scheda_Intervento.pdf"));
        // The PDF's metadata fields are read back from the written file.
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Fattura"));
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Subject")), QStringLiteral("Fattura"));
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Author")), QStringLiteral("Velmora Software"));
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Creator")), QStringLiteral("Velmora Software"));
        QVERIFY(pdfText(pdf).contains(QStringLiteral("Cognome e nome: Rossi <b>Mario</b>")));

        // With Yes, the export is followed by one request to open the PDF, with its path wrapped
        // in double quotes.
        recorder->confirmAnswer = true;
        onModal<TfrmCrea_PDF_Lav>([&](TfrmCrea_PDF_Lav &d) { click(d.btnStampa); });
        click(card->cmdPDF);
        QCOMPARE(opened.opened, QStringList{u'"' + pdf + u'"'});
    }
};

ORDIVO_TEST(TestFrmLavoro)
#include "tst_frmlavoro.moc"
