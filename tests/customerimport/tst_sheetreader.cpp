/*
 * Checks that customer sheets are read into the same rows whatever their format. The sample rows
 * are written as CSV in several encodings and separators, and converted once to .ods and .xlsx in
 * initTestCase. Each file is read with SheetReader::read and compared with Sample::rows, blank
 * rows removed, and with Sample::numbers for the row numbers. Separate data-driven tests pin
 * CsvText's separator and encoding detection, SheetCells' number text and date-format rules, and
 * the Failure thrown for files that cannot be read. The workbook tests use the paths initTestCase
 * stores in m_ods and m_xlsx.
 */
#include "sample.h"
#include "support/testsupport.h"

#include "customerimport/csvtext.h"
#include "customerimport/sheetcells.h"
#include "platform/errors.h"

#include <QFile>
#include <QTest>

// One temporary directory serves the whole run, so every written file and both converted workbooks
// stay there until the test object is destroyed.
class TestSheetReader : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Paths of the converted workbooks; if either is empty, initTestCase fails.
    QString m_ods, m_xlsx;

    // Writes the bytes to a file of that name in the temporary directory and returns its path;
    // WriteOnly truncates, so writing a name again replaces the earlier content.
    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    // The sample as read back: each row with its number, blank rows gone.
    static void compareToSample(const SheetTable &table) {
        // Blank rows are dropped to match the reader, so Sample::numbers is indexed by kept row
        // and gives each remaining row its number in the sheet.
        QList<QStringList> expected = Sample::rows();
        expected.removeAll(QStringList());
        // The count is compared first because QCOMPARE returns on failure, so the loop never
        // indexes past table.rows.
        QCOMPARE(int(table.rows.size()), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(table.rows[size_t(i)].number, Sample::numbers().at(i));
            QStringList cells = table.rows[size_t(i)].cells;
            while (cells.size() < expected.at(i).size()) // a sheet has no cells after the last one filled
                cells << QString();
            QCOMPARE(cells, expected.at(i));
        }
    }

