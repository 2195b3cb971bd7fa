/*
 * Checks the legal efficiency rules with Qt data-driven tests: each _data slot builds named rows,
 * and the slot of the same name fetches them and compares results as two-decimal text, so a
 * missing value is expected as "(none)". Inputs go in as comma-decimal strings read by
 * Decimals::read and, for dates, Dates::parse. The read value is dereferenced without a check, so
 * every power in the tables must be readable. The report-level tests start from
 * ReportFixture::complete(), change only the reading fields they vary, and ask moduleFigures for
 * module 1.
 */
#include "support/testsupport.h"

#include "efficiency/decimals.h"
#include "efficiency/legalrules.h"
#include "efficiency/modulefigures.h"
#include "platform/dates.h"
#include "reportfixture.h"

#include <QTest>

using namespace Efficiency;

// QTest::addColumn and QFETCH need Generator registered as a metatype before it can be a column
// type.
Q_DECLARE_METATYPE(Efficiency::Generator)

namespace {
// Turns an optional result into the text the rows expect, with an empty optional written as
// "(none)" so that absence is compared like any other value.
QString cents(const std::optional<qint64> &v) { return v ? Decimals::cents(*v) : QStringLiteral("(none)"); }
}

class TestLegalRules : public QObject {
    Q_OBJECT
private slots:
    // Allegato B row by row, each date limit from both sides (Pn 30 kW:
    // 2 log Pn = 2,95; 1,5 log Pn = 2,22; log Pn = 1,48).
    void minimumEfficiency_data() {
        QTest::addColumn<Generator>("type");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("minimum");
        const auto S = Generator::Standard, L = Generator::LowTemperature, C = Generator::GasCondensing,
                   A = Generator::HotAir;
        // Each expected minimum, less the log term given above, leaves a fixed base for its period
        // and type. For example 84,95 − 2,95 = 82, 89,72 − 2,22 = 87,50 and 92,48 − 1,48 = 91. The
        // capped rows show that power above 400 is taken as 400: 87 + 2·log 400 = 92,20 for both
        // 400 and 1000 kW, and 91 + log 400 = 93,60 for condensing at 2000 kW. At 1 kW the log is
        // 0, leaving 87,00.
        const struct {
            const char *name;
            Generator type;
            const char *installed, *power, *minimum;
        } rows[] = {
            {"any before 1993", S, "28/10/1993", "30", "84,95"},
            {"condensing before 1993", C, "01/01/1980", "30", "84,95"},
            {"any from 29/10/1993", S, "29/10/1993", "30", "86,95"},
            {"low temperature to 1997", L, "31/12/1997", "30", "86,95"},
            {"standard from 1998", S, "01/01/1998", "30", "86,95"},
            {"standard to 07/10/2005", S, "07/10/2005", "30", "86,95"},
            {"low temperature from 1998", L, "01/01/1998", "30", "89,72"},
            {"low temperature to 07/10/2005", L, "07/10/2005", "30", "89,72"},
            {"condensing from 1998", C, "01/01/1998", "30", "92,48"},
            {"condensing to 07/10/2005", C, "07/10/2005", "30", "92,48"},
            {"standard from 08/10/2005", S, "08/10/2005", "30", "89,95"},
            {"low temperature from 08/10/2005", L, "08/10/2005", "30", "89,95"},
            {"condensing from 08/10/2005", C, "08/10/2005", "30", "91,95"},
            {"hot air before 1993", A, "28/10/1993", "30", "79,95"},
            {"hot air from 29/10/1993", A, "29/10/1993", "30", "82,95"},
            {"hot air in 2010", A, "01/06/2010", "30", "82,95"},
            {"decimal power", S, "01/06/2010", "24,5", "89,78"},
            {"1 kW", S, "01/06/2010", "1", "87,00"},
            {"350 kW", S, "01/06/2010", "350", "92,09"},
            {"400 kW", S, "01/06/2010", "400", "92,20"},
            {"capped at 400 kW", S, "01/06/2010", "1000", "92,20"},
            {"capped, condensing 1998", C, "01/06/2000", "2000", "93,60"},
            {"no power", S, "01/06/2010", "0", "(none)"},
            {"no date", S, "31/02/2010", "30", "(none)"},
        };
        // The row name becomes the data tag that QTest prints when a row fails.
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.type << QString(r.installed) << QString(r.power) << QString(r.minimum);
    }
    void minimumEfficiency() {
        QFETCH(Generator, type);
        QFETCH(QString, installed);
        QFETCH(QString, power);
        QFETCH(QString, minimum);
        // Power "0" must still read as a number, because only minimumEfficiency may turn it into
        // "(none)". The invalid date 31/02 travels through Dates::parse the same way.
        QCOMPARE(cents(Efficiency::minimumEfficiency(type, Dates::parse(installed), *Decimals::read(power))),
                 minimum);
    }

