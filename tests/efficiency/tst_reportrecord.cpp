/*
 * Checks the report record helpers against the rapporto layout. The first test builds every
 * reading, module and note field name that the card and documents use, and requires each one to be
 * a field of the layout. The other two tests send notes through splitNote into noteParts fields,
 * then through a whole record's encode and decode. The note must come back as the trimmed original
 * text, and splitNote must return an empty optional for text that cannot fit.
 */
#include "support/testsupport.h"

#include "efficiency/reportrecord.h"

#include <QTest>

using namespace Efficiency;

class TestReportRecord : public QObject {
    Q_OBJECT
private slots:
    // Every name the card and the documents build must be a field of the layout.
    void builtNamesAreFields() {
        const RecordLayout &layout = Layouts::rapporto();
        // Modules and readings are counted from 1 while quantities are counted from 0, matching
        // the arguments that readingField and moduleField take.
        for (int m = 1; m <= modules; ++m) {
            for (int r = 1; r <= readings; ++r)
                for (int q = 0; q < quantities; ++q)
                    QVERIFY(layout.indexOf(readingField(m, r, Quantity(q))) >= 0);
            for (const char *name : {"Bacharach1", "Bacharach3", "NOx", "Portata", "UnitaPortata"})
                QVERIFY2(layout.indexOf(moduleField(m, name)) >= 0, name);
        }
        for (const char *base : {"Osservazioni", "Raccomandazioni", "Prescrizioni"})
            for (const QString &name : noteFields(base))
                QVERIFY(layout.indexOf(name) >= 0);
        // The expected name shows how a reading name is built: module 2, reading 3 and the
        // quantity joined with no separators.
        QCOMPARE(readingField(2, 3, O2), QStringLiteral("M2L3O2"));
    }

    // A long note survives the trip through its four trimmed fields.
    void noteRoundTrip_data() {
        QTest::addColumn<QString>("text");
        const QString word = QStringLiteral("caldaia ");
        // The blanks start after 254 characters, so they straddle the 255-character boundary that
        // noteTooLong implies for each of the four parts.
        QString blankAtCut = QString(254, u'x') + QStringLiteral(" \n  ") + QString(300, u'y');
        QString full;
        while (full.size() < noteLength)
            full += word;
        // Cutting to exactly noteLength may split a word, so the last part ends mid-word.
        full.truncate(noteLength);
        QTest::newRow("short") << QStringLiteral("Nessuna anomalia.");
        QTest::newRow("blanks where a field ends") << blankAtCut;
        QTest::newRow("1000 characters of words") << full;
        QTest::newRow("lines") << QStringLiteral("Prima riga.\nSeconda riga,\n\tterza.");
        // Accented characters fill the first part exactly, so the cut falls on non-ASCII text.
        QTest::newRow("accents") << QString(255, u'\u00E8') + QString(10, u'a');
    }
    void noteRoundTrip() {
        QFETCH(QString, text);
        const auto parts = splitNote(text);
        QVERIFY(parts);
        QStringList values;
        const RecordLayout &layout = Layouts::rapporto();
        // One blank value per field keeps each index in step with the layout, so indexOf can place
        // the parts.
        for (int i = 0; i < layout.fieldCount(); ++i)
            values << QString();
        const QStringList fields = noteFields("Prescrizioni");
        for (int i = 0; i < noteParts; ++i)
            values[layout.indexOf(fields[i])] = (*parts)[i];
        // Encoding and decoding a whole record makes the comparison check what storage keeps, not
        // the strings held in memory.
        const Record stored(layout, layout.decode(layout.encode(values).constData()));
        QCOMPARE(note(stored, "Prescrizioni"), text.trimmed());
    }

    void noteTooLong() {
        QVERIFY(!splitNote(QString(4 * 255 + 1, u'x')));
        // This text is 1203 characters long, past 4 × 255 = 1020, and is refused even though only
        // three of its characters are not blanks.
        QVERIFY(!splitNote(QStringLiteral("a") + QString(600, u' ') + QStringLiteral("b") + QString(600, u' ') + u'c'));
        QVERIFY(splitNote(QString(4 * 255, u'x')));
    }
};

ORDIVO_TEST(TestReportRecord)
#include "tst_reportrecord.moc"
