/*
 * Drives the report form as a user would. A single TfrmRapporto is built in initTestCase and
 * shared; init empties it with cmdNuovoClick before each test, but the folder, and with it the
 * archive and the firm data, lasts across tests. Slots run in declaration order, so warningsAsked
 * runs after dueChecksOpenTheReport and its browse to the last record finds its own save. load
 * fills the form through RecordBinding; type commits a cell through the table's delegate. Tests
 * then read cells, labels, focus and the Record the form gives back.
 */
#include "support/testsupport.h"

#include "reportfixture.h"

#include "efficiency/frmrapporto.h"
#include "efficiency/frmscadenzerapporti.h"
#include "storage/firmdata.h"
#include "forms/formconventions.h"
#include "forms/recordbinding.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "platform/clock.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

class TestFrmRapporto : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> folder;

    // Puts values into the controls by field name through the report layout, the same way a stored
    // record would be shown.
    void load(const QMap<QString, QString> &fields) {
        RecordBinding::write(frmRapporto, Layouts::rapporto(), ReportFixture::record(fields).values());
    }
    // Rows go by (module - 1) x 3 + reading - 1, and columns follow the reading order: flue gas,
    // air, O2, CO2, CO, efficiency, then Bacharach. Row 5, column 4 is M2L3CO.
    QString cell(int row, int column) { return frmRapporto->grdLetture->item(row, column)->text(); }
    // What the table's editor commits into a cell.
    void type(int row, int column, const QString &text) {
        // Uses the delegate's own editor and setModelData, so the delegate's filtering and
        // refusals apply as they would for typing. The editor is destroyed when type returns.
        QTableWidget *grid = frmRapporto->grdLetture;
        QAbstractItemDelegate *delegate = grid->itemDelegate();
        const QModelIndex index = grid->model()->index(row, column);
        std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), index));
        auto *edit = qobject_cast<QLineEdit *>(editor.get());
        QVERIFY(edit);
        QTest::keyClicks(edit, text);
        delegate->setModelData(edit, grid->model(), index);
    }

