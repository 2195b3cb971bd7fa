/*
 * Tests how `CustomerImport` plans and writes rows into the customer archive, and how
 * `MappingMemory` stores column choices. The helpers build a `SheetTable` whose first row holds
 * `kHeaders` and whose data rows are numbered from 2. They map its columns by guessing from those
 * headers, then plan against `Clienti.pro` opened with the customer layout. Every test except
 * `diskFullMidway` first creates its `ProgramFolderFixture`, then appends or plans.
 */
#include "support/testsupport.h"

#include "customerimport/customerimport.h"
#include "customerimport/mappingmemory.h"
#include "platform/inifile.h"
#include "platform/programfolder.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"
#include "storage/settings.h"

#include <QDir>
#include <QTest>

namespace {

// Row values in these tests follow this column order: name, street, town, fiscal code, VAT number.
const QStringList kHeaders = {"Ragione sociale", "Indirizzo", "Comune", "Codice fiscale", "P.IVA"};

// The record is sized to the layout, and every field not passed stays an empty string.
QStringList customer(const QString &name, const QString &street, const QString &town, const QString &fiscal = {},
                     const QString &vat = {}) {
    const RecordLayout &l = Layouts::cliente();
    QStringList v(l.fieldCount());
    v[l.indexOf(QStringLiteral("Cliente"))] = name;
    v[l.indexOf(QStringLiteral("IndirizzoRes"))] = street;
    v[l.indexOf(QStringLiteral("ComuneRes"))] = town;
    v[l.indexOf(QStringLiteral("CodFisc"))] = fiscal;
    v[l.indexOf(QStringLiteral("PartitaIva"))] = vat;
    return v;
}

// Each call opens a fresh `ArchiveFile` on the same path, so a read after a write goes to the file
// rather than to an object's state.
ArchiveFile archive() { return ArchiveFile(ProgramFolder::file(QStringLiteral("Clienti.pro")), Layouts::cliente()); }

// The header sits on row 1 and data rows count up from 2, so three rows get 2, 3 and 4. Empty rows
// are kept as given.
SheetTable sheet(const QList<QStringList> &rows) {
    SheetTable t;
    t.rows.push_back({1, kHeaders});
    int n = 1;
    for (const QStringList &r : rows)
        t.rows.push_back({++n, r});
    return t;
}

// With `importDuplicates` false, rows matching an archived customer are planned as skipped.
ImportPlan planOf(const QList<QStringList> &rows, bool importDuplicates = false) {
    return CustomerImport::plan(sheet(rows), ColumnMapping::guessed(kHeaders), archive(), importDuplicates);
}

}

class TestCustomerImport : public QObject {
    Q_OBJECT
private slots:
    // Against an archive holding one customer: what counts as the same one.
    void duplicates_data() {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("reason"); // empty: not a duplicate
        // The fiscal code matches in lower case, so the comparison ignores letter case. The VAT
        // number alone is enough, even under another name.
        QTest::newRow("same fiscal code, another name") << QStringList{"Rossi M.", "Via Po 3", "Bologna", "rssmra80a01h501u", ""}
                                                        << "stesso codice fiscale";
        QTest::newRow("same VAT number") << QStringList{"Termo Srl", "", "", "", "00743110157"} << "stessa partita IVA";
        // Letter case, doubled blanks and a leading blank do not stop a name-and-address match.
        QTest::newRow("same name and address, other case and blanks")
            << QStringList{"ROSSI  MARIO", "via roma 1", " Forl\u00EC", "", ""} << "stesso nome e indirizzo";
        // Name plus address needs both street and town to agree, as this row and the next show.
        QTest::newRow("same name, another street") << QStringList{"Rossi Mario", "Via Roma 2", "Forl\u00EC", "", ""} << "";
        QTest::newRow("same name, another town") << QStringList{"Rossi Mario", "Via Roma 1", "Cesena", "", ""} << "";
        // A differing fiscal code does not prevent the name-and-address match.
        QTest::newRow("another fiscal code, same name and address")
            << QStringList{"Rossi Mario", "Via Roma 1", "Forl\u00EC", "BNCNNA80A41H501X", ""} << "stesso nome e indirizzo";
    }
    void duplicates() {
        QFETCH(QStringList, row);
        QFETCH(QString, reason);
        ProgramFolderFixture folder;
        // The matching customer is the second record, hence "scheda n. 2" in the note.
        archive().append(customer("Bianchi Anna", "Via Po 1", "Bologna"));
        archive().append(customer("Rossi Mario", "Via Roma 1", "Forl\u00EC", "RSSMRA80A01H501U", "00743110157"));

        // A single sheet row is numbered 2, right after the header.
        const ImportPlan skipping = planOf({row});
        QCOMPARE(skipping.rows[0].number, 2);
        QCOMPARE(skipping.rows[0].skipped(), !reason.isEmpty());
        if (!reason.isEmpty()) {
            QCOMPARE(skipping.rows[0].notes[0].severity, RowNote::Skip);
            QVERIFY2(skipping.rows[0].notes[0].text.contains(QStringLiteral("scheda n. 2, ") + reason),
                     qPrintable(skipping.rows[0].notes[0].text));
        }
        // Asked to, the user gets it written, with a warning.
        const ImportPlan writing = planOf({row}, true);
        // The same row, planned again with duplicates allowed, is counted among the imported rows.
        QVERIFY(!writing.rows[0].skipped());
        QCOMPARE(writing.imported(), 1);
    }

