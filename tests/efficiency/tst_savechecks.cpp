/*
 * Tests the save checks of the efficiency report. firstSaveProblem names the first field that
 * blocks saving, with a message starting "Attenzione: ". saveWarnings lists warnings that do not
 * block saving, in a fixed order. noteProblem enforces noteLength, and readingCell maps a reading
 * field name to a cell of the readings grid. Each record is built by ReportFixture, either from
 * nothing or from its complete report with a single change.
 */
#include "support/testsupport.h"

#include "efficiency/savechecks.h"
#include "reportfixture.h"

#include <QTest>

using namespace Efficiency;

class TestSaveChecks : public QObject {
    Q_OBJECT
private slots:
    // From a blank card, each problem in turn names the next field; filling
    // it as the complete report has it leads to the following one.
    void inOrder() {
        const auto complete = ReportFixture::complete();
        // This is the order in which firstSaveProblem reports missing fields on an empty card;
        // each step fills only the field just reported.
        const QStringList order = {"Comune", "Indirizzo", "Responsabile", "DataControllo", "Marca",
                                   "Combustibile", "TipoGeneratore", "DataInstallazione", "PotenzaUtile",
                                   "M1L1TempFumi"};
        QMap<QString, QString> fields;
        for (const QString &expected : order) {
            const auto problem = firstSaveProblem(ReportFixture::record(fields));
            QVERIFY2(problem, qPrintable(expected));
            QCOMPARE(problem->field, expected);
            QVERIFY(problem->message.startsWith(QStringLiteral("Attenzione: ")));
            // A reading is filled all at once, because a partly filled reading is itself refused,
            // as the "second module begun" row shows.
            if (expected == QLatin1String("M1L1TempFumi"))
                ReportFixture::setReadings(fields, 1, {"120", "20", "4,5", "9,1", "35", "88,00"});
            else
                fields[expected] = complete.value(expected);
        }
        // After module 1 reading 1 is filled, no problem remains, so the other readings may stay
        // wholly blank.
        const auto last = firstSaveProblem(ReportFixture::record(fields));
        QVERIFY2(!last, last ? qPrintable(last->message) : "");
    }