private slots:
    // The form is shown and made active so that QApplication::focusWidget reports its controls in
    // the focus tests.
    void initTestCase() {
        folder = std::make_unique<ProgramFolderFixture>();
        frmRapporto = new TfrmRapporto;
        frmRapporto->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmRapporto));
        QApplication::setActiveWindow(frmRapporto);
    }
    // The form goes before the folder it was using.
    void cleanupTestCase() {
        delete frmRapporto;
        frmRapporto = nullptr;
        folder.reset();
    }
    void init() { frmRapporto->cmdNuovoClick(); }

    // The readings, the answers and the notes are fields of the record like
    // any other: written by name, they show in the table, the boxes and the
    // notes, and what is typed there comes back in the record.
    void fieldsShowWhereTyped() {
        auto fields = ReportFixture::complete();
        fields["M2L3CO"] = "41";
        fields["M2Bacharach3"] = "1";
        // A note longer than one field spills into the next: 255 characters here plus "bcd" read
        // back as one text.
        fields["Osservazioni1"] = QString(255, u'a');
        fields["Osservazioni2"] = "bcd";
        load(fields);
        QCOMPARE(cell(0, 0), QStringLiteral("120"));
        QCOMPARE(cell(5, 4), QStringLiteral("41"));
        QCOMPARE(cell(5, 6), QStringLiteral("1"));
        // "N" checks only the No box, "C" checks the N.C. box, and "S" checks a single box.
        QVERIFY(frmRapporto->findChild<QCheckBox *>("optLibrettoCompilatoNo")->isChecked());
        QVERIFY(!frmRapporto->findChild<QCheckBox *>("optLibrettoCompilatoSi")->isChecked());
        QVERIFY(frmRapporto->findChild<QCheckBox *>("optEsternoIdoneoNC")->isChecked());
        QVERIFY(frmRapporto->findChild<QCheckBox *>("optRiscaldamento")->isChecked());
        QCOMPARE(frmRapporto->txtOsservazioni->toPlainText(), QString(255, u'a') + "bcd");
        saveScreenshot(frmRapporto, QStringLiteral("frmRapporto_filled_A"));
        // Pages 1 to 3 are saved as screenshots B, C and D.
        for (int page = 1; page < 4; ++page) {
            frmRapporto->tabSezioni->setCurrentIndex(page);
            saveScreenshot(frmRapporto, QStringLiteral("frmRapporto_filled_%1").arg(QChar(u'A' + page)));
        }

        // Row 7, column 2 is module 3, reading 2, O2.
        type(7, 2, QStringLiteral("5,25"));
        QTest::mouseClick(frmRapporto->findChild<QCheckBox *>("optLibrettoCompilatoSi"), Qt::LeftButton);
        // Clicking a checked single box clears it, and the field becomes empty, not "N".
        QTest::mouseClick(frmRapporto->findChild<QCheckBox *>("optRiscaldamento"), Qt::LeftButton);
        frmRapporto->txtPrescrizioni->setPlainText(QStringLiteral("Sostituire il raccordo"));
        const Record r = frmRapporto->record();
        QCOMPARE(r["M3L2O2"], QStringLiteral("5,25"));
        QCOMPARE(r["LibrettoCompilato"], QStringLiteral("S"));
        QCOMPARE(r["Riscaldamento"], QString());
        QCOMPARE(r["Prescrizioni1"], QStringLiteral("Sostituire il raccordo"));
        QCOMPARE(r["Osservazioni2"], QStringLiteral("bcd"));
    }

    // The worked example of the rule: 30 kW standard gas boiler of 2010.
    void figuresFollowTheReadings_data() {
        // In both rows the compared value is two points above the typed efficiency. 90,00 is at
        // least the 89,95 minimum and passes; 89,00 falls short.
        QTest::addColumn<QString>("efficiency");
        QTest::addColumn<QString>("compared");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("88 passes") << "88" << "90,00" << "S\u00EC";
        QTest::newRow("87 fails") << "87" << "89,00" << "No";
    }
    void figuresFollowTheReadings() {
        QFETCH(QString, efficiency);
        QFETCH(QString, compared);
        QFETCH(QString, outcome);
        load(ReportFixture::complete());
        QCOMPARE(frmRapporto->lblRendimentoMinimo->text(), QStringLiteral("89,95"));
        // All three module 1 readings get the same efficiency.
        for (int row = 0; row < 3; ++row)
            type(row, 5, efficiency);
        QCOMPARE(frmRapporto->lblRendimentoConfronto->text(), compared);
        QCOMPARE(frmRapporto->lblEsito->text(), outcome);
        // 35 ppm at 4,5 % O2: 35 x 21 / 16,5
        QCOMPARE(frmRapporto->lblCOCorretto->text(), QStringLiteral("44,55"));
        frmRapporto->setText("txtPotenzaUtile", QStringLiteral("500"));
        QCOMPARE(frmRapporto->lblRendimentoMinimo->text(), QStringLiteral("92,20")); // capped at 400 kW
        // With one reading of the three missing, no compared value is shown.
        frmRapporto->grdLetture->item(1, 5)->setText(QString());
        QVERIFY(frmRapporto->lblRendimentoConfronto->text().isEmpty());
    }

    // Letters never reach a cell; a lone sign cannot be read: it is
    // refused, not taken as zero.
    void unreadableReadingRefused() {
        Messages::Recorder recorder;
        // Letters are dropped while typing, so "1a8,5" arrives as "18,5".
        type(0, 1, QStringLiteral("1a8,5"));
        QCOMPARE(cell(0, 1), QStringLiteral("18,5"));
        // A lone sign is refused with a message; the cell and its field, M1L1O2, stay empty.
        type(0, 2, QStringLiteral("-"));
        // The message may come through the event loop, so the test waits for it.
        QTRY_COMPARE(recorder.shown.size(), 1);
        QVERIFY(recorder.last().text.contains(QStringLiteral("non \u00E8 un numero")));
        QVERIFY(cell(0, 2).isEmpty());
        QVERIFY(frmRapporto->text("txtM1L1O2").isEmpty());
    }

    // The first problem is told and its field takes the focus, on its page.
    void saveShowsTheField_data() {
        QTest::addColumn<QString>("blank");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("page");
        QTest::newRow("address") << "Indirizzo" << "txtIndirizzo" << 0;
        QTest::newRow("check date") << "DataControllo" << "txtDataControllo" << 3;
        QTest::newRow("fuel") << "Combustibile" << "txtCombustibile" << 1;
        QTest::newRow("reading") << "M1L2CO" << "grdLetture" << 2;
    }
    void saveShowsTheField() {
        QFETCH(QString, blank);
        QFETCH(QString, focus);
        QFETCH(int, page);
        auto fields = ReportFixture::complete();
        fields[blank] = QString();
        load(fields);
        // Starts on a different page from the expected one, so the switch to the field's page is
        // seen.
        frmRapporto->tabSezioni->setCurrentIndex(page == 0 ? 3 : 0);
        Messages::Recorder recorder;
        QTest::mouseClick(frmRapporto->cmdSalva, Qt::LeftButton);
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Warning));
        QCOMPARE(frmRapporto->tabSezioni->currentIndex(), page);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        // Focus may land on a child of the named control, such as an inner editor.
        QVERIFY2(focused->objectName() == focus || focused->parentWidget()->objectName() == focus,
                 qPrintable(focused->objectName()));
        if (focus == QLatin1String("grdLetture"))
            QCOMPARE(frmRapporto->grdLetture->currentRow(), 1);
        // This holds because no earlier slot has saved into the shared folder.
        QVERIFY(!QFile::exists(folder->file(QStringLiteral("Rapporti.pro"))));
    }

    // Enter and Tab go on from the last control of a page to the first of
    // the next, in the order of the national model, showing its page;
    // Shift+Tab goes back the same way. A table's own Enter stays in it.
    void keysCrossThePages_data() {
        // A second word "last" in from starts on the table's last cell; key "Enter in a cell"
        // first edits cell (0,0).
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("page");
        QTest::newRow("A-C last, Enter") << "txtTrattamentoSanitaria" << "Enter" << "txtNumeroGT" << 1;
        QTest::newRow("A-C last, Tab") << "txtTrattamentoSanitaria" << "Tab" << "optLocaleIdoneoSi" << 1;
        QTest::newRow("D first, Shift+Tab") << "optLocaleIdoneoSi" << "Shift+Tab" << "txtTrattamentoSanitaria" << 0;
        QTest::newRow("firm, then B") << "btnDatiDitta" << "Tab" << "optDichiarazioneConformitaSi" << 0;
        QTest::newRow("B last, then C") << "optLibrettoCompilatoNo" << "Tab" << "txtDurezza" << 0;
        QTest::newRow("date within the chain") << "txtDataInstallazione" << "Enter" << "txtMarca" << 1;
        QTest::newRow("D-E last, Enter") << "txtAltraNorma" << "Enter" << "grdLetture" << 2;
        QTest::newRow("D-E last, Tab") << "txtAltraNorma" << "Tab" << "grdLetture" << 2;
        QTest::newRow("first cell, Shift+Tab") << "grdLetture" << "Shift+Tab" << "txtAltraNorma" << 1;
        QTest::newRow("last cell, Tab") << "grdLetture last" << "Tab" << "txtM1Portata" << 2;
        QTest::newRow("readings, Enter") << "grdLetture" << "Enter" << "txtM1Portata" << 2;
        QTest::newRow("cell typed, Enter") << "grdLetture" << "Enter in a cell" << "grdLetture" << 2;
        QTest::newRow("E last, Enter") << "txtM4NOx" << "Enter" << "txtProssimaManutenzione" << 3;
        QTest::newRow("E last, Tab") << "txtM4NOx" << "Tab" << "optValvole" << 3;
        QTest::newRow("F first, Shift+Tab") << "optValvole" << "Shift+Tab" << "txtM4NOx" << 2;
        QTest::newRow("note, Tab") << "txtOsservazioni" << "Tab" << "txtRaccomandazioni" << 3;
    }
    void keysCrossThePages() {
        QFETCH(QString, from);
        QFETCH(QString, key);
        QFETCH(QString, focus);
        QFETCH(int, page);
        // Only the first word names the control.
        QWidget *start = frmRapporto->findChild<QWidget *>(from.section(u' ', 0, 0));
        QVERIFY(start);
        // Its page is shown first, or the control could not take focus.
        FormConventions::showPagesOf(start);
        start->setFocus();
        QTableWidget *grid = frmRapporto->grdLetture;
        if (start == grid) // from its first cell, or the last one
            grid->setCurrentCell(from.endsWith(QLatin1String("last")) ? grid->rowCount() - 1 : 0,
                                 from.endsWith(QLatin1String("last")) ? grid->columnCount() - 1 : 0);
        QWidget *receiver = QApplication::focusWidget();
        // Typing in an open cell editor, the Enter must commit the value and stay in the table,
        // not jump to the next control.
        if (key == QLatin1String("Enter in a cell")) {
            grid->editItem(grid->item(0, 0));
            receiver = QApplication::focusWidget();
            QVERIFY(receiver != grid);
            QTest::keyClicks(receiver, QStringLiteral("120"));
        }
        if (key == QLatin1String("Tab"))
            QTest::keyClick(receiver, Qt::Key_Tab);
        else if (key == QLatin1String("Shift+Tab"))
            QTest::keyClick(receiver, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(receiver, Qt::Key_Return);
        QApplication::processEvents(); // a cell's editor closes after its Enter
        QCOMPARE(frmRapporto->tabSezioni->currentIndex(), page);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QVERIFY2(focused->objectName() == focus || focused->parentWidget()->objectName() == focus,
                 qPrintable(focused->objectName()));
        // Visible means the focus page was shown along with the focus.
        QVERIFY(focused->isVisible());
        if (key == QLatin1String("Enter in a cell"))
            QCOMPARE(cell(0, 0), QStringLiteral("120"));
    }

    void cadastreFile();
    void dueChecksOpenTheReport();

    // A failing outcome asks first; a No keeps the report off the archive.
    void warningsAsked() {
        auto fields = ReportFixture::complete();
        // 86,00 in every reading fails the check, so saving must first ask.
        ReportFixture::setReadings(fields, 1, {"120", "20", "4,5", "9,1", "35", "86,00"});
        load(fields);
        Messages::Recorder recorder;
        recorder.confirmAnswer = false;
        QTest::mouseClick(frmRapporto->cmdSalva, Qt::LeftButton);
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Confirmation));
        // With No, nothing is saved and no position is shown.
        QVERIFY(frmRapporto->lblPosizione->text().isEmpty());
        recorder.confirmAnswer = true;
        QTest::mouseClick(frmRapporto->cmdSalva, Qt::LeftButton);
        QVERIFY(!frmRapporto->lblPosizione->text().isEmpty());

        frmRapporto->cmdNuovoClick();
        QVERIFY(cell(0, 0).isEmpty());
        saveScreenshot(frmRapporto, QStringLiteral("frmRapporto_empty"));
        // The last record is the one saved just above; its outcome is worked out again from the
        // stored readings.
        frmRapporto->browse(NavButton::Last);
        QCOMPARE(cell(2, 5), QStringLiteral("86,00"));
        QCOMPARE(frmRapporto->lblEsito->text(), QStringLiteral("No"));
        QCOMPARE(frmRapporto->text("txtMarca"), QStringLiteral("Vaillant"));
    }
};

