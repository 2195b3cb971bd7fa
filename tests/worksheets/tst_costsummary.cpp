/*
 * Exercises CostSummary's standalone helpers and its build step over a throwaway program folder
 * that init creates and cleanup removes for each test function. statement writes the given sheets
 * as 2025.lav and builds a Statement from that file and from a Criteria of customer, serial and
 * date range, so each test sees only its own records. numbers pulls the sheet number back out of
 * each list line, so that lists compare as short strings. Assertions cover the line texts, their
 * record positions, the formatted total, the count of uncounted sheets and the complete flag.
 */
#include "support/testsupport.h"

#include "sheetfixture.h"

#include "platform/dates.h"
#include "storage/archivefile.h"
#include "worksheets/costsummary.h"
#include "worksheets/sheetlines.h"

#include <QFile>
#include <QTest>

// The cost summary's rules without its screens: lists, period, filters,
// order and the exact total over small yearly files.
class TestCostSummary : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ProgramFolderFixture> folder;

    CostSummary::Statement statement(const QList<Sheet> &sheets, const CostSummary::Criteria &c) {
        folder->writeBytes(QStringLiteral("2025.lav"), yearFile(sheets));
        return CostSummary::build(ArchiveFile(folder->file(QStringLiteral("2025.lav")), Layouts::lavoro()), c);
    }
    // The range spans the whole year of the file that statement writes, both ends included.
    static CostSummary::Criteria wholeYear(const QString &customer = {}, const QString &serial = {}) {
        return {customer, serial, QDate(2025, 1, 1), QDate(2025, 12, 31)};
    }
    // Every line begins with "Scheda n. ", which is ten characters, so mid(10, 24) starts at the
    // number and the text before the first blank is the number itself: "Scheda n. 7 del ..." gives
    // "7".
    static QStringList numbers(const ListLines &lines) {
        QStringList n;
        for (const ListLine &l : lines)
            n << l.text.mid(10, 24).section(u' ', 0, 0);
        return n;
    }