    // One change to the complete report and the field that is refused.
    void refused_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("says");
        // An empty refused field means the change must be accepted. Decimals take a comma, so
        // "24.5" and "9.1" are refused. Limits are inclusive, which is why 120 passes while 120,01
        // fails.
        const struct {
            const char *name, *field, *text, *refused, *says;
        } rows[] = {
            {"maker blank, serial there", "Marca", "", "", ""},
            {"serial blank, maker there", "Matricola", "", "", ""},
            {"type not on the list", "TipoGeneratore", "Caldaia murale", "TipoGeneratore", "elenco"},
            {"installed on no day", "DataInstallazione", "31/02/2010", "DataInstallazione", "gg/mm/aaaa"},
            {"check on no day", "DataControllo", "10-11-2026", "DataControllo", "gg/mm/aaaa"},
            {"power zero", "PotenzaUtile", "0", "PotenzaUtile", "maggiore di zero"},
            {"power with a point", "PotenzaUtile", "24.5", "PotenzaUtile", "maggiore di zero"},
            {"O2 over 21", "M1L2O2", "21,5", "M1L2O2", "da 0 a 21 %"},
            {"O2 below 0", "M1L1O2", "-0,1", "M1L1O2", "l'O\u2082 della lettura 1 del modulo 1"},
            {"CO2 over 25", "M1L3CO2", "25,01", "M1L3CO2", "da 0 a 25 %"},
            {"flue gas below -40", "M1L1TempFumi", "-40,5", "M1L1TempFumi", "da -40 a 600 \u00B0C"},
            {"air over 600", "M1L2TempAria", "601", "M1L2TempAria", "aria comburente"},
            {"efficiency over 120", "M1L3Rendimento", "120,01", "M1L3Rendimento", "da 0 a 120 %"},
            {"CO over the analyser", "M1L1CO", "10000", "M1L1CO", "ppm"},
            {"reading unreadable", "M1L2CO2", "9.1", "M1L2CO2", "(9.1) non \u00E8 un numero"},
            {"reading missing", "M1L3CO", "", "M1L3CO", "modulo 1"},
            {"second module begun", "M2L1TempFumi", "110", "M2L1TempAria", "modulo 2"},
            {"limits themselves", "M1L1Rendimento", "120", "", ""},
            {"draught unreadable", "Tiraggio", "3.5", "Tiraggio", "3.5"},
            {"NOx of module 1 unreadable", "M1NOx", "n.d.", "M1NOx", "n.d."},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << QString(r.field) << QString::fromUtf8(r.text) << QString(r.refused)
                                  << QString::fromUtf8(r.says);
    }
    void refused() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, refused);
        QFETCH(QString, says);
        auto fields = ReportFixture::complete();
        fields[field] = text;
        const auto problem = firstSaveProblem(ReportFixture::record(fields));
        // When no problem is returned, an empty string is compared, so rows that expect acceptance
        // pass only when nothing is refused.
        QCOMPARE(problem ? problem->field : QString(), refused);
        if (problem)
            QVERIFY2(problem->message.contains(says), qPrintable(problem->message));
    }

    // Pure air gives no corrected CO: not a measurement of a flame.
    void airOnly() {
        auto fields = ReportFixture::complete();
        // With O₂ at 21 and CO₂ at 0, the problem falls on the O₂ of reading 1, not on CO.
        ReportFixture::setReadings(fields, 1, {"120", "20", "21", "0", "0", "0"});
        const auto problem = firstSaveProblem(ReportFixture::record(fields));
        QVERIFY(problem);
        QCOMPARE(problem->field, QStringLiteral("M1L1O2"));
    }

    void warnings_data() {
        QTest::addColumn<QString>("efficiency");
        QTest::addColumn<QString>("co");
        QTest::addColumn<QString>("canWork");
        QTest::addColumn<QString>("prescriptions");
        QTest::addColumn<QStringList>("says");
        // The readings use O₂ 4,5, so corrected CO is CO × 21 / (21 − 4,5). For example, 900 × 21
        // / 16,5 = 1145,45 ppm, which is over the limit, while 35 ppm stays under it.
        QTest::newRow("none") << "88,00" << "35" << "S" << "" << QStringList{};
        // An efficiency of 88,00 raises no warning but 87,00 does, against a stated minimum of
        // 89,00 with tolerance.
        QTest::newRow("below the minimum") << "87,00" << "35" << "S" << "" << QStringList{"89,00 % con la tolleranza"};
        QTest::newRow("CO over 1.000") << "88,00" << "900" << "S" << "" << QStringList{"1145,45 ppm"};
        QTest::newRow("prescriptions, can work") << "88,00" << "35" << "S" << "Sostituire il vaso."
                                                 << QStringList{"prescrizioni"};
        // Prescriptions raise no warning when PuoFunzionare is "N".
        QTest::newRow("prescriptions, cannot work") << "88,00" << "35" << "N" << "Sostituire il vaso." << QStringList{};
        QTest::newRow("all three") << "87,00" << "900" << "S" << "Sostituire il vaso."
                                   << QStringList{"minimo di legge", "supera", "prescrizioni"};
    }
    void warnings() {
        QFETCH(QString, efficiency);
        QFETCH(QString, co);
        QFETCH(QString, canWork);
        QFETCH(QString, prescriptions);
        QFETCH(QStringList, says);
        auto fields = ReportFixture::complete();
        ReportFixture::setReadings(fields, 1, {"120", "20", "4,5", "9,1", co, efficiency});
        fields["PuoFunzionare"] = canWork;
        fields["Prescrizioni1"] = prescriptions;
        const QStringList warnings = saveWarnings(ReportFixture::record(fields));
        // The count must match, and each warning is checked against the text at its own index, so
        // "all three" fixes the order: efficiency, then CO, then prescriptions.
        QCOMPARE(warnings.size(), says.size());
        for (int i = 0; i < says.size(); ++i)
            QVERIFY2(warnings[i].contains(says[i]), qPrintable(warnings[i]));
    }

    void notes() {
        // Exactly noteLength characters are accepted, and one more is refused. The problem names
        // the base field, not one of its parts.
        QVERIFY(!noteProblem("Osservazioni", QString(noteLength, u'x')));
        const auto tooLong = noteProblem("Osservazioni", QString(noteLength + 1, u'x'));
        QVERIFY(tooLong);
        QCOMPARE(tooLong->field, QStringLiteral("Osservazioni"));
    }

    void cells() {
        // The row is (module − 1) × 3 + (reading − 1) and the column is the quantity. For example,
        // M2L3 gives row 1 × 3 + 2 = 5 and CO gives column 4, while M4L3 gives row 3 × 3 + 2 = 11.
        QCOMPARE(readingCell(QStringLiteral("M1L1TempFumi")), std::make_optional(std::make_pair(0, 0)));
        QCOMPARE(readingCell(QStringLiteral("M2L3CO")), std::make_optional(std::make_pair(5, 4)));
        QCOMPARE(readingCell(QStringLiteral("M4L3Rendimento")), std::make_optional(std::make_pair(11, 5)));
        // Module-level fields and card fields have no cell.
        QVERIFY(!readingCell(QStringLiteral("M1NOx")));
        QVERIFY(!readingCell(QStringLiteral("Marca")));
    }
};

ORDIVO_TEST(TestSaveChecks)
#include "tst_savechecks.moc"
