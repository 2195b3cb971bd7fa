/*
 * Checks that a completed report turns into an XML file the import schema accepts, and that a
 * report the checks refuse, or a write that fails, leaves no file. Each case starts from
 * ReportFixture::complete, changes some fields, builds a Record and calls Cadastre::missing before
 * Cadastre::save into a fresh program folder. The save must report the same message that missing
 * gave, so the two checks have to agree. A written file is validated against the schema and then
 * searched for the elements each case expects.
 */
#include "support/testsupport.h"

#include "efficiency/cadastrefile.h"
#include "platform/wholefile.h"
#include "reportfixture.h"

#include <QDir>
#include <QTest>

using namespace Efficiency;

namespace {
// Passed as is to every save; missingField blanks only its own copy's reaOffice.
const Cadastre::Firm firm{"TO", "1234567", "RSSMRA70A01L219X"};

// The text is inserted without escaping, so callers pass plain values: element("A_E_minimo",
// "true") gives "<A_E_minimo>true</A_E_minimo>".
QString element(const char *tag, const char *text) {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), QString::fromUtf8(text));
}
}

class TestCadastreFile : public QObject {
    Q_OBJECT
private slots:
    // Three rows: the plain one-module report, a four-module one, and a one-module one carrying
    // text that needs escaping.
    void validates_data() {
        QTest::addColumn<int>("modules");
        QTest::addColumn<bool>("userText");
        QTest::newRow("one module") << 1 << false;
        QTest::newRow("four modules") << 4 << false;
        QTest::newRow("text to escape") << 1 << true;
    }
    void validates() {
        QFETCH(int, modules);
        QFETCH(bool, userText);
        ProgramFolderFixture folder;
        auto fields = ReportFixture::complete();
        // The four-module row also switches to natural draught with an empty draught reading.
        // Module 1 in complete() carries NOx and a flow unit, so modules 2 to 4 get theirs too.
        if (modules == 4) {
            fields["Combustibile"] = "Gasolio";
            fields["TipoGeneratore"] = "A bassa temperatura";
            fields["DataInstallazione"] = "01/01/2003";
            fields["PotenzaUtile"] = "120";
            fields["Evacuazione"] = "Naturale";
            fields["Tiraggio"] = "";
            for (int m = 2; m <= 4; ++m) {
                // The flue gas temperature differs per module (152, 153, 154), so the three added
                // modules are not identical rows.
                ReportFixture::setReadings(fields, m, {QString::number(150 + m), "18,5", "6,2", "11,4", "12", "91,3"});
                fields[moduleField(m, "NOx")] = "120,5";
                fields[moduleField(m, "UnitaPortata")] = "kg/h";
                fields[moduleField(m, "Bacharach1")] = "1";
                fields[moduleField(m, "Bacharach2")] = "0,5";
            }
        }
        // Brings XML specials (<, >, &, quotes, apostrophe), an accented letter, a control
        // character, and a cadastre code with a slash and a space.
        if (userText) {
            fields["CodiceCatasto"] = "TO/123 45";
            fields["AltraNorma"] = "UNI <10389-2> & \"altre\"";
            fields["Osservazioni1"] = QString::fromUtf8("Caldaia in locale \u00E8 idoneo <ok> & \x01pulita");
            fields["CognomeTecnico"] = "D'Angelo";
        }
        const Record record = ReportFixture::record(fields);
        // The save below must be tried on a report the checks accept, or a failure would only
        // repeat the missing message.
        QCOMPARE(Cadastre::missing(record, firm).has_value(), false);
        const Cadastre::Outcome out = Cadastre::save(folder.path(), record, firm);
        QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
        // The name is built from the cadastre code and the check date as yyyyMMdd: "10/11/2026"
        // gives 20261110, and "TO/123 45" becomes "TO_123_45".
        QCOMPARE(QFileInfo(out.path).fileName(),
                 userText ? QStringLiteral("AllegatoII_TO_123_45_20261110.xml")
                          : QStringLiteral("AllegatoII_CIT0012345_20261110.xml"));
        // An empty string means the file validated against the schema.
        QCOMPARE(schemaFault(out.path, QStringLiteral(ORDIVO_SCHEMAS "/Import-AllegatoII-1.0.3.xsd")), QString());
        const QString xml = QString::fromUtf8(folder.bytes(QFileInfo(out.path).fileName()));
        // One rowFumi element per module in use.
        QCOMPARE(xml.count(QStringLiteral("<rowFumi>")), modules);
        // Only the plain report has fixed figures to look for. Decimals come out with a point and
        // two places, dates as yyyy-MM-dd, and S/N answers as true/false. The corrected CO follows
        // 35 x 21 / (21 - 4,5) = 44,545, written as 44.55.
        if (modules == 1 && !userText) {
            // Standard, 2010, 30 kW; readings 88,00 %, CO 35 ppm at 4,5 % O2.
            for (const QString &expected :
                 {element("A_E_rendimCombu", "88.00"), element("A_E_rendimentoLegge", "89.95"),
                  element("A_E_COcorretto", "44.55"), element("A_E_COfumiSecchi", "35.00"),
                  element("A_E_minimo", "true"), element("A_D_flagEsterno", "2"), element("A_D_flagInterno", "1"),
                  element("A_B_flagLibrettoComp", "false"), element("A_C_flagTrattH2ONR", "true"),
                  element("A_E_flagEvacFumi", "F"), element("A_E_depressCanaleFumo", "3.50"),
                  element("A_E_portataCombu", "m3/h"), element("A_F_dataControllo", "2026-11-10"),
                  element("A_A_potenzaTermicaNomTotMax", "30.00")})
                QVERIFY2(xml.contains(expected), qPrintable(expected));
            // Module 1 has no Bacharach value, and it is written as a nil element, not left out.
            QVERIFY(xml.contains(QStringLiteral("<A_E_bacharach1 xsi:nil=\"true\"/>")));
        }
        // The report's "kg/h" is written as "Kg/h".
        if (modules == 4)
            QVERIFY(xml.contains(element("A_E_portataCombu", "Kg/h")));
        // The user's text reaches the file as entities.
        if (userText)
            QVERIFY(xml.contains(QStringLiteral("UNI &lt;10389-2&gt; &amp; &quot;altre&quot;")));
    }