// Without firm data the first press warns, sends focus to the firm data button and writes no file.
// Once the firm data is stored, a second press writes the file and names it. The firm data stays
// in the shared folder for the slots that follow.
void TestFrmRapporto::cadastreFile() {
    load(ReportFixture::complete());
    Messages::Recorder recorder;
    QTest::mouseClick(frmRapporto->cmdCatasto, Qt::LeftButton);
    QCOMPARE(recorder.shown.size(), 1);
    QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Warning));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(frmRapporto->btnDatiDitta));
    // The name comes from the cadastre code and the 10/11/2026 check date.
    const QString file = folder->file(QStringLiteral("AllegatoII_CIT0012345_20261110.xml"));
    QVERIFY(!QFile::exists(file));

    FirmData::Firm firm;
    firm.reaUfficio = QStringLiteral("TO");
    firm.reaNumero = QStringLiteral("998877");
    firm.codiceFiscale = QStringLiteral("12345670157");
    FirmData::write(firm);
    QTest::mouseClick(frmRapporto->cmdCatasto, Qt::LeftButton);
    QCOMPARE(recorder.shown.size(), 2);
    QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Information));
    QVERIFY(recorder.last().text.contains(QStringLiteral("AllegatoII_CIT0012345_20261110.xml")));
    QVERIFY(QFile::exists(file));
}