    // Two installations of one customer in the sheet are both new records.
    void oneCustomerTwiceInTheSheet() {
        ProgramFolderFixture folder;
        const QStringList row = {"Verdi Luca", "Via Po 3", "Bologna", "", "01234567897"};
        // Duplicates are sought only in the archive and not among earlier sheet rows, so both
        // copies are planned.
        const ImportPlan plan = planOf({row, row});
        QCOMPARE(plan.imported(), 2);
        QCOMPARE(plan.skipped(), 0);
    }

    // The rows that pass, appended in their order after the records there,
    // encoded by the archive's own codec; the day's copy made first.
    void writesAfterTheDaysCopy() {
        ProgramFolderFixture folder;
        archive().append(customer("Bianchi Anna", "Via Po 1", "Bologna"));
        const QByteArray before = folder.bytes(QStringLiteral("Clienti.pro"));
        // The middle row has no name, so it is skipped. `plan.rows` keeps all three rows in sheet
        // order, which makes `rows[0]` and `rows[2]` the ones written.
        const ImportPlan plan = planOf({{"Verdi Luca", "Via Po 3", "Bologna", "", ""},
                                        {"", "Via senza nome", "Roma", "", ""},
                                        {"Neri Sara", "Corso Italia 2", "Milano", "", ""}});
        QCOMPARE(plan.imported(), 2);
        QCOMPARE(plan.skipped(), 1);
        QList<int> heard;
        const CustomerImport::Written written =
            CustomerImport::write(archive(), plan, [&](int done, int total) { heard << done << total; });
        QCOMPARE(written.records, 2);
        QVERIFY(written.failure.isEmpty());
        QCOMPARE(heard, (QList<int>{2, 2}));
        const RecordLayout &l = Layouts::cliente();
        // The file grows by exactly the two encoded records, with the existing bytes untouched.
        QCOMPARE(folder.bytes(QStringLiteral("Clienti.pro")),
                 before + l.encode(plan.rows[0].values) + l.encode(plan.rows[2].values));
        // Records count from 1: the old record is 1 and the new ones are 2 and 3.
        QCOMPARE(archive().read(3)[0], QStringLiteral("Neri Sara"));
        // The copy is named with some prefix before `Clienti.pro`, and only one is made.
        const QStringList copies = QDir(folder.file(QStringLiteral("Backup"))).entryList({"* Clienti.pro"});
        QCOMPARE(copies.size(), 1);
        QCOMPARE(folder.bytes(QStringLiteral("Backup/") + copies[0]), before);
    }

    // A disk that fills up midway: the records written so far stay, whole,
    // and their number is told.
    void diskFullMidway() {
        // 680 KiB for 200 records is about 3.4 KiB per record, so roughly 75 fit in 256 KiB before
        // the write fails.
        SmallFileSystem disk(256 * 1024);
        SKIP_UNLESS_MOUNTED(disk);
        QList<QStringList> rows;
        for (int i = 0; i < 200; ++i) // 200 records need 680 KiB
            rows << QStringList{QStringLiteral("Cliente %1").arg(i), QStringLiteral("Via %1").arg(i), "Roma", "", ""};
        const ImportPlan plan = planOf(rows);
        const CustomerImport::Written written = CustomerImport::write(archive(), plan);
        QVERIFY(!written.failure.isEmpty());
        QVERIFY(written.records > 0 && written.records < 200);
        const QByteArray bytes = disk.bytes(QStringLiteral("Clienti.pro"));
        // The size is an exact multiple of the record size, so no record is left half-written.
        QCOMPARE(bytes.size(), qsizetype(written.records) * Layouts::cliente().recordSize());
        // Names count from 0, so the last record written, number n, holds "Cliente n-1", which
        // shows that the order is kept.
        QCOMPARE(archive().read(written.records)[0], QStringLiteral("Cliente %1").arg(written.records - 1));
    }

    // The mapping chosen is found again by header name, in any column order;
    // a header never seen is guessed.
    void mappingRemembered() {
        ProgramFolderFixture folder;
        const QStringList headers = {"Cognome", "Nome", "Colore", "Via"};
        ColumnMapping chosen = ColumnMapping::guessed(headers);
        // `targets` is indexed by column, and -1 means the column is left out.
        chosen.targets[1] = -1;                                             // name left out
        chosen.targets[2] = ImportFields::indexOf(QStringLiteral("Note")); // colour into the notes
        MappingMemory::remember(headers, chosen);
        const IniFile ini(folder.file(Settings::fileName));
        // Each field is stored under the section with the header chosen for it, and left-out
        // headers are stored under `leftOutKey`.
        QCOMPARE(ini.read(MappingMemory::section, QStringLiteral("Cliente")), QStringLiteral("Cognome"));
        QCOMPARE(ini.read(MappingMemory::section, QStringLiteral("Note")), QStringLiteral("Colore"));
        QCOMPARE(ini.read(MappingMemory::section, MappingMemory::leftOutKey), QStringLiteral("Nome"));

        // "VIA" and "colore" are found again regardless of case and position. "CAP" was never
        // seen, so it is guessed. "Nome" was left out, so it gets -1.
        const ColumnMapping recalled = MappingMemory::recall({"VIA", "colore", "CAP", "Nome"});
        QCOMPARE(recalled.targets, (std::vector<int>{ImportFields::indexOf(QStringLiteral("IndirizzoRes")),
                                                     ImportFields::indexOf(QStringLiteral("Note")),
                                                     ImportFields::indexOf(QStringLiteral("CapRes")), -1}));
    }
};

ORDIVO_TEST(TestCustomerImport)
#include "tst_customerimport.moc"