    // What the schema requires and the report or the firm lacks is named,
    // and no file is written.
    void missingField_data() {
        // An empty field picks the firm's REA office instead. The text, which may be empty,
        // replaces that field, and says must appear in the message.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("says");
        QTest::newRow("cadastre code") << "CodiceCatasto" << "" << "codice catasto";
        QTest::newRow("a section D answer") << "TenutaImpianto" << "" << "sezione D";
        // "C" (N.C.) counts as missing for this section-B answer, not just an empty one.
        QTest::newRow("N.C. in section B") << "LibrettiUso" << "C" << "sezione B";
        QTest::newRow("flue evacuation") << "Evacuazione" << "" << "evacuazione dei fumi";
        QTest::newRow("furnace power") << "PotenzaFocolare" << "" << "al focolare";
        QTest::newRow("NOx") << "M1NOx" << "" << "NOx del modulo 1";
        QTest::newRow("flow unit") << "M1UnitaPortata" << "l/h" << "portata";
        // Notes 1 to 3 are filled with 255 characters each (765), and 240 more here make 1005,
        // just over the limit.
        QTest::newRow("a note over 1000 characters") << "Osservazioni4" << QString(240, u'x') << "1000 caratteri";
        QTest::newRow("can it work") << "PuoFunzionare" << "" << "pu\u00F2 funzionare";
        QTest::newRow("technician's surname") << "CognomeTecnico" << "" << "cognome del tecnico";
        QTest::newRow("not even saved") << "Responsabile" << "" << "responsabile";
        QTest::newRow("firm's REA office") << "" << "" << "ufficio REA";
    }
    void missingField() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, says);
        ProgramFolderFixture folder;
        auto fields = ReportFixture::complete();
        Cadastre::Firm f = firm;
        // These three parts are filled so that the fourth alone tips the total past 1000.
        if (field.startsWith(QLatin1String("Osservazioni")))
            for (const char *part : {"Osservazioni1", "Osservazioni2", "Osservazioni3"})
                fields[part] = QString(255, u'x');
        if (field.isEmpty())
            f.reaOffice = " ";
        else
            fields[field] = text;
        const Record record = ReportFixture::record(fields);
        const auto problem = Cadastre::missing(record, f);
        QVERIFY(problem);
        QVERIFY2(problem->message.contains(says), qPrintable(problem->message));
        const Cadastre::Outcome out = Cadastre::save(folder.path(), record, f);
        // The save must refuse with the same message and must write nothing; listing hidden files
        // also catches a leftover temporary file.
        QCOMPARE(out.error, problem->message);
        QVERIFY(out.path.isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A disk that refuses the file: the user is told why and nothing is left behind.
    void writeFails() {
        ProgramFolderFixture folder;
        // The injected failure applies at the flush stage, after writing has begun, so cleanup of
        // a partial file is exercised.
        const WholeFile::InjectedFailure full(WholeFile::Stage::Flush);
        const Cadastre::Outcome out = Cadastre::save(folder.path(), ReportFixture::record(ReportFixture::complete()), firm);
        QVERIFY(out.path.isEmpty());
        QVERIFY2(out.error.startsWith(QStringLiteral("Impossibile scrivere il file ")), qPrintable(out.error));
        // Nothing, not even a hidden partial file, may remain.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

ORDIVO_TEST(TestCadastreFile)
#include "tst_cadastrefile.moc"