// An overdue check is listed; a double click brings its report back.
void TestFrmRapporto::dueChecksOpenTheReport() {
    // A check date long past, and a serial unique to this test, so its line can be found as
    // overdue.
    auto fields = ReportFixture::complete();
    fields["DataControllo"] = "10/11/2020";
    fields["Matricola"] = "SCADUTA-1";
    load(fields);
    Messages::Recorder recorder;
    QTest::mouseClick(frmRapporto->cmdSalva, Qt::LeftButton);
    // The saved record's position, compared after the list reopens it.
    const QString position = frmRapporto->lblPosizione->text();
    QVERIFY(!position.isEmpty());
    frmRapporto->cmdNuovoClick();

    TfrmScadenzeRapporti list(frmRapporto);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    saveScreenshot(&list, QStringLiteral("frmScadenzeRapporti"));
    // The row is found by serial, not assumed, since other saved reports may share the list.
    int row = -1;
    for (int i = 0; i < int(list.lines().size()); ++i)
        if (list.lines()[i].text.contains(QStringLiteral("SCADUTA-1")))
            row = i;
    QVERIFY(row >= 0);
    list.selectRow(row);
    // Return on the selected row does what the double click does, and the same position proves the
    // same record came back.
    QTest::keyClick(list.lstRecords, Qt::Key_Return);
    QCOMPARE(frmRapporto->text("txtMatricola"), QStringLiteral("SCADUTA-1"));
    QCOMPARE(frmRapporto->lblPosizione->text(), position);
}

ORDIVO_TEST(TestFrmRapporto)
#include "tst_frmrapporto.moc"
