/*
 * Tests the text helpers. Ansi converts between QString and single-byte code-page text, and
 * Ansi::unstorable names the characters that would become '?'. Text trims, upper-cases and keeps
 * text on one line, and Dates parses and formats day/month/year dates with slashes. Data-driven
 * slots supply rows through QFETCH.
 */
#include "support/testsupport.h"

#include "platform/ansi.h"
#include "platform/dates.h"
#include "platform/text.h"

#include <QTest>

class TestText : public QObject {
    Q_OBJECT
private slots:
    void codePageRoundTripsEveryByte() {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        // All 256 bytes survive decode then encode, so no two bytes decode to the same character.
        QCOMPARE(Ansi::encode(Ansi::decode(all)), all);
    }

    void codePage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // decodesBack is false where encoding loses information, so decoding the bytes cannot give
        // the text back.
        QTest::addColumn<bool>("decodesBack");
        QTest::newRow("euro and dashes") << QStringLiteral("\u20AC \u2014 \u2013") << QByteArray("\x80 \x97 \x96") << true;
        QTest::newRow("accents") << QStringLiteral("Forl\u00EC Caff\u00E8") << QByteArray("Forl\xEC Caff\xE8") << true;
        QTest::newRow("quotes") << QStringLiteral("\u201Cx\u201D \u2019") << QByteArray("\x93x\x94 \x92") << true;
        // Each character outside the page becomes one '?'.
        QTest::newRow("outside the page") << QStringLiteral("a\u2603b\u0391") << QByteArray("a?b?") << false;
        // 0x80..0x9F is where Windows-1252 parts from Latin-1; the five bytes it
        // leaves undefined stay the C1 control of the same code, both ways.
        const QString high = QStringLiteral("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");
        // The size check keeps the rows aligned: the i-th character must pair with byte 0x80+i,
        // and a missing or extra character would shift every row after it.
        QCOMPARE(high.size(), 32);
        for (int i = 0; i < 32; ++i)
            QTest::addRow("byte 0x%X", 0x80 + i) << QString(high.at(i)) << QByteArray(1, char(0x80 + i)) << true;
        // one character beyond the 16-bit plane is two UTF-16 units
        QTest::newRow("emoji") << QStringLiteral("a\U0001F600b") << QByteArray("a?b") << false;
        // Each emoji gives one '?', not one per UTF-16 unit.
        QTest::newRow("two emoji") << QStringLiteral("\U0001F525\U0001F692") << QByteArray("??") << false;
        // A lone surrogate becomes one '?', and the character after it is kept.
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + u'x' << QByteArray("?x") << false;
        // Letters the page lacks are kept as their plain Latin letter.
        QTest::newRow("plain letters") << QStringLiteral("\u0141ukasz W\u00F3jcik \u2013 \u014Ctsuka")
                                       << QByteArray("Lukasz W\xF3jcik \x96 Otsuka") << false;
        QTest::newRow("Romanian and Turkish") << QStringLiteral("\u0219\u0103\u021B \u0130\u0131\u011F")
                                              << QByteArray("sat Iig") << false;
        QTest::newRow("stroke letters") << QStringLiteral("\u0110\u0111\u0126\u0127\u0142")
                                        << QByteArray("DdHhl") << false;
        // The combining accent joins the letter before it into the page's precomposed letter.
        // Decoding gives that precomposed form, not the original two characters.
        QTest::newRow("decomposed accent") << QStringLiteral("Caffe\u0300 pe\u0301") << QByteArray("Caff\xE8 p\xE9")
                                           << false;
        // Letters with no Latin base letter fall back to '?'.
        QTest::newRow("Greek has no Latin letter") << QStringLiteral("\u03A9\u1F71") << QByteArray("??") << false;
    }
    void codePage() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, decodesBack);
        QCOMPARE(Ansi::encode(text), bytes);
        if (decodesBack)
            QCOMPARE(Ansi::decode(bytes), text);
    }

    // What the status line names: what only '?' can stand for, once each.
    void unstorableCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lost");
        // Letters the page holds and letters with a plain Latin fallback lose nothing visible, so
        // the list is empty.
        QTest::newRow("page and plain letters") << QStringLiteral("\u0141\u00F3d\u017A \u20AC") << QStringList();
        QTest::newRow("decomposed accent") << QStringLiteral("e\u0301") << QStringList();
        // A repeated character is listed once, in the order first seen.
        QTest::newRow("each once") << QStringLiteral("\u03A9a\u2603\u03A9") << QStringList{"\u03A9", "\u2603"};
        // An emoji is one entry, although it is two UTF-16 units.
        QTest::newRow("emoji is one") << QStringLiteral("a\U0001F600") << QStringList{"\U0001F600"};
    }
    void unstorableCharacters() {
        QFETCH(QString, text);
        QFETCH(QStringList, lost);
        QCOMPARE(Ansi::unstorable(text), lost);
    }

    void singleLineDropsLineBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "Ditta Uno" << "Ditta Uno";
        QTest::newRow("CRLF") << "Ditta Uno\r\n[Numerazione Contratti]\r\nInizio=abc"
                              << "Ditta Uno[Numerazione Contratti]Inizio=abc";
        QTest::newRow("lone CR and LF") << "a\rb\nc" << "abc";
        // Only CR and LF are dropped; a tab stays.
        QTest::newRow("tab stays") << "a\tb" << "a\tb";
    }
    void singleLineDropsLineBreaks() {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QCOMPARE(Text::singleLine(text), line);
    }

    void trimKeepsInnerBlanksAndNonBreakingSpace() {
        QCOMPARE(Text::trimmed(QStringLiteral(" \t a b \r\n")), QStringLiteral("a b"));
        // Ends are trimmed of blanks, tabs, CR and LF, but a non-breaking space is kept.
        // asciiUpper changes only a to z.
        QCOMPARE(Text::trimmed(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
        QCOMPARE(Text::asciiUpper(QStringLiteral("abc\u00E8z")), QStringLiteral("ABC\u00E8Z"));
    }

    void parseDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // Day and month take one or two digits and the year four, separated by slashes;
        // surrounding blanks are allowed. Any other input, or a day missing from the calendar,
        // gives a null QDate.
        QTest::newRow("plain") << "05/03/2014" << QDate(2014, 3, 5);
        QTest::newRow("one digit") << "5/3/2014" << QDate(2014, 3, 5);
        QTest::newRow("blanks") << " 29/02/2024 " << QDate(2024, 2, 29);
        QTest::newRow("no such day") << "31/02/2014" << QDate();
        QTest::newRow("not leap") << "29/02/2023" << QDate();
        QTest::newRow("month 13") << "01/13/2014" << QDate();
        QTest::newRow("day 0") << "00/01/2014" << QDate();
        QTest::newRow("short year") << "01/01/14" << QDate();
        QTest::newRow("dashes") << "01-01-2014" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("trailing text") << "01/01/2014x" << QDate();
    }
    void parseDate() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(Dates::parse(text), date);
    }

    // Day and month are padded to two digits.
    void formatDate() { QCOMPARE(Dates::format(QDate(2014, 3, 5)), QStringLiteral("05/03/2014")); }
};

ORDIVO_TEST(TestText)
#include "tst_text.moc"
