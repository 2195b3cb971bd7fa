#include "support/testsupport.h"

#include "platform/errors.h"
#include "platform/inifile.h"

#include <QTest>

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void readsWhatAnEarlierInstallationWrote() {
        ProgramFolderFixture folder;
        QVERIFY2(folder.copyFixture(QStringLiteral("Contratti.ini")), "fixture missing from tests/fixtures");
        IniFile ini(folder.file(QStringLiteral("Contratti.ini")));
        QCOMPARE(ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio")), QStringLiteral("100"));
        // the file spells the section in other letter case
        QCOMPARE(ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Denominazione")),
                 QStringLiteral("Termoservice S.r.l."));
        QCOMPARE(ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("sede legale")),
                 QStringLiteral("Forl\u00EC"));
        QCOMPARE(ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Fax"), QStringLiteral("x")), QString());
        QCOMPARE(ini.read(QStringLiteral("Numerazione Schede Lavoro"), QStringLiteral("Inizio"), QStringLiteral("d")),
                 QStringLiteral("d"));
        QCOMPARE(ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("CAP"), QStringLiteral("d")),
                 QStringLiteral("d"));
    }

    void missingFileReadsDefault() {
        ProgramFolderFixture folder;
        IniFile ini(folder.file(QStringLiteral("none.ini")));
        QCOMPARE(ini.read(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("def")), QStringLiteral("def"));
    }

    void writeKeepsEveryOtherLine() {
        ProgramFolderFixture folder;
        const QByteArray before = "; comment\r\n[One]\r\nA=1\r\nB=2\r\n\r\n[Two]\r\nC=3\r\n";
        folder.writeBytes(QStringLiteral("s.ini"), before);
        IniFile ini(folder.file(QStringLiteral("s.ini")));
        ini.write(QStringLiteral("one"), QStringLiteral("b"), QStringLiteral("Forl\u00EC"));
        ini.write(QStringLiteral("One"), QStringLiteral("New"), QStringLiteral(""));
        ini.write(QStringLiteral("Three"), QStringLiteral("D"), QStringLiteral("4"));
        QCOMPARE(folder.bytes(QStringLiteral("s.ini")),
                 QByteArray("; comment\r\n[One]\r\nA=1\r\nb=Forl\xEC\r\nNew=\r\n\r\n[Two]\r\nC=3\r\n"
                            "\r\n[Three]\r\nD=4\r\n"));
        QCOMPARE(ini.read(QStringLiteral("ONE"), QStringLiteral("B")), QStringLiteral("Forl\u00EC"));
        QCOMPARE(ini.read(QStringLiteral("One"), QStringLiteral("New"), QStringLiteral("x")), QString());
    }

    void writeCreatesTheFile() {
        ProgramFolderFixture folder;
        IniFile ini(folder.file(QStringLiteral("new.ini")));
        ini.write(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("AB"));
        QCOMPARE(folder.bytes(QStringLiteral("new.ini")), QByteArray("[Accesso]\r\nValore=AB\r\n"));
    }

    void writeFailureIsReported() {
        ProgramFolderFixture folder;
        IniFile ini(folder.file(QStringLiteral("no/such/folder/x.ini")));
        QVERIFY_THROWS_EXCEPTION(Failure, ini.write(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")));
    }
};

ORDIVO_TEST(TestIniFile)
#include "tst_inifile.moc"
