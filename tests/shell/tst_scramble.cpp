/*
 * Fixes the hex scrambling behind the password store, together with PasswordStore's reading,
 * writing and canonical form. scramble turns each character into two upper-case hex digits, and
 * unscramble reverses it. unscramble accepts lower case, ignores a single trailing digit and
 * throws Failure on any pair that is not two ASCII hex digits. A table of plain and hex pairs and
 * a fixture store file tie the output to fixed values, and nextKey is checked as a constant
 * expression at its largest operands.
 */
#include "support/testsupport.h"

#include "platform/errors.h"
#include "shell/passwordstore.h"
#include "shell/scramble.h"

#include <QTest>

class TestScramble : public QObject {
    Q_OBJECT
private slots:
    // copyFixture copies the store file from tests/fixtures into the temporary program folder.
    // stored() must decode it to the upper-cased initial password, and scrambling that word must
    // give the same hex.
    void readsTheStoreOfAnEarlierInstallation() {
        ProgramFolderFixture folder;
        QVERIFY2(folder.copyFixture(PasswordStore::fileName), "fixture missing from tests/fixtures");
        QCOMPARE(PasswordStore::stored(), QStringLiteral("BENVENUTISSIMO"));
        QCOMPARE(Scramble::scramble(QStringLiteral("BENVENUTISSIMO")), QStringLiteral("4EB406D65E766B4C5DD731576ED9"));
    }

    // Rows cover the empty string and one string holding every code from 1 to 255; code 0 is not
    // included.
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
    // Each character gives exactly two digits, the output is upper case, and decoding returns the
    // same text from either case.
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
        // A single trailing digit is dropped without error, while a non-hex pair or a sign raises
        // Failure.
        QCOMPARE(Scramble::unscramble(hex + u'F'), QStringLiteral("AB")); // odd digit ignored
        QVERIFY_THROWS_EXCEPTION(Failure, Scramble::unscramble(QStringLiteral("4EZZ")));
        QVERIFY_THROWS_EXCEPTION(Failure, Scramble::unscramble(QStringLiteral("+1")));
    }

    // The bytes of the store are exactly those every earlier installation
    // wrote (the table was taken from the routine before its arithmetic
    // became unsigned).
    void scrambledBytesAreUnchanged_data() {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("hex");
        QTest::newRow("initial") << "BENVENUTISSIMO" << "4EB406D65E766B4C5DD731576ED9";
        QTest::newRow("one letter") << "A" << "4D";
        QTest::newRow("last letter") << "Z" << "56";
        QTest::newRow("digit") << "0" << "3C";
        QTest::newRow("word") << "PASSWORD" << "5C5AAE02F71F769C";
        QTest::newRow("letters and digits") << "ORDIVO2024" << "4373A98A0EA73124D5B1";
        QTest::newRow("keyboard row") << "QWERTYUIOPASDFGHJKL" << "5D6C3FFD6ED4D4D8256112FD367945D22DB49D";
        QTest::newRow("accented") << QStringLiteral("\u00C8\u00C0\u00D9") << "C4C440";
        QTest::newRow("highest code") << QStringLiteral("\u00FF\u00FF\u00FF\u00FF") << "F3E14303";
        QTest::newRow("control and C1") << QStringLiteral("\u0001\u007F\u0080") << "0DCE2A";
        QTest::newRow("blank and symbol") << "CALDAIA 123!" << "4FD16579D6536764911A0C3A";
        QTest::newRow("forty letters") << QString(40, u'A')
                                       << "4D124D1CD932D842829BEA4717D4A20455500A3A14A874156110945A47B270BD9838FEC4E18E196D";
    }
    void scrambledBytesAreUnchanged() {
        QFETCH(QString, plain);
        QFETCH(QString, hex);
        QCOMPARE(Scramble::scramble(plain), hex);
        QCOMPARE(Scramble::unscramble(hex), plain);
    }

    // The key step is worked without signed overflow, so it is a constant
    // expression even at its largest operands.
    void keyStepAtItsLargest() {
        // In signed int the largest operands would overflow: (65535 + 255) × 40583 = 2669955570,
        // above INT_MAX. The u suffixes keep the arithmetic unsigned, and the quint16 cast keeps
        // its low 16 bits. Worked: (3109 + 78) × 40583 + 26407 = 129364428, and 129364428 mod
        // 65536 = 61900.
        static_assert(Scramble::nextKey(0xFFFF, 0xFF) == quint16((0xFFFFu + 0xFFu) * 40583u + 26407u));
        QCOMPARE(Scramble::nextKey(3109, 0x4E), quint16(((3109u + 0x4Eu) * 40583u + 26407u) & 0xFFFF));
    }

    // Exactly two hexadecimal digits a byte: what else a damaged store holds
    // is an error, never another password.
    void pairsThatAreNotTwoHexDigits_data() {
        // Full-width digits count as digits in Unicode but are not ASCII hex, so they must be
        // rejected. The "4E B" row shows that a bad pair fails even after a good one.
        QTest::addColumn<QString>("hex");
        QTest::newRow("blank before") << " B";
        QTest::newRow("line end after") << "A\n";
        QTest::newRow("tab before") << "\tA";
        QTest::newRow("plus sign") << "+1";
        QTest::newRow("minus sign") << "-1";
        QTest::newRow("letter beyond F") << "4G";
        QTest::newRow("second pair") << "4E B";
        QTest::newRow("full-width digit") << QStringLiteral("\uFF11\uFF12");
    }
    void pairsThatAreNotTwoHexDigits() {
        QFETCH(QString, hex);
        QVERIFY_THROWS_EXCEPTION(Failure, Scramble::unscramble(hex));
    }

    // With no store file, stored() gives an empty string. store() trims and upper-cases, and
    // canonical() also strips a tab. representable() rejects the euro sign but accepts è, in line
    // with the single-byte codes the round trip covers.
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
