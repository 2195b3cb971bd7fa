/*
 * Checks the fixed-point amount helpers of Amounts with data-driven Qt tests: read turns
 * comma-decimal text into an integer scaled by a count of places, withPoint writes such an integer
 * back with a point, fromGross parts a gross total into taxable amount, VAT and leftover, and
 * spread shares a total out by weights. Rates are in hundredths of a percent, so 1000 is 10 % and
 * 2200 is 22 %. A brute-force test checks that fromGross leaves a rest only when no exact parting
 * exists.
 */
#include "support/testsupport.h"

#include "invoicing/invoiceamounts.h"

#include <QTest>

using namespace Invoicing;

// Lets std::vector<qint64> serve as a QTest column and QFETCH type, as spread_data needs for its
// weights and shares.
Q_DECLARE_METATYPE(std::vector<qint64>)

class TestInvoiceAmounts : public QObject {
    Q_OBJECT
private slots:
    void read_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("places");
        QTest::addColumn<qint64>("value"); // -1: refused
        // The value keeps the given number of decimals as an integer: 1,5 at 3 places is 1500, and
        // 1500 at 4 places is 15000000.
        QTest::newRow("a quantity in hours") << "1,5" << 3 << qint64(1500);
        QTest::newRow("three places") << "0,125" << 3 << qint64(125);
        QTest::newRow("a fourth place in a quantity") << "1,2345" << 3 << qint64(-1);
        QTest::newRow("a price of four places") << "12,3456" << 4 << qint64(123456);
        QTest::newRow("thousands without separator") << "1500" << 4 << qint64(15000000);
        QTest::newRow("below zero") << "-10,00" << 4 << qint64(-1);
        QTest::newRow("not an amount") << "dieci" << 4 << qint64(-1);
        QTest::newRow("a point is not the comma") << "12.50" << 4 << qint64(-1);
        QTest::newRow("blank") << " " << 4 << qint64(-1);
        // Eleven integer digits are accepted: 99999999999,99 at 2 places is 9999999999999, while a
        // twelve-digit whole number is refused.
        QTest::newRow("eleven digits") << "99999999999,99" << 2 << qint64(9999999999999);
        QTest::newRow("twelve digits") << "100000000000" << 2 << qint64(-1);
    }
    void read() {
        QFETCH(QString, text);
        QFETCH(int, places);
        QFETCH(qint64, value);
        const auto v = Amounts::read(text, places);
        // A refused text gives an empty optional, compared here as -1; no accepted row can expect
        // -1 because a sign is refused.
        QCOMPARE(v.value_or(-1), value);
    }

    void withPoint_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("text");
        QTest::newRow("cents") << qint64(12200) << 2 << "122.00";
        QTest::newRow("below one") << qint64(5) << 2 << "0.05";
        QTest::newRow("negative cent") << qint64(-1) << 2 << "-0.01";
        // Trailing zeros are dropped but never below two decimals: 15000 at 4 places is 1.5000,
        // written 1.50.
        QTest::newRow("trailing zeros dropped to two") << qint64(15000) << 4 << "1.50";
        QTest::newRow("eight places") << qint64(1171285714) << 8 << "11.71285714";
        QTest::newRow("thousandths") << qint64(125) << 3 << "0.125";
    }
    void withPoint() {
        QFETCH(qint64, value);
        QFETCH(int, places);
        QFETCH(QString, text);
        QCOMPARE(Amounts::withPoint(value, places), text);
    }

    // The taxable part of a gross total plus its VAT rounded to the cent
    // gives the gross back; when no taxable amount can, the cent is left over.
    void fromGross_data() {
        QTest::addColumn<qint64>("gross");
        QTest::addColumn<int>("rate");
        QTest::addColumn<qint64>("taxable");
        QTest::addColumn<qint64>("vat");
        QTest::addColumn<qint64>("rest");
        // 12200 at 10 % gives taxable 11091, whose VAT of 1109.1 rounds to 1109, and 11091 + 1109
        // = 12200.
        QTest::newRow("122,00 at 10 %") << qint64(12200) << 1000 << qint64(11091) << qint64(1109) << qint64(0);
        QTest::newRow("122,00 at 22 %") << qint64(12200) << 2200 << qint64(10000) << qint64(2200) << qint64(0);
        QTest::newRow("100,03 at 22 %") << qint64(10003) << 2200 << qint64(8199) << qint64(1804) << qint64(0);
        QTest::newRow("1,00 at 4 %") << qint64(100) << 400 << qint64(96) << qint64(4) << qint64(0);
        // 1005 at 10 % has VAT 100.5, rounded up to 101, so 1106 parts exactly; 1105 cannot, since
        // 1004 gives 1104 and 1005 gives 1106, so the rest is -1.
        QTest::newRow("half a cent of VAT rounds up") << qint64(1106) << 1000 << qint64(1005) << qint64(101) << qint64(0);
        QTest::newRow("11,05 at 10 % cannot be parted") << qint64(1105) << 1000 << qint64(1005) << qint64(101)
                                                        << qint64(-1);
        QTest::newRow("nothing") << qint64(0) << 2200 << qint64(0) << qint64(0) << qint64(0);
    }
    void fromGross() {
        QFETCH(qint64, gross);
        QFETCH(int, rate);
        QFETCH(qint64, taxable);
        QFETCH(qint64, vat);
        QFETCH(qint64, rest);
        const Amounts::Parting p = Amounts::fromGross(gross, rate);
        QCOMPARE(p.taxable, taxable);
        QCOMPARE(p.vat, vat);
        QCOMPARE(p.rest, rest);
        // The VAT returned must be exactly what vat() computes on the taxable part, and the three
        // parts must always add back to the gross.
        QCOMPARE(p.vat, Amounts::vat(p.taxable, rate));
        QCOMPARE(p.taxable + p.vat + p.rest, gross);
    }

    // Every gross of a range at each rate: the parting is exact whenever one exists.
    void fromGrossFindsAnExactParting() {
        for (const int rate : {400, 500, 1000, 2200})
            for (qint64 gross = 1; gross <= 5000; ++gross) {
                const Amounts::Parting p = Amounts::fromGross(gross, rate);
                if (p.rest == 0)
                    continue;
                // Tries every taxable amount up to the gross; any t whose VAT lands exactly on the
                // gross means fromGross missed an exact parting.
                for (qint64 t = 0; t <= gross; ++t)
                    QVERIFY2(t + Amounts::vat(t, rate) != gross,
                             qPrintable(QStringLiteral("%1 at %2 has the parting %3").arg(gross).arg(rate).arg(t)));
                QVERIFY(qAbs(p.rest) <= 1);
            }
    }

    void spread_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<std::vector<qint64>>("weights");
        QTest::addColumn<std::vector<qint64>>("shares");
        QTest::newRow("one line") << qint64(11091) << std::vector<qint64>{12200} << std::vector<qint64>{11091};
        // 10000 over three equal weights leaves one cent beyond 3 × 3333; the expected shares put
        // it on the middle line.
        QTest::newRow("thirds") << qint64(10000) << std::vector<qint64>{1, 1, 1} << std::vector<qint64>{3333, 3334, 3333};
        QTest::newRow("a free line keeps nothing") << qint64(8199) << std::vector<qint64>{0, 10003, 0}
                                                   << std::vector<qint64>{0, 8199, 0};
        QTest::newRow("unequal") << qint64(10000) << std::vector<qint64>{6100, 6100} << std::vector<qint64>{5000, 5000};
        QTest::newRow("all free") << qint64(0) << std::vector<qint64>{0, 0} << std::vector<qint64>{0, 0};
    }
    void spread() {
        QFETCH(qint64, total);
        QFETCH(std::vector<qint64>, weights);
        QFETCH(std::vector<qint64>, shares);
        QCOMPARE(Amounts::spread(total, weights), shares);
    }
};

ORDIVO_TEST(TestInvoiceAmounts)
#include "tst_invoiceamounts.moc"
