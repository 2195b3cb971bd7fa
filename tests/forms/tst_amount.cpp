/*
 * Checks the Amount helpers for money written with a decimal comma: normalising a text, adding
 * terms into an exact total, deciding what an amount field keeps when it is left, and the warning
 * shown when it refuses. Each check is table-driven: a _data slot fills named rows, and QTest runs
 * the matching slot once per row, fetching its columns by name.
 */
#include "support/testsupport.h"

#include "forms/amount.h"

#include <QTest>

class TestAmount : public QObject {
    Q_OBJECT
private slots:
    void normalised_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // Unreadable text, such as a thousands dot, a full stop as the decimal mark or two commas,
        // becomes "0,00". Anything else keeps at least two decimals and at most four, rounding
        // half away from zero: "0,00005" gives "0,0001" and "-0,00005" gives "-0,0001", while
        // "-0,00004" rounds to zero and loses its sign.
        const QList<QPair<const char *, const char *>> rows = {
            {"", "0,00"}, {"   ", "0,00"}, {"abc", "0,00"}, {",", "0,00"}, {".", "0,00"},
            {"1,2,3", "0,00"}, {"-", "0,00"}, {"1.250,00", "0,00"}, {"12.5", "0,00"},
            {"7", "7,00"}, {"007", "7,00"}, {"12,5", "12,50"}, {"12,50", "12,50"}, {"0", "0,00"},
            {",5", "0,50"}, {" 5 ", "5,00"}, {"5,", "5,00"},
            {"12,345", "12,345"}, {"12,34567", "12,3457"}, {"3,14159", "3,1416"},
            {"0,00004", "0,00"}, {"0,00005", "0,0001"}, {"1,00005", "1,0001"},
            {"2,99995", "3,00"}, {"9999,99995", "10000,00"}, {"1234567,5", "1234567,50"},
            {"1250,50", "1250,50"}, {"0,10", "0,10"}, {"100", "100,00"},
            {"123456789012,34567", "123456789012,346"}, // 15 significant digits at most
            {"1E3", "1000,00"}, {"-3,5", "-3,50"}, {"-0,00004", "0,00"}, {"-0,00005", "-0,0001"}};
        for (const auto &[text, result] : rows)
            QTest::newRow(text[0] ? text : "(empty)") << QString::fromUtf8(text) << QString::fromUtf8(result);
    }
    void normalised() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(Amount::normalised(text), result);
        // The result is fed back in and must come out unchanged.
        QCOMPARE(Amount::normalised(result), result); // idempotent
    }

    // A total is exact: terms are added as decimals and rounded once, at the end.
    void sum_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("unread");
        QTest::newRow("nothing") << QStringList{} << "0,00" << 0;
        QTest::newRow("120,5 and 30") << QStringList{"120,5", "30"} << "150,50" << 0;
        QTest::newRow("tenths that binary floating point misses")
            << QStringList{"0,1", "0,2", "0,3"} << "0,60" << 0;
        QTest::newRow("many cents") << QStringList(1000, "0,01") << "10,00" << 0;
        QTest::newRow("blank counts as zero") << QStringList{"", "  ", "7"} << "7,00" << 0;
        // add refuses "12,x" and "1.250,00", so only 5 reaches the total and two refusals are
        // counted.
        QTest::newRow("unreadable left out") << QStringList{"12,x", "5", "1.250,00"} << "5,00" << 2;
        // Rounded per term, each 0,00005 would become 0,0001 and the total 0,0002. Added first and
        // rounded once, they give 0,0001.
        QTest::newRow("rounded once, not per term") << QStringList{"0,00005", "0,00005"} << "0,0001" << 0;
        QTest::newRow("below zero and back") << QStringList{"-5,25", "3", "2,25"} << "0,00" << 0;
        QTest::newRow("ends below zero") << QStringList{"2", "-10,5"} << "-8,50" << 0;
        QTest::newRow("large amounts") << QStringList{"9999999999", "0,01"} << "9999999999,01" << 0;
        QTest::newRow("exponent") << QStringList{"1E3", "0,5"} << "1000,50" << 0;
    }
    void sum() {
        QFETCH(QStringList, terms);
        QFETCH(QString, total);
        QFETCH(int, unread);
        Amount::Sum s;
        int refused = 0;
        for (const QString &t : terms)
            refused += s.add(t) ? 0 : 1;
        QCOMPARE(s.total(), total);
        QCOMPARE(refused, unread);
    }

    // An amount field keeps only what the rule reads and the field can hold
    // whole; the rest is refused, never turned into "0,00".
    void fieldValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept"); // empty: refused
        QTest::newRow("empty") << "" << "0,00";
        QTest::newRow("decimals") << "12,5" << "12,50";
        // "123456789012,50" is exactly 15 characters, so it still fits the 15-character field
        // given below.
        QTest::newRow("fills the field") << "123456789012,5" << "123456789012,50";
        QTest::newRow("exponent pasted") << "3E15" << "";
        QTest::newRow("result in exponent form") << "3E15,00" << "";
        // Fifteen digits plus ",00" would need 18 characters, more than the field holds, so the
        // text is refused rather than cut.
        QTest::newRow("15 digits, no room for the decimals") << "123456789012345" << "";
        QTest::newRow("two commas") << "1,2,3" << "";
        QTest::newRow("thousands separator") << "1.250,00" << "";
        QTest::newRow("letters") << "dieci" << "";
        QTest::newRow("below zero") << "-5" << "";
        // Below zero is refused, yet "-0" is kept, as "0,00".
        QTest::newRow("minus zero") << "-0" << "0,00";
    }
    void fieldValue() {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        // The second argument is the field's width in characters. An empty optional means the text
        // is refused.
        const std::optional<QString> value = Amount::fieldValue(text, 15);
        QCOMPARE(value.value_or(QString()), kept);
        if (value)
            QCOMPARE(Amount::fieldValue(*value, 15).value_or(QString()), kept); // stable when left again
    }

    void refusalIsAWarningInItalian() {
        // The refusal message has to name the width it was given.
        const QString message = Amount::refusedMessage(15);
        QVERIFY(message.startsWith(QLatin1String("Attenzione:")));
        QVERIFY(message.contains(QLatin1String("15 caratteri")));
    }
};

ORDIVO_TEST(TestAmount)
#include "tst_amount.moc"
