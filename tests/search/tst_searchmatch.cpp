/*
 * Checks the search matching that works directly on encoded record bytes: the per-field
 * containment test, the whole-archive search, the sorting of result lines, and the text of
 * customer and work-sheet lines. The helpers encode customer records with only the name, town and
 * notes set. They also build a customer query whose ten criterion slots map, in order, to ten
 * customer fields, with SearchLines::customer as the line formatter. Criteria are passed as a
 * ten-entry list aligned with those slots, so slot 0 is the name and slot 1 the town.
 */
#include "support/testsupport.h"

#include "search/searchmatch.h"
#include "storage/layouts.h"

#include <QTest>

namespace {

QByteArray customer(const QString &cliente, const QString &comune, const QString &note = QString()) {
    const RecordLayout &l = Layouts::cliente();
    QStringList v(l.fieldCount());
    v[l.indexOf(QStringLiteral("Cliente"))] = cliente;
    v[l.indexOf(QStringLiteral("ComuneRes"))] = comune;
    v[l.indexOf(QStringLiteral("Note"))] = note;
    return l.encode(v);
}

SearchMatch::Query customersQuery() {
    const RecordLayout &l = Layouts::cliente();
    SearchMatch::Query q{&l, {}, SearchLines::customer};
    const char *fields[10] = {"Cliente", "ComuneRes", "PartitaIva", "CodFisc", "TipoImpianto",
                              "Marca",   "Matricola", "Ubicazione", "Questioni", "Note"};
    for (int i = 0; i < 10; ++i)
        q.fields[size_t(i)] = l.indexOf(QLatin1String(fields[i]));
    return q;
}

QStringList criteria(const QString &cliente, const QString &comune) {
    QStringList c(10);
    c[0] = cliente;
    c[1] = comune;
    return c;
}

}