private slots:
    void init() { folder = std::make_unique<ProgramFolderFixture>(); }
    void cleanup() { folder.reset(); }

    // The expected lines fix the column widths. They hold 34 characters of number and date plus
    // two blanks, 30 of name plus two, 21 of phone, and 35 of brand plus two, then "Tot. € " and
    // the amount.
    void lineFormat_data() {
        QTest::addColumn<QString>("num");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("marca");
        QTest::addColumn<QString>("tot");
        QTest::addColumn<QString>("line");
        QTest::newRow("short values padded")
            << "7" << "Rossi" << "Baxi" << "120,5"
            << QStringLiteral("Scheda n. 7 del 05/03/2025          Rossi                           Tel. 333 1           "
                              "Baxi                                 Tot. \u20AC 120,5");
        // The break is removed, not replaced by a blank, so "Ros\nsi" shows as "Rossi" and the
        // line stays single.
        QTest::newRow("line break in the name dropped")
            << "7" << "Ros\nsi" << "Baxi" << "120,5"
            << QStringLiteral("Scheda n. 7 del 05/03/2025          Rossi                           Tel. 333 1           "
                              "Baxi                                 Tot. \u20AC 120,5");
        // The amount is printed as stored even when unreadable; only the total treats such amounts
        // differently.
        QTest::newRow("long values cut, amount as stored")
            << "123456789012345" << QString(40, u'C') << QString(40, u'M') << "12,x"
            << QStringLiteral("Scheda n. 123456789012345 del 05/0  ") + QString(30, u'C') +
                   QStringLiteral("  Tel. 333 1           ") + QString(35, u'M') + QStringLiteral("  Tot. \u20AC 12,x");
    }
    void lineFormat() {
        QFETCH(QString, num);
        QFETCH(QString, cliente);
        QFETCH(QString, marca);
        QFETCH(QString, tot);
        QFETCH(QString, line);
        Sheet s{num, QStringLiteral("05/03/2025"), cliente, QString(), tot};
        s.marca = marca;
        const QByteArray record = Layouts::lavoro().encode(s.values());
        const QString built = SheetLines::line(SheetSummary::fromRecord(record.constData()));
        QCOMPARE(built, line);
        // The fixed part is 36 + 32 + 21 + 37 + 7 = 133 characters, so an amount of "120,5" gives
        // a line of 138.
        QCOMPARE(built.size(), 133 + tot.size());
    }

    // listDay is expected to accept a day from 1 to 31 once blanks are trimmed, padded to two
    // digits, and to give empty text otherwise. monthNumber is expected to accept a full month
    // name in any case, with a trailing blank allowed, and to give 0 for anything else, such as
    // "mar".
    void listsAcceptOnLeave_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("day"); // what the day list holds once left
        QTest::addColumn<int>("month");
        QTest::newRow("05") << "05" << "05" << 0;
        QTest::newRow("5") << "5" << "05" << 0;
        QTest::newRow("5 with blanks") << " 5 " << "05" << 0;
        QTest::newRow("32") << "32" << "" << 0;
        QTest::newRow("00") << "00" << "" << 0;
        QTest::newRow("0") << "0" << "" << 0;
        QTest::newRow("31 with blanks") << " 31 " << "31" << 0;
        QTest::newRow("empty") << "" << "" << 0;
        QTest::newRow("Marzo") << "Marzo" << "" << 3;
        QTest::newRow("MARZO") << "MARZO" << "" << 3;
        QTest::newRow("Marzo and a blank") << "Marzo " << "" << 3;
        QTest::newRow("mar") << "mar" << "" << 0;
        QTest::newRow("dicembre") << "dicembre" << "" << 12;
    }
    void listsAcceptOnLeave() {
        QFETCH(QString, text);
        QFETCH(QString, day);
        QFETCH(int, month);
        QCOMPARE(CostSummary::listDay(text), day);
        QCOMPARE(CostSummary::monthNumber(text), month);
    }

    // periodDate only assembles the text, and existence is checked separately, so days that do not
    // exist are still built and then rejected by Dates::isDate. An unknown month gives empty text.
    void periodDates_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("exists");
        QTest::newRow("29 February 2024") << "29" << "Febbraio" << "2024" << "29/02/2024" << true;
        QTest::newRow("29 February 2025") << "29" << "Febbraio" << "2025" << "29/02/2025" << false;
        QTest::newRow("31 April") << "31" << "aprile" << "2025" << "31/04/2025" << false;
        QTest::newRow("5 March") << "05" << "MARZO" << "2025" << "05/03/2025" << true;
        QTest::newRow("no month") << "05" << "mar" << "2025" << "" << false;
    }
    void periodDates() {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, date);
        QFETCH(bool, exists);
        const QString built = CostSummary::periodDate(day, month, year);
        QCOMPARE(built, date);
        QCOMPARE(Dates::isDate(built), exists);
    }

    // Only exactly four digits count as a year.
    void years_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("year");
        QTest::newRow("2025") << "2025" << true;
        QTest::newRow("20a5 pasted") << "20a5" << false;
        QTest::newRow("999") << "999" << false;
        QTest::newRow("12345") << "12345" << false;
        QTest::newRow("blank inside") << "202 " << false;
    }
    void years() {
        QFETCH(QString, text);
        QFETCH(bool, year);
        QCOMPARE(CostSummary::isYear(text), year);
    }

    // Every filter in use must occur, case ignored, anywhere in the field.
    void filters_data() {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("none") << "" << "" << QStringList{"1", "2", "3", "4"};
        QTest::newRow("rossi") << "rossi" << "" << QStringList{"1", "2", "3"};
        QTest::newRow("rossi and AB12") << "Rossi" << "AB12" << QStringList{"1"};
        // Blanks-only text is no filter, but a filter with content is not trimmed: "rossi "
        // matches "Rossi Mario" and not "ROSSINI".
        QTest::newRow("blanks only are no filter") << "   " << "" << QStringList{"1", "2", "3", "4"};
        QTest::newRow("trailing blank must occur") << "rossi " << "" << QStringList{"1", "2"}; // not ROSSINI
        // Case is ignored, so "cd3" finds "CD34", just as "AB12" matches inside "XAB123".
        QTest::newRow("serial only") << "" << "cd3" << QStringList{"2"};
    }
    void filters() {
        QFETCH(QString, customer);
        QFETCH(QString, serial);
        QFETCH(QStringList, listed);
        const QString d = QStringLiteral("05/03/2025");
        const auto s = statement({{"1", d, "Rossi Mario", "XAB123", "1"},
                                  {"2", d, "Rossi Mario", "CD34", "1"},
                                  {"3", d, "ROSSINI", "ZZ", "1"},
                                  {"4", d, "Bianchi", "AB12", "1"}},
                                 wholeYear(customer, serial));
        QCOMPARE(numbers(s.lines), listed);
    }

    // Both limits are included. The first and last day of the range are listed, while the day
    // before, the day after and the date a year earlier are not. The two listed amounts of 1 give
    // "2,00".
    void periodLimitsIncluded() {
        const auto s = statement({{"1", "01/03/2025", "A", "", "1"},
                                  {"2", "28/02/2025", "A", "", "1"},
                                  {"3", "31/03/2025", "A", "", "1"},
                                  {"4", "01/04/2025", "A", "", "1"},
                                  {"5", "15/03/2024", "A", "", "1"}},
                                 {QString(), QString(), QDate(2025, 3, 1), QDate(2025, 3, 31)});
        QCOMPARE(numbers(s.lines), (QStringList{"1", "3"}));
        QCOMPARE(s.total, QStringLiteral("2,00"));
    }

    // Ordering compares text, so "10" precedes "2" and "9". position is the 1-based record index:
    // "10" was the second record written, hence 2.
    void sortedByText() {
        const QString d = QStringLiteral("05/03/2025");
        const auto s = statement({{"2", d, "A", "", "1"}, {"10", d, "A", "", "1"}, {"9", d, "A", "", "1"}},
                                 wholeYear());
        QCOMPARE(numbers(s.lines), (QStringList{"10", "2", "9"}));
        // Each line keeps its own record.
        QCOMPARE(s.lines[0].position, qint64(2));
        QCOMPARE(s.lines[1].position, qint64(1));
        QCOMPARE(s.lines[2].position, qint64(3));
    }

    // The total never stops at a bad sheet: a blank amount is 0,00, an
    // unreadable one or an unreadable date is counted out and reported.
    void totals_data() {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("uncounted");
        QTest::newRow("120,5 and 30") << QStringList{"120,5", "30"} << "150,50" << 2 << 0;
        QTest::newRow("empty amount counts as 0,00") << QStringList{"10", "", "5,25"} << "15,25" << 3 << 0;
        // "12,x" is still listed, making 3 lines, but it is left out of the total 30 + 0,1 = 30,10
        // and counted once as uncounted.
        QTest::newRow("12,x is reported, the rest summed") << QStringList{"12,x", "30", "0,1"} << "30,10" << 3 << 1;
        // Thirty additions of 0,1 must give exactly 3,00, with no rounding drift.
        QTest::newRow("cents add up exactly") << QStringList(30, "0,1") << "3,00" << 30 << 0;
    }
    void totals() {
        QFETCH(QStringList, amounts);
        QFETCH(QString, total);
        QFETCH(int, listed);
        QFETCH(int, uncounted);
        QList<Sheet> sheets;
        for (int i = 0; i < amounts.size(); ++i)
            sheets.append({QString::number(i + 1), "05/03/2025", "A", "", amounts[i]});
        const auto s = statement(sheets, wholeYear());
        QCOMPARE(s.total, total);
        QCOMPARE(int(s.lines.size()), listed);
        QCOMPARE(s.uncounted, uncounted);
        // complete is expected to stay true, because each file here is written whole.
        QVERIFY(s.complete);
    }

    // Unlike a bad amount, a date that does not exist or is empty keeps the sheet off the list.
    // Both such sheets count as uncounted, and only sheet 3's 5 reaches the total.
    void unreadableDateIsReportedNotListed() {
        const auto s = statement({{"1", "31/02/2025", "A", "", "5"}, {"2", "", "A", "", "5"}, {"3", "01/01/2025", "A", "", "5"}},
                                 wholeYear());
        QCOMPARE(numbers(s.lines), QStringList{"3"});
        QCOMPARE(s.uncounted, 2);
        QCOMPARE(s.total, QStringLiteral("5,00"));
    }

    // Despite the oversized length byte and the trailing bytes, both full records are expected to
    // be listed and summed, 7 + 8 = 15,00, with one sheet reported uncounted.
    void damagedFileStillSums() {
        QByteArray bytes = yearFile({{"1", "05/03/2025", "A", "", "7"}, {"2", "05/03/2025", "B", "", "8"}});
        bytes[0] = char(0xFF);             // a length byte beyond its field
        bytes.append(QByteArray(100, 'x')); // a last record cut short
        folder->writeBytes(QStringLiteral("2025.lav"), bytes);
        const auto s = CostSummary::build(ArchiveFile(folder->file(QStringLiteral("2025.lav")), Layouts::lavoro()),
                                          wholeYear());
        QCOMPARE(int(s.lines.size()), 2);
        QCOMPARE(s.total, QStringLiteral("15,00"));
        QCOMPARE(s.uncounted, 1);
    }

    // Building over a missing year is expected to create that year's file, empty, besides giving
    // no lines and a zero total.
    void missingYearGivesAnEmptyStatementAndAnEmptyFile() {
        const QString path = folder->file(QStringLiteral("2031.lav"));
        const auto s = CostSummary::build(ArchiveFile(path, Layouts::lavoro()), wholeYear());
        QVERIFY(s.lines.empty());
        QCOMPARE(s.total, QStringLiteral("0,00"));
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile(path).size(), qint64(0));
    }

    // One sheet is expected to be named in words, and more than one by their number.
    void uncountedMessageNamesHowMany() {
        QVERIFY(CostSummary::uncountedMessage(1).contains(QStringLiteral("una scheda")));
        QVERIFY(CostSummary::uncountedMessage(3).contains(QStringLiteral("3 schede")));
    }
};

ORDIVO_TEST(TestCostSummary)
#include "tst_costsummary.moc"
