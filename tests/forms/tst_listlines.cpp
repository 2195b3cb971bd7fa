/*
 * Data-driven checks of ListFind::next, which moves a selection index over a ListLines by repeated
 * searches while the caller keeps the last searched text, and of ListText::column, which pads or
 * cuts a text to a fixed width. Each clicks row makes one call per typed text and passes the index
 * and remembered text from one call to the next, so the expected list holds the selection after
 * every call.
 */
#include "support/testsupport.h"

#include "forms/listlines.h"

#include <QTest>

// "Trova" over a list's lines: repeated clicks walk the matches and wrap,
// a new text restarts from the top.
class TestListFind : public QObject {
    Q_OBJECT
private slots:
    void clicks_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("selectedByHand"); // before the first click; -1: none
        QTest::addColumn<QStringList>("typed");   // one text per click
        QTest::addColumn<QList<int>>("selected");  // after each click
        const QStringList names = {"Rossi Mario", "Bianchi", "Rossini"};
        QTest::newRow("walks and wraps") << names << -1 << QStringList{"ross", "ross", "ross"} << QList<int>{0, 2, 0};
        QTest::newRow("capitals fold") << names << -1 << QStringList{"ROSSINI"} << QList<int>{2};
        // The remembered text starts empty, so the first "ross" counts as a new text and searches
        // from the top. It gives 0 even though the hand chose 1; the repeat then moves on to 2.
        QTest::newRow("repeat continues from the hand's choice")
            << names << 1 << QStringList{"ross", "ross"} << QList<int>{0, 2};
        QTest::newRow("hand's choice then the same text") << names << -1 << QStringList{"ross"} << QList<int>{0};
        QTest::newRow("new text restarts at the top")
            << names << -1 << QStringList{"ross", "ross", "rossi"} << QList<int>{0, 2, 0};
        // next still returns true when nothing matches, and the selection goes to 0.
        QTest::newRow("no match: the first line is selected") << names << -1 << QStringList{"verdi"} << QList<int>{0};
        QTest::newRow("empty text never matches") << names << 2 << QStringList{""} << QList<int>{2};
        // The trailing space is kept, so only the line where "ssi" is followed by a space matches.
        QTest::newRow("not trimmed") << names << -1 << QStringList{"ssi "} << QList<int>{0};
        QTest::newRow("accented capitals match themselves only")
            << QStringList{"caff\u00E8", "CAFF\u00C8"} << -1 << QStringList{"caff\u00C8"} << QList<int>{1};
    }
    void clicks() {
        QFETCH(QStringList, lines);
        QFETCH(int, selectedByHand);
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, selected);
        ListLines list;
        for (const QString &l : lines)
            list.push_back({l, int(list.size()) + 1});
        int current = selectedByHand;
        QString remembered;
        QList<int> seen;
        for (const QString &t : typed) {
            // Every call on a non-empty list must succeed; current and remembered are updated in
            // place for the next call.
            QVERIFY(ListFind::next(list, current, t, remembered));
            seen << current;
        }
        QCOMPARE(seen, selected);
    }

    void emptyListIsNotSearched() {
        int selected = -1;
        QString remembered;
        // An empty list returns false.
        QVERIFY(!ListFind::next({}, selected, QStringLiteral("x"), remembered));
    }

    void columnsPadAndCut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("column");
        QTest::newRow("short") << "Rossi" << 8 << "Rossi   ";
        QTest::newRow("exact") << "Rossi" << 5 << "Rossi";
        QTest::newRow("long") << "Rossi Mario" << 5 << "Rossi";
        QTest::newRow("empty") << "" << 3 << "   ";
        // The \r\n is dropped rather than turned into spaces, leaving the 10 characters "Via
        // Roma12", which are padded with two spaces to width 12.
        QTest::newRow("line breaks of a damaged record dropped") << "Via Roma\r\n12" << 12 << "Via Roma12  ";
    }
    void columnsPadAndCut() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, column);
        QCOMPARE(ListText::column(text, width), column);
    }
};

ORDIVO_TEST(TestListFind)
#include "tst_listlines.moc"
