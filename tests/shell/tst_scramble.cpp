#include "support/testsupport.h"

#include "platform/errors.h"
#include "shell/passwordstore.h"
#include "shell/scramble.h"

#include <QTest>

class TestScramble : public QObject {
    Q_OBJECT
private slots:
    void readsTheStoreOfAnEarlierInstallation() {
        ProgramFolderFixture folder;
        QVERIFY2(folder.copyFixture(PasswordStore::fileName), "fixture missing from tests/fixtures");
        QCOMPARE(PasswordStore::stored(), QStringLiteral("BENVENUTISSIMO"));
        QCOMPARE(Scramble::scramble(QStringLiteral("BENVENUTISSIMO")), QStringLiteral("4EB406D65E766B4C5DD731576ED9"));
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << QString();
        QTest::newRow("word") << QStringLiteral("BENVENUTISSIMO");
        QTest::newRow("accents and blanks") << QStringLiteral("CAFF\u00E8 PI\u00F9 \u00FF");
        QString all;
        for (int c = 1; c < 256; ++c)
            all += QChar(c);
        QTest::newRow("every code, 255 long") << all;
    }
    void roundTrip() {
        QFETCH(QString, plain);
        const QString hex = Scramble::scramble(plain);
        QCOMPARE(hex.size(), plain.size() * 2);
        QCOMPARE(hex, hex.toUpper());
        QCOMPARE(Scramble::unscramble(hex), plain);
        QCOMPARE(Scramble::unscramble(hex.toLower()), plain);
    }

    void unscrambleEdges() {
        const QString hex = Scramble::scramble(QStringLiteral("AB"));
        QCOMPARE(Scramble::unscramble(hex + u'F'), QStringLiteral("AB")); // odd digit ignored
        QVERIFY_THROWS_EXCEPTION(Failure, Scramble::unscramble(QStringLiteral("4EZZ")));
        QVERIFY_THROWS_EXCEPTION(Failure, Scramble::unscramble(QStringLiteral("+1")));
    }

    void storeAndRead() {
        ProgramFolderFixture folder;
        QCOMPARE(PasswordStore::stored(), QString()); // no store: empty
        PasswordStore::store(QStringLiteral("  Segreto  "));
        QCOMPARE(PasswordStore::stored(), QStringLiteral("SEGRETO"));
        QCOMPARE(PasswordStore::canonical(QStringLiteral(" segReto\t")), QStringLiteral("SEGRETO"));
        QVERIFY(!PasswordStore::representable(QStringLiteral("caf\u20AC")));
        QVERIFY(PasswordStore::representable(QStringLiteral("caff\u00E8")));
    }
};

ORDIVO_TEST(TestScramble)
#include "tst_scramble.moc"