    void generatorFromList() {
        // Case and outer blanks do not matter when matching a list item.
        QCOMPARE(generator(QStringLiteral(" a gas a CONDENSAZIONE ")), Generator::GasCondensing);
        // Every offered item maps back to some generator type.
        for (int i = 0; i < generatorItems().size(); ++i)
            QVERIFY(generator(generatorItems()[i]));
        // A fragment of an item is not enough, so matching is against whole items.
        QVERIFY(!generator(QStringLiteral("Condensazione")));
    }

    // Natural gas, standard, installed in 2010, 30 kW: 89,95 %; a measured
    // 88,00 is compared as 90,00 and meets it, 87,00 as 89,00 does not.
    void workedExample_data() {
        QTest::addColumn<QString>("measured");
        QTest::addColumn<QString>("compared");
        QTest::addColumn<QString>("outcome");
        // "Sì" is the outcome text for a met minimum. Each compared value is the measured one plus
        // 2,00.
        QTest::newRow("88,00") << "88,00" << "90,00" << "S\u00EC";
        QTest::newRow("87,00") << "87,00" << "89,00" << "No";
        // Equal to the minimum counts as met, and one cent below it (the next row) does not.
        QTest::newRow("87,95 exactly the minimum") << "87,95" << "89,95" << "S\u00EC";
        QTest::newRow("87,94") << "87,94" << "89,94" << "No";
    }
    void workedExample() {
        QFETCH(QString, measured);
        QFETCH(QString, compared);
        QFETCH(QString, outcome);
        auto fields = ReportFixture::complete();
        // The last of the six values is the measured efficiency that the rows vary. The other five
        // stay as in the report test's first measurement row.
        ReportFixture::setReadings(fields, 1, {"120", "20", "4,5", "9,1", "35", measured});
        const auto f = moduleFigures(ReportFixture::record(fields), 1);
        QVERIFY(f);
        // 89,95 is the standard-from-2005 minimum at 30 kW, so the complete fixture must describe
        // that generator.
        QCOMPARE(cents(f->minimum), QStringLiteral("89,95"));
        QCOMPARE(Decimals::cents(f->compared), compared);
        QCOMPARE(outcomeText(f->efficiencyMet), outcome);
    }

    // Means of three readings, and the CO corrected to 0 % O2 from them,
    // each rounded once to the cent.
    void meansAndCorrectedCO_data() {
        QTest::addColumn<QStringList>("co");
        QTest::addColumn<QStringList>("o2");
        QTest::addColumn<QString>("meanCO");
        QTest::addColumn<QString>("meanO2");
        QTest::addColumn<QString>("correctedCO");
        QTest::addColumn<QString>("within");
        // The corrected values follow CO·21/(21 − O2) on the means. Plain: 110·21/17 = 135,88.
        // Thirds: 10,33·21/17,67 ≈ 12,28.
        QTest::newRow("plain") << QStringList{"100", "110", "120"} << QStringList{"3", "4", "5"} << "110,00" << "4,00"
                               << "135,88" << "S\u00EC";
        QTest::newRow("thirds") << QStringList{"10", "10", "11"} << QStringList{"3", "3", "4"} << "10,33" << "3,33"
                                << "12,28" << "S\u00EC";
        QTest::newRow("no oxygen, at the limit") << QStringList{"1000", "1000", "1000"} << QStringList{"0", "0", "0"}
                                                 << "1000,00" << "0,00" << "1000,00" << "S\u00EC";
        // A mean O2 of 0,03 lifts 1000 to 1000·21/20,97 = 1001,43. This is above the 1000 that the
        // previous row shows is still within.
        QTest::newRow("just over the limit") << QStringList{"1000", "1000", "1000"} << QStringList{"0", "0", "0,09"}
                                             << "1000,00" << "0,03" << "1001,43" << "No";
        // At 21 % O2 the divisor is zero, so no corrected value exists and the outcome text is
        // empty.
        QTest::newRow("air only") << QStringList{"5", "5", "5"} << QStringList{"21", "21", "21"} << "5,00" << "21,00"
                                  << "(none)" << "";
    }
    void meansAndCorrectedCO() {
        QFETCH(QStringList, co);
        QFETCH(QStringList, o2);
        QFETCH(QString, meanCO);
        QFETCH(QString, meanO2);
        QFETCH(QString, correctedCO);
        QFETCH(QString, within);
        auto fields = ReportFixture::complete();
        // Writes CO and O2 into every reading of module 1 and leaves the other fixture readings as
        // they are.
        for (int r = 1; r <= readings; ++r) {
            fields[readingField(1, r, CO)] = co[r - 1];
            fields[readingField(1, r, O2)] = o2[r - 1];
        }
        // A negative air temperature must be averaged with its sign, giving 12,50 rather than
        // being rejected.
        fields[readingField(1, 3, TempAria)] = "-2,5"; // (20 + 20 - 2,5) / 3
        const auto f = moduleFigures(ReportFixture::record(fields), 1);
        QVERIFY(f);
        QCOMPARE(Decimals::cents(f->mean[CO]), meanCO);
        QCOMPARE(Decimals::cents(f->mean[O2]), meanO2);
        QCOMPARE(Decimals::cents(f->mean[TempAria]), QStringLiteral("12,50"));
        QCOMPARE(cents(f->correctedCO), correctedCO);
        QCOMPARE(outcomeText(f->coWithinLimit), within);
    }

