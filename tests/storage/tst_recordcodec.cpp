/*
 * Checks the fixed-size record layouts against known numbers. Each field is one length byte
 * followed by N places, so a field's offset is the previous offset plus 1 + N, and the record
 * sizes follow from that. layoutNamed turns data-row names into layouts. Round trips through
 * encode and decode show trimming, cutting to N, conversion to single bytes and zero padding. A
 * hand-built record shows how decode treats damaged length bytes. The last test decodes archive
 * fixtures through ArchiveFile and compares every field with expected.json.
 */
#include "support/testsupport.h"

#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Any name other than the first two yields the lavoro layout, so a row name must match exactly to
// pick contratto or cliente.
const RecordLayout *layoutNamed(const QString &name) {
    if (name == QLatin1String("contratto"))
        return &Layouts::contratto();
    if (name == QLatin1String("cliente"))
        return &Layouts::cliente();
    return &Layouts::lavoro();
}
}

class TestRecordCodec : public QObject {
    Q_OBJECT
private slots:
    void sizes_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("size");
        QTest::newRow("contratto") << "contratto" << 48 << 3996;
        QTest::newRow("cliente") << "cliente" << 39 << 3478;
        QTest::newRow("lavoro") << "lavoro" << 37 << 4347;
    }
    void sizes() {
        QFETCH(QString, layout);
        QFETCH(int, fields);
        QFETCH(int, size);
        QCOMPARE(layoutNamed(layout)->fieldCount(), fields);
        QCOMPARE(layoutNamed(layout)->recordSize(), size);
    }

    // Offsets as the record types place them; a wrong N anywhere shifts them.
    void offsets_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        const QList<std::tuple<const char *, const char *, int>> rows = {
            {"contratto", "Data", 31}, {"contratto", "Ditta", 93}, {"contratto", "Via", 233},
            {"contratto", "Cliente", 447}, {"contratto", "QualitaCli", 739},
            {"contratto", "Caratteristiche", 1005}, {"contratto", "Totale", 1408},
            {"contratto", "ImpCanone", 1455}, {"contratto", "OpInc01", 1522},
            {"contratto", "OpEsc04", 2369}, {"contratto", "File01", 2490}, {"contratto", "Desc03", 3745},
            {"cliente", "Sesso", 136}, {"cliente", "ProvRes", 240}, {"cliente", "Estremi", 300},
            {"cliente", "Email", 675}, {"cliente", "Iban", 817}, {"cliente", "Questioni", 1452},
            {"cliente", "DataScade", 1703}, {"cliente", "Preavviso", 1714},
            {"cliente", "Ricontatta", 1969}, {"cliente", "Desc03", 3227},
            {"lavoro", "Data", 31}, {"lavoro", "Cliente", 710}, {"lavoro", "IndirizzoCli", 809},
            {"lavoro", "OraAccetta", 1081}, {"lavoro", "Stato", 2444}, {"lavoro", "TotFattura", 2797},
            {"lavoro", "Garanzia", 2835}, {"lavoro", "Riconsegnato", 2838}, {"lavoro", "Desc03", 4096}};
        // Each tuple becomes a row titled layout.field, such as "contratto.Data". Its expected
        // offset of 31 is NumContratto's length byte plus its 30 places.
        for (const auto &[layout, field, offset] : rows)
            QTest::addRow("%s.%s", layout, field) << layout << field << offset;
    }
    void offsets() {
        QFETCH(QString, layout);
        QFETCH(QString, field);
        QFETCH(int, offset);
        const RecordLayout *l = layoutNamed(layout);
        const int i = l->indexOf(field);
        // The field must exist in the layout before its offset is read.
        QVERIFY(i >= 0);
        QCOMPARE(l->offset(i), offset);
    }

    void encodeTrimsConvertsAndCuts() {
        const RecordLayout &l = Layouts::contratto();
        QStringList values(l.fieldCount());
        const int num = l.indexOf(QStringLiteral("NumContratto"));    // N = 30
        const int prov = l.indexOf(QStringLiteral("ProvRes"));       // N = 2
        const int car = l.indexOf(QStringLiteral("Caratteristiche")); // N = 250
        const int cli = l.indexOf(QStringLiteral("Cliente"));
        values[num] = QStringLiteral("  \t 42 \r\n");
        values[prov] = QStringLiteral("FCX");
        values[car] = QString(250, u'x');
        values[cli] = QStringLiteral("Caff\u00E8 \u2603");
        // NumContratto is trimmed to "42" and stored as length 2 then the text, at offset 0.
        // ProvRes "FCX" is cut to its N of 2 at offset 224. The 250 x's fill Caratteristiche
        // exactly, so its length byte reads 250. Cliente gets length 7, with è as byte 0xE8 and
        // the snowman, which has no single byte, as '?'.
        const QByteArray record = l.encode(values);
        QCOMPARE(record.size(), 3996);
        QCOMPARE(record.mid(0, 3), QByteArray("\x02" "42", 3));
        QCOMPARE(record.mid(224, 3), QByteArray("\x02" "FC", 3));
        QCOMPARE(quint8(record[1005]), quint8(250));
        QCOMPARE(record.mid(447, 8), QByteArray("\x07" "Caff\xE8 ?", 8));
        QCOMPARE(record.count('\0') > 3000, true); // padding is zero

        // Decoding gives back what was stored, not the input: trimmed, cut, and with '?' in place
        // of the snowman.
        const QStringList back = l.decode(record.constData());
        QCOMPARE(back[num], QStringLiteral("42"));
        QCOMPARE(back[prov], QStringLiteral("FC"));
        QCOMPARE(back[car], QString(250, u'x'));
        QCOMPARE(back[cli], QStringLiteral("Caff\u00E8 ?"));
        // One character over N: the 251 y's come back as 250.
        values[car] = QString(251, u'y');
        QCOMPARE(l.decode(l.encode(values).constData())[car], QString(250, u'y'));
        // an emoji is one character: one '?', and it takes one place of N
        values[prov] = QStringLiteral("\U0001F600A");
        QCOMPARE(l.decode(l.encode(values).constData())[prov], QStringLiteral("?A"));
    }

    void decodeIgnoresLeftoversAndClampsLength() {
        const RecordLayout &l = Layouts::lavoro();
        // Every byte starts as 'Z' so that any bytes read beyond a length would show up; then each
        // field's length byte is zeroed.
        QByteArray record(l.recordSize(), 'Z');
        for (int i = 0; i < l.fieldCount(); ++i)
            record[l.offset(i)] = char(0);
        record[0] = char(3); // NumScheda, N = 30: "ZZZ"
        const int ora = l.indexOf(QStringLiteral("OraAccetta")); // N = 5
        // 200 exceeds OraAccetta's N of 5, so decode clamps it to 5 and reads only the field's own
        // places. The next field's length byte, set to 1 just after, is left alone.
        record[l.offset(ora)] = char(200); // damaged: larger than N
        record[l.offset(ora + 1)] = char(1);
        record[l.offset(ora + 1) + 1] = 'Q';
        const QStringList values = l.decode(record.constData());
        QCOMPARE(values[0], QStringLiteral("ZZZ"));
        QCOMPARE(values[ora], QStringLiteral("ZZZZZ")); // never reads into the next field
        QCOMPARE(values[ora + 1], QStringLiteral("Q"));
        // Field 1 has length 0, so the 'Z' bytes behind it are ignored and it decodes to an empty
        // string.
        QCOMPARE(values[1], QString());
    }

    // Archives written by an earlier installation, with their expected texts.
    void readsEarlierArchives_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("layout");
        QTest::newRow("Contratti.pro") << "Contratti.pro" << "contratto";
        QTest::newRow("Clienti.pro") << "Clienti.pro" << "cliente";
        QTest::newRow("2025.lav") << "2025.lav" << "lavoro";
    }
    void readsEarlierArchives() {
        QFETCH(QString, file);
        QFETCH(QString, layout);
        // Each fixture is copied into a fresh temporary program folder, so ArchiveFile reads a
        // writable copy rather than the fixture itself.
        ProgramFolderFixture folder;
        QVERIFY2(folder.copyFixture(file), "fixture missing from tests/fixtures");
        QFile json(fixturePath(QStringLiteral("expected.json")));
        QVERIFY(json.open(QIODevice::ReadOnly));
        // expected.json holds one object per file name, each with whole_records and a records
        // array in archive order.
        const QJsonObject expected = QJsonDocument::fromJson(json.readAll()).object()[file].toObject();
        const QJsonArray records = expected[QStringLiteral("records")].toArray();

        const RecordLayout &l = *layoutNamed(layout);
        ArchiveFile archive(folder.file(file), l);
        // The archive must report exactly the number of records that expected.json gives as
        // whole_records.
        QCOMPARE(archive.count(), expected[QStringLiteral("whole_records")].toInt());
        // forEach passes 1-based positions, hence records[position - 1]. Every field name of the
        // layout must appear in the expected record and match its decoded text.
        archive.forEach([&](int position, const QStringList &values) {
            const QJsonObject record = records[position - 1].toObject();
            for (int i = 0; i < l.fieldCount(); ++i) {
                const QString name = QLatin1String(l.field(i).name);
                QVERIFY2(record.contains(name), qPrintable(name));
                QCOMPARE(values[i], record[name].toString());
            }
        });
    }
};

ORDIVO_TEST(TestRecordCodec)
#include "tst_recordcodec.moc"