// The matching of the search screens over the raw record bytes.
class TestSearchMatch : public QObject {
    Q_OBJECT
private slots:
    void fieldHolds_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("holds");
        // Plain letters are expected to fold both ways. An accented capital matches only itself,
        // while the same accented letter as typed does match.
        QTest::newRow("case folded both ways") << "ROSSI Mario" << "ross" << true;
        QTest::newRow("typed capitals") << "rossi mario" << "ROSSI" << true;
        // A typed trailing blank must be found as real text, so it matches between surname and
        // name but not at the end of the stored name.
        QTest::newRow("trailing blank against the field's end") << "Mario Rossi" << "rossi " << false;
        QTest::newRow("trailing blank inside the field") << "Rossi Mario" << "rossi " << true;
        QTest::newRow("accented capital only itself") << "citt\u00E0" << "CITT\u00C0" << false;
        QTest::newRow("accented letter as typed") << "Citt\u00E0 Alta" << "citt\u00E0" << true;
        // Fields are stored in a single-byte code page. The euro sign belongs to it and matches; a
        // letter outside it must not match the question mark stored in the field.
        QTest::newRow("euro sign in the code page") << "Canone 90 \u20AC" << "\u20AC" << true;
        QTest::newRow("empty criterion never scores") << "Rossi" << "" << false;
        QTest::newRow("blank criterion never scores") << "Rossi" << "   " << false;
        QTest::newRow("character outside the code page") << "Rossi ?" << "\u0142" << false;
        QTest::newRow("longer than the field") << "Ros" << "rossi" << false;
        QTest::newRow("whole field") << "Rossi" << "rossi" << true;
    }
    void fieldHolds() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, holds);
        // The value goes into the customer name field. fold is applied once to the typed text, and
        // fieldHolds compares the result against that field's bytes.
        const QByteArray record = customer(field, QString());
        QCOMPARE(SearchMatch::fieldHolds(Layouts::cliente(), record.constData(),
                                         Layouts::cliente().indexOf(QStringLiteral("Cliente")), SearchMatch::fold(typed)),
                 holds);
    }

    void search_data() {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("comune");
        QTest::addColumn<QList<qint64>>("positions");
        // The records are 1 ROSSI MARIO Milano, 2 Rossi Mario Roma, and 3 and 4 Bianchi Anna
        // Milano. With no criteria, every record is listed in line-text order, so 3 and 4 come
        // before 1 and 2.
        QTest::newRow("both criteria, any case") << "ross" << "mi" << QList<qint64>{1};
        // Each criterion holds in some record, but no record holds both, so nothing is listed.
        QTest::newRow("one of two criteria is not enough") << "bianchi" << "roma" << QList<qint64>{};
        QTest::newRow("no criterion lists everything") << "" << "" << QList<qint64>{3, 4, 1, 2};
        QTest::newRow("one criterion") << "" << "MILANO" << QList<qint64>{3, 4, 1};
    }
    void search() {
        QFETCH(QString, cliente);
        QFETCH(QString, comune);
        QFETCH(QList<qint64>, positions);
        ProgramFolderFixture folder;
        folder.writeBytes(QStringLiteral("Clienti.pro"),
                          customer(QStringLiteral("ROSSI MARIO"), QStringLiteral("Milano")) +
                              customer(QStringLiteral("Rossi Mario"), QStringLiteral("Roma")) +
                              customer(QStringLiteral("Bianchi Anna"), QStringLiteral("Milano")) +
                              customer(QStringLiteral("Bianchi Anna"), QStringLiteral("Milano")));
        const ArchiveFile archive(folder.file(QStringLiteral("Clienti.pro")), Layouts::cliente());
        const ListLines lines = SearchMatch::search(archive, customersQuery(), criteria(cliente, comune));
        QList<qint64> found;
        for (const ListLine &line : lines)
            found << line.position;
        // Equal lines keep file order, so the first of two equal lines is
        // the first record.
        QCOMPARE(found, positions);
    }

    void sortsAsText() {
        // Sorting compares text ignoring case, not numbers. "scheda n. 1 " comes first because a
        // blank precedes "0". Then "n. 10" precedes "n. 2" because "1" precedes "2". The positions
        // therefore come out as 3, 2, 1.
        ListLines lines{{QStringLiteral("Scheda n. 2 del 01/02/2026"), 1},
                        {QStringLiteral("Scheda n. 10 del 05/02/2026"), 2},
                        {QStringLiteral("scheda n. 1 del 01/01/2026"), 3}};
        SearchMatch::sortLines(lines);
        QCOMPARE(lines.size(), size_t(3));
        QCOMPARE(lines[0].position, 3);
        QCOMPARE(lines[1].position, 2);
        QCOMPARE(lines[2].position, 1);
    }

    void lineFormats_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("line");
        // A customer line is the name padded to 30 characters, then Tel. with a 20-character
        // column, another 20-character column, Matr. n. with a 20-character column, and finally
        // the notes. Only the name and notes are set here, so every column is blank.
        QTest::newRow("customer") << customer(QStringLiteral("Rossi Mario"), QString(), QStringLiteral("Cliente storico"))
                                  << QStringLiteral("Rossi Mario") + QString(19, u' ') + QStringLiteral("  Tel. ") +
                                         QString(20, u' ') + QStringLiteral("  ") + QString(20, u' ') +
                                         QStringLiteral("  Matr. n. ") + QString(20, u' ') +
                                         QStringLiteral("  Cliente storico");
        // Both LF and CR LF line breaks are dropped, so the name shrinks to 10 characters and
        // receives 20 blanks of padding.
        QTest::newRow("customer, line break in the notes")
            << customer(QStringLiteral("Rossi\nMario"), QString(), QStringLiteral("Cliente\r\nstorico"))
            << QStringLiteral("RossiMario") + QString(20, u' ') + QStringLiteral("  Tel. ") + QString(20, u' ') +
                   QStringLiteral("  ") + QString(20, u' ') + QStringLiteral("  Matr. n. ") + QString(20, u' ') +
                   QStringLiteral("  Clientestorico");
        const RecordLayout &l = Layouts::lavoro();
        QStringList v(l.fieldCount());
        v[l.indexOf(QStringLiteral("NumScheda"))] = QStringLiteral("12");
        v[l.indexOf(QStringLiteral("Data"))] = QStringLiteral("03/02/2026");
        v[l.indexOf(QStringLiteral("Cliente"))] = QStringLiteral("Bianchi");
        v[l.indexOf(QStringLiteral("TotFattura"))] = QStringLiteral("120,00");
        // A work-sheet line starts with the sheet number and date in a 34-character column (27
        // characters plus 7 blanks). It continues with the client padded to 30, the telephone and
        // another column, and ends with the total after a euro sign.
        QTest::newRow("work sheet") << l.encode(v)
                                    << QStringLiteral("Scheda n. 12 del 03/02/2026") + QString(7, u' ') +
                                           QStringLiteral("  Bianchi") + QString(23, u' ') + QStringLiteral("  Tel. ") +
                                           QString(14, u' ') + QStringLiteral("  ") + QString(35, u' ') +
                                           QStringLiteral("  Tot. \u20AC 120,00");
    }
    void lineFormats() {
        QFETCH(QByteArray, record);
        QFETCH(QString, line);
        // Chooses the formatter by record size, which relies on the work-sheet and customer
        // layouts having different record sizes.
        const bool sheet = record.size() == Layouts::lavoro().recordSize();
        QCOMPARE(sheet ? SearchLines::sheet(record.constData()) : SearchLines::customer(record.constData()), line);
    }
};

ORDIVO_TEST(TestSearchMatch)
#include "tst_searchmatch.moc"