    // A module counts only with all eighteen readings readable.
    void incompleteModule() {
        auto fields = ReportFixture::complete();
        // The complete fixture fills only module 1, so module 2 counts as unused.
        QVERIFY(!moduleUsed(ReportFixture::record(fields), 2));
        // One blank value among the eighteen leaves module 1 without figures.
        fields[readingField(1, 2, CO2)] = "";
        QVERIFY(!moduleFigures(ReportFixture::record(fields), 1));
        // A point decimal is unreadable (see the decimals rows), so figures still fail.
        fields[readingField(1, 2, CO2)] = "9.1";
        QVERIFY(!moduleFigures(ReportFixture::record(fields), 1));
        // Yet the module counts as used, because it has entries even though they cannot all be
        // read.
        QVERIFY(moduleUsed(ReportFixture::record(fields), 1));
    }

    // Allegato A, and below 10 kW nothing is due.
    void periodicity_data() {
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("power");
        QTest::addColumn<int>("years");
        const struct {
            const char *fuel, *power;
            int years;
        } rows[] = {
            {"Gas naturale", "9,99", 0}, {"Gas naturale", "10", 4}, {"Gas naturale", "99,99", 4},
            {"Gas naturale", "100", 2}, {"GPL", "35", 4}, {"metano", "250", 2},
            {"Gasolio", "9", 0}, {"Gasolio", "10", 2}, {"Gasolio", "99,99", 2}, {"Gasolio", "100", 1},
            {"Olio combustibile", "500", 1}, {"Biomassa", "25", 2}, {"Altro", "25", 2}, {"", "25", 2},
        };
        // The tag joins fuel and power, so the blank-fuel row is tagged " 25 kW".
        for (const auto &r : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 kW").arg(r.fuel, r.power)))
                << QString(r.fuel) << QString(r.power) << r.years;
    }
    void periodicity() {
        QFETCH(QString, fuel);
        QFETCH(QString, power);
        QFETCH(int, years);
        QCOMPARE(checkIntervalYears(fuel, *Decimals::read(power)), years);
    }

    void nextCheckDate() {
        // QDate::addYears moves 29 February to 28 February in a non-leap year.
        QCOMPARE(nextCheck(QDate(2024, 2, 29), 2), QDate(2026, 2, 28));
        QCOMPARE(nextCheck(QDate(2026, 11, 10), 4), QDate(2030, 11, 10));
        // Zero years, or a missing installation date, gives an invalid date rather than the same
        // date.
        QVERIFY(!nextCheck(QDate(2026, 11, 10), 0).isValid());
        QVERIFY(!nextCheck(QDate(), 2).isValid());
    }

    void decimals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cents");
        QTest::newRow("blank") << "  " << "(none)";
        // Only a comma is taken as the decimal separator.
        QTest::newRow("point") << "12.5" << "(none)";
        QTest::newRow("letters") << "12a" << "(none)";
        // Ten digits are refused as too large, not truncated.
        QTest::newRow("too large") << "1234567890" << "(none)";
        QTest::newRow("comma") << "12,5" << "12,50";
        QTest::newRow("negative") << "-40" << "-40,00";
        // Rounding to the cent goes half away from zero, so −0,005 becomes −0,01.
        QTest::newRow("half away from zero") << "-0,005" << "-0,01";
        QTest::newRow("four places") << "3,14159" << "3,14";
    }
    void decimals() {
        QFETCH(QString, text);
        QFETCH(QString, cents);
        const auto v = Decimals::read(text);
        QCOMPARE(v ? Decimals::cents(Decimals::toCents(*v)) : QStringLiteral("(none)"), cents);
    }
};

ORDIVO_TEST(TestLegalRules)
#include "tst_legalrules.moc"
