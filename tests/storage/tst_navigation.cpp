/*
 * Checks the navigation rule and the numbering of new records. rule() passes navigate each button,
 * the current position as text and a callback that returns the archive count and records whether
 * it was called. It then compares the outcome kind, the target position, the clear flag and that
 * call. The numbering tests give Settings::newRecordNumber a start text and a count and expect
 * either their sum as text or a thrown Failure. The last test reads numbering starts before and
 * after a settings fixture is copied into a temporary program folder.
 */
#include "support/testsupport.h"

#include "platform/errors.h"
#include "storage/navigation.h"
#include "storage/settings.h"

#include <QTest>

// Registers NavButton as a Qt meta-type, which QTest::addColumn and QFETCH need in order to carry
// it in a data row.
Q_DECLARE_METATYPE(NavButton)

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void rule_data() {
        QTest::addColumn<NavButton>("button");
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<bool>("counted");
        // Outcome kinds are kept as ints for the table, and rule() casts o.kind to int to compare
        // them. The rows show the rule: First reads 1 and Last reads the count. Next and Previous
        // step by one from the position, and a blank position starts at 1. An empty archive gives
        // EmptyArchive, and stepping past either end gives Nothing.
        const int N = NavOutcome::Nothing, E = NavOutcome::EmptyArchive, R = NavOutcome::Read;
        QTest::newRow("first empty") << NavButton::First << "" << 0 << E << 0 << false << true;
        QTest::newRow("first") << NavButton::First << "4" << 7 << R << 1 << false << true;
        QTest::newRow("last empty") << NavButton::Last << "2" << 0 << E << 0 << false << true;
        QTest::newRow("last") << NavButton::Last << "" << 7 << R << 7 << false << true;
        // Position 3 points past an empty archive, so Next also asks for the shown position to be
        // cleared.
        QTest::newRow("next empty clears") << NavButton::Next << "3" << 0 << E << 0 << true << true;
        QTest::newRow("next from new") << NavButton::Next << "" << 7 << R << 1 << false << true;
        QTest::newRow("next") << NavButton::Next << "3" << 7 << R << 4 << false << true;
        QTest::newRow("next on last") << NavButton::Next << "7" << 7 << N << 0 << false << true;
        QTest::newRow("next beyond") << NavButton::Next << "9" << 7 << N << 0 << false << true;
        // This is the only row where the count is never asked for: from position 1, Previous has
        // nowhere to go, so the answer needs no archive size.
        QTest::newRow("previous on 1") << NavButton::Previous << "1" << 0 << N << 0 << false << false;
        QTest::newRow("previous empty") << NavButton::Previous << "" << 0 << E << 0 << false << true;
        QTest::newRow("previous from new") << NavButton::Previous << "" << 7 << R << 1 << false << true;
        QTest::newRow("previous from 2") << NavButton::Previous << "2" << 7 << R << 1 << false << true;
        QTest::newRow("previous") << NavButton::Previous << "5" << 7 << R << 4 << false << true;
    }
    void rule() {
        QFETCH(NavButton, button);
        QFETCH(QString, position);
        QFETCH(int, count);
        QFETCH(int, kind);
        QFETCH(int, target);
        QFETCH(bool, clear);
        QFETCH(bool, counted);
        bool asked = false;
        // The callback gives navigate the archive count and sets asked when it is called, so each
        // row also checks whether the count was needed.
        const NavOutcome o = navigate(button, position, [&] { asked = true; return count; });
        QCOMPARE(int(o.kind), kind);
        // The position is compared only for Read outcomes, so the target 0 in the other rows is
        // never checked.
        if (kind == NavOutcome::Read)
            QCOMPARE(o.position, target);
        QCOMPARE(o.clearPosition, clear);
        QCOMPARE(asked, counted);
    }

    void newRecordNumber_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("number");
        // The result is start plus count: "100" with 3 records gives "103", and an empty archive
        // gives back the start itself.
        QTest::newRow("first") << "1" << 0 << "1";
        QTest::newRow("100 + 3") << "100" << 3 << "103";
        QTest::newRow("zero start") << "0" << 4 << "4";
        QTest::newRow("blanks") << " 50 " << 1 << "51";
    }
    void newRecordNumber() {
        QFETCH(QString, start);
        QFETCH(int, count);
        QFETCH(QString, number);
        QCOMPARE(Settings::newRecordNumber(start, count), number);
    }

    void newRecordNumberRefusesText() {
        QVERIFY_THROWS_EXCEPTION(Failure, Settings::newRecordNumber(QStringLiteral("abc"), 1));
        QVERIFY_THROWS_EXCEPTION(Failure, Settings::newRecordNumber(QStringLiteral("7,5"), 1));
        // start + count past the largest whole number: refused, never negative
        QVERIFY_THROWS_EXCEPTION(Failure, Settings::newRecordNumber(QStringLiteral("9223372036854775807"), 1));
        // The largest qint64 minus one, plus 1, reaches the limit exactly and is still accepted.
        QCOMPARE(Settings::newRecordNumber(QStringLiteral("9223372036854775806"), 1),
                 QStringLiteral("9223372036854775807"));
        // counts are 64-bit: an archive past the range of an int still numbers
        QCOMPARE(Settings::newRecordNumber(QStringLiteral("1"), qint64(3000000000)), QStringLiteral("3000000001"));
    }

    void numberingStartDefaultsToOne() {
        ProgramFolderFixture folder;
        // With no settings file in the fresh folder, the start falls back to "1". The copied
        // fixture sets contracts to "100" and leaves worksheets at that default.
        QCOMPARE(Settings::numberingStart(Settings::contractNumbering), QStringLiteral("1"));
        QVERIFY2(folder.copyFixture(Settings::fileName), "fixture missing from tests/fixtures");
        QCOMPARE(Settings::numberingStart(Settings::contractNumbering), QStringLiteral("100"));
        QCOMPARE(Settings::numberingStart(Settings::worksheetNumbering), QStringLiteral("1"));
        QCOMPARE(int(Settings::firmKeys().size()), 11);
    }
};

ORDIVO_TEST(TestNavigation)
#include "tst_navigation.moc"