private slots:
    // LibreOffice makes the .ods and .xlsx from the sample once for the run.
    void initTestCase() {
        // Both workbooks come from this one ';' UTF-8 file, so they carry the same rows as the CSV
        // cases.
        const QString csv = write(QStringLiteral("campione.csv"), Sample::csv(Sample::rows(), u';', "UTF-8"));
        m_ods = Sample::convert(csv, QStringLiteral("ods"));
        m_xlsx = Sample::convert(csv, QStringLiteral("xlsx"));
        // A failure in initTestCase stops every test function of the class from running, so a
        // missing converter shows up here once.
        QVERIFY2(!m_ods.isEmpty() && !m_xlsx.isEmpty(), "LibreOffice (soffice) could not convert the sample");
    }

    // Every encoding and separator gives the same cells: quoted separators,
    // quotes and line breaks inside fields, leading zeros, accents and the
    // euro sign all come through.
    void csvFiles_data() {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QChar>("separator");
        // source is the description the reader stores in table.source for what it detected; it is
        // compared exactly.
        QTest::addColumn<QString>("source");
        QTest::newRow("UTF-8 ;") << "UTF-8" << QChar(u';') << "CSV UTF-8, separatore ;";
        QTest::newRow("UTF-8 ,") << "UTF-8" << QChar(u',') << "CSV UTF-8, separatore ,";
        QTest::newRow("UTF-8 with mark, tab") << "UTF-8 BOM" << QChar(u'\t') << "CSV UTF-8 con BOM, separatore tabulazione";
        QTest::newRow("Windows-1252 ;") << "Windows-1252" << QChar(u';') << "CSV Windows-1252, separatore ;";
        QTest::newRow("Windows-1252 ,") << "Windows-1252" << QChar(u',') << "CSV Windows-1252, separatore ,";
    }
    void csvFiles() {
        QFETCH(QString, encoding);
        QFETCH(QChar, separator);
        QFETCH(QString, source);
        // Every row reuses clienti.csv; the truncating write means each read sees only that row's
        // bytes.
        const SheetTable table =
            SheetReader::read(write(QStringLiteral("clienti.csv"), Sample::csv(Sample::rows(), separator, encoding)));
        QCOMPARE(table.source, source);
        compareToSample(table);
    }

    // The same data through the spreadsheet formats: codes typed as text
    // keep their zeros, the card number every digit, the date cells read
    // as dd/mm/yyyy, the line break inside a cell stays.
    void workbooks_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("ods") << "ods";
        QTest::newRow("xlsx") << "xlsx";
    }
    void workbooks() {
        QFETCH(QString, which);
        const QString path = which == QLatin1String("ods") ? m_ods : m_xlsx;
        // Read by content, whatever the name says.
        QFile::copy(path, m_dir.filePath(QStringLiteral("foglio_") + which + QStringLiteral(".dat")));
        compareToSample(SheetReader::read(path));
        compareToSample(SheetReader::read(m_dir.filePath(QStringLiteral("foglio_") + which + QStringLiteral(".dat"))));
    }

    // Each case pins how separatorOf weighs the candidates: commas inside quotes or in one field
    // do not beat the ';' that splits every line, a ';' inside a comma file does not win, a tab
    // beats commas, and a text with no separator gives ';'.
    void separators_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("commas only inside quotes") << "Nome;Via\n\"Rossi, Mario\";\"Via Po, 3\"\n" << QChar(u';');
        QTest::newRow("a comma in one address") << "Nome;Via;CAP\nRossi;Via Po, 3;40100\nBianchi;Via Roma 1;00100\n"
                                                << QChar(u';');
        QTest::newRow("commas") << "Nome,Via,CAP\nRossi,Via Po 3;bis,40100\n" << QChar(u',');
        QTest::newRow("tabs") << "Nome\tVia\nRossi, Mario\tVia Po 3\n" << QChar(u'\t');
        QTest::newRow("one column") << "Nome\nRossi\n" << QChar(u';');
    }
    void separators() {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QCOMPARE(CsvText::separatorOf(text), separator);
    }

    // encodingOf must tell plain UTF-8, UTF-8 with a leading mark and Windows-1252 apart, with
    // pure ASCII counted as UTF-8, and decode must give the same text in each case, the mark not
    // included.
    void encodings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("Forli") << int(CsvText::Encoding::Utf8) << "Forli";
        QTest::newRow("UTF-8") << QByteArray("Forl\xC3\xAC") << int(CsvText::Encoding::Utf8) << "Forl\u00EC";
        QTest::newRow("mark") << QByteArray("\xEF\xBB\xBF" "Forl\xC3\xAC") << int(CsvText::Encoding::Utf8WithMark)
                              << "Forl\u00EC";
        QTest::newRow("Windows-1252") << QByteArray("Forl\xEC \x80") << int(CsvText::Encoding::Windows1252)
                                      << "Forl\u00EC \u20AC";
    }
    void encodings() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QFETCH(QString, text);
        QCOMPARE(int(CsvText::encodingOf(bytes)), encoding);
        QCOMPARE(CsvText::decode(bytes, CsvText::Encoding(encoding)), text);
    }

    // Each unreadable input must throw Failure instead of returning a partial table: a file that
    // does not exist, a short byte string saved as .xlsx that is no workbook, and the real
    // workbook cut to its first 1500 bytes.
    void unreadable() {
        QVERIFY_THROWS_EXCEPTION(Failure, SheetReader::read(m_dir.filePath(QStringLiteral("manca.csv"))));
        const QString broken = write(QStringLiteral("rotto.xlsx"), QByteArray("PK\x03\x04 non un foglio", 22));
        QVERIFY_THROWS_EXCEPTION(Failure, SheetReader::read(broken));
        QByteArray cut;
        QFile f(m_xlsx);
        f.open(QIODevice::ReadOnly);
        cut = f.readAll().left(1500);
        QVERIFY_THROWS_EXCEPTION(Failure, SheetReader::read(write(QStringLiteral("tronco.xlsx"), cut)));
    }

    // numberText turns a cell's double and format code into the text shown: no exponent form, zero
    // padding from a code of zeros that never cuts a wider number, a decimal comma, and no binary
    // noise digits.
    void numbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("16 digits, never in exponent form") << 4111111111111110.0 << "General" << "4111111111111110";
        // 12345678901234567000 is not exactly representable as a double; the nearest double is
        // 12345678901234567168, and its exact digits are what must be printed.
        QTest::newRow("20 digits") << 12345678901234567000.0 << "" << "12345678901234567168";
        // 123 under the code 00000 is padded to five digits, 00123, while 1234567 below keeps all
        // seven.
        QTest::newRow("a CAP shown with its zeros") << 123.0 << "00000" << "00123";
        QTest::newRow("a number wider than its code") << 1234567.0 << "00000" << "1234567";
        QTest::newRow("decimal comma") << 24.5 << "0.0" << "24,5";
        QTest::newRow("no noise digits") << 0.1 + 0.2 << "" << "0,3";
        QTest::newRow("negative") << -3.0 << "" << "-3";
    }
    void numbers() {
        QFETCH(double, value);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QCOMPARE(SheetCells::numberText(value, code.toStdString()), text);
    }

    // For built-in ids the id alone decides (14 is a date, 0 is not); for custom ids the code
    // decides, a bracketed locale prefix not hiding date letters, while General, @, a d inside
    // quotes and a bracketed colour do not make a date.
    void dateFormats_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("date");
        QTest::newRow("built-in 14") << 14 << "" << true;
        QTest::newRow("built-in general") << 0 << "" << false;
        QTest::newRow("dd/mm/yyyy") << 164 << "dd/mm/yyyy" << true;
        QTest::newRow("locale prefix") << 165 << "[$-410]d mmm yy" << true;
        QTest::newRow("General") << 164 << "General" << false;
        QTest::newRow("text") << 49 << "@" << false;
        QTest::newRow("d inside quotes") << 166 << "0\" d\"" << false;
        QTest::newRow("colour in brackets") << 167 << "[Red]0.00" << false;
    }
    void dateFormats() {
        QFETCH(int, id);
        QFETCH(QString, code);
        QFETCH(bool, date);
        QCOMPARE(SheetCells::isDateFormat(std::size_t(id), code.toStdString()), date);
    }
};

ORDIVO_TEST(TestSheetReader)
#include "tst_sheetreader.moc"
