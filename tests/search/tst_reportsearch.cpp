/*
 * Exercises the report search screen and the report export screen against a three-record report
 * archive in a temporary program folder. writeReports encodes the reports into Rapporti.pro, and
 * each test writes it before opening a screen, because the screens read the archive from that
 * folder. The search test types criteria into named line edits and compares the 1-based record
 * positions it finds. The card test double-clicks a result and checks the parent's controls. The
 * export test checks the export design against the layout, then looks for expected cell texts in
 * the written sheet.
 */
#include "support/testsupport.h"

#include "gui/messages.h"
#include "search/exportscreens.h"
#include "search/exportsheet.h"
#include "search/searchscreens.h"
#include "storage/efficiencylayout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Builds one report as a list holding an empty string for every report field, then fills only the
// named fields, so the names must be spelled exactly as in the layout.
QStringList report(std::initializer_list<std::pair<const char *, const char *>> fields) {
    const RecordLayout &l = Layouts::rapporto();
    QStringList v(l.fieldCount());
    for (const auto &[name, value] : fields)
        v[l.indexOf(QLatin1String(name))] = QString::fromUtf8(value);
    return v;
}

// The records are concatenated in this order, giving positions 1 (Rossi, Torino, gas), 2 (Verdi,
// Torino, gasolio) and 3 (Bruni, Chieri, gasolio). Only the first has a province and a technician,
// which the export checks rely on.
void writeReports(const ProgramFolderFixture &folder) {
    QByteArray bytes;
    for (const QStringList &r :
         {report({{"Responsabile", "Rossi Mario"}, {"Comune", "Torino"}, {"Provincia", "TO"}, {"Indirizzo", "Via Roma 1"},
                  {"Matricola", "111"}, {"Combustibile", "Gas naturale"}, {"DataControllo", "10/03/2024"},
                  {"NomeTecnico", "Luca"}, {"CognomeTecnico", "Bianchi"}}),
          report({{"Responsabile", "Verdi Anna"}, {"Comune", "Torino"}, {"Indirizzo", "Via Po 5"}, {"Matricola", "222"},
                  {"Combustibile", "Gasolio"}, {"DataControllo", "20/03/2025"}}),
          report({{"Responsabile", "Bruni Carla"}, {"Comune", "Chieri"}, {"Indirizzo", "Via Vittorio 2"},
                  {"Matricola", "333"}, {"Combustibile", "Gasolio"}, {"DataControllo", "05/05/2025"}})})
        bytes += Layouts::rapporto().encode(r);
    folder.writeBytes(QStringLiteral("Rapporti.pro"), bytes);
}

}

// The report archive in the search and the export, declared as the other three.
class TestReportSearch : public QObject {
    Q_OBJECT
private slots:
    void search_data() {
        QTest::addColumn<QString>("comune");
        QTest::addColumn<QString>("combustibile");
        QTest::addColumn<QList<qint64>>("positions");
        // Lower-case criteria are typed against the stored "Torino", so matching is expected to
        // ignore case. With two criteria a record must satisfy both, so Torino plus gasolio keeps
        // only record 2.
        QTest::newRow("one criterion") << "torino" << "" << QList<qint64>{1, 2};
        QTest::newRow("both must hold") << "torino" << "gasolio" << QList<qint64>{2};
        QTest::newRow("none") << "Asti" << "" << QList<qint64>{};
    }
    void search() {
        QFETCH(QString, comune);
        QFETCH(QString, combustibile);
        QFETCH(QList<qint64>, positions);
        ProgramFolderFixture folder;
        Messages::Recorder recorder;
        writeReports(folder);
        TfrmTrovaRapporti screen(nullptr);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTest::keyClicks(screen.findChild<QLineEdit *>(QStringLiteral("txtComune")), comune);
        QTest::keyClicks(screen.findChild<QLineEdit *>(QStringLiteral("txtCombustibile")), combustibile);
        QTest::mouseClick(screen.btnCerca, Qt::LeftButton);
        QList<qint64> found;
        for (const ListLine &line : screen.lines())
            found << line.position;
        QCOMPARE(found, positions);
        // The line starts with the responsible person padded to a fixed column, followed by the
        // address and the town joined by a comma.
        if (positions.contains(1))
            QVERIFY(screen.lines()[0].text.startsWith(
                QStringLiteral("Rossi Mario                     Via Roma 1, Torino")));
        // A search must show no message, even when it finds nothing.
        QVERIFY(recorder.shown.isEmpty());
    }

    // A double click loads the whole report into the card that opened the search.
    void loadsIntoCard() {
        ProgramFolderFixture folder;
        writeReports(folder);
        QWidget card;
        const RecordLayout &l = Layouts::rapporto();
        // The card stands in for a report form: one line edit per layout field, named txt plus the
        // field name, and a position label, which are the names the loaded values are looked up
        // by.
        for (int i = 0; i < l.fieldCount(); ++i)
            (new QLineEdit(&card))->setObjectName(QStringLiteral("txt") + QLatin1String(l.field(i).name));
        (new QLabel(&card))->setObjectName(QStringLiteral("lblPosizione"));
        // The search screen is a child of the card, which is the widget the double click is
        // expected to fill.
        auto *screen = new TfrmTrovaRapporti(&card);
        screen->lblMemory->setText(QStringLiteral("rapporti"));
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QApplication::setActiveWindow(screen);
        QTest::keyClicks(screen->findChild<QLineEdit *>(QStringLiteral("txtMatricola")), QStringLiteral("333"));
        QTest::mouseClick(screen->btnCerca, Qt::LeftButton);
        QCOMPARE(screen->lines().size(), size_t(1));
        QListView *list = screen->lstRecords;
        const QRect r = list->visualRect(list->model()->index(0, 0));
        // A single click first selects the row; the double click at the same point then loads it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
        // Bruni's report is the third record written, so the label shows its 1-based position, 3.
        QCOMPARE(card.findChild<QLabel *>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("3"));
        QCOMPARE(card.findChild<QLineEdit *>(QStringLiteral("txtResponsabile"))->text(), QStringLiteral("Bruni Carla"));
        QCOMPARE(card.findChild<QLineEdit *>(QStringLiteral("txtComune"))->text(), QStringLiteral("Chieri"));
    }

    void exportTable() {
        ProgramFolderFixture folder;
        writeReports(folder);
        const ExportDesign &d = ExportDesign::reports();
        // Checks the design itself: it has no more columns than the export table allows, and each
        // column's field, plus its joined field when one is set, exists in the report layout. The
        // failure message names the field.
        QVERIFY(d.columns.size() <= size_t(ExportTable::maxColumns));
        for (const ExportColumn &c : d.columns) {
            QVERIFY2(d.layout.indexOf(QLatin1String(c.field)) >= 0, c.field);
            QVERIFY2(!c.joinedField || d.layout.indexOf(QLatin1String(c.joinedField)) >= 0, c.joinedField);
        }
        TfrmExpRapporti screen(nullptr);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(screen.table().rowCount(), 3);
        const QByteArray sheet = ExportWriter::bytes(screen.table());
        // These texts show joined columns: town with province, and technician first name with
        // surname, each pair separated by a blank.
        QVERIFY(sheet.contains("Torino TO"));
        QVERIFY(sheet.contains("Luca Bianchi"));
        QVERIFY(sheet.contains("10/03/2024"));
    }
};

ORDIVO_TEST(TestReportSearch)
#include "tst_reportsearch.moc"
