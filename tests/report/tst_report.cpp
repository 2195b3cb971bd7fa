/*
 * Tests the report engine end to end. Templates built with ReportTemplate are laid out by
 * prepare() into a PreparedReport of pages, items, lines and fragments, which the tests check
 * directly or export to PDF and read back with pdftotext and the pdfInfo helper. Printing goes
 * through Printing::PdfRedirect or PrintDialogAnswer, which answer the print dialog and send
 * output to a PDF path, so page counts and text can be compared. Messages::Recorder and
 * Messages::guarded capture the messages that a failure shows the user. The helpers in the
 * anonymous namespace build the shared list template and single-box pages, and measure font
 * descent in millimetres.
 */
#include "support/testsupport.h"

#include "report/report.h"
#include "report/reportpreview.h"
#include "platform/errors.h"
#include "gui/messages.h"
#include "gui/printing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Runs an external program and returns its standard output. If the program does not finish within
// 30 seconds or exits with a non-zero code, the result is an empty string, so callers see no text
// rather than an error.
QString run(const QString &program, const QStringList &args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page, as pdftotext lays it out.
QStringList pdfPages(const QString &path) {
    // pdftotext separates pages with form feeds, and the output name - sends the text to standard
    // output.
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                            .split(u'\f');
    // The text after the last form feed is blank, so it is dropped to make the list size equal the
    // page count. When run returns an empty string, split yields one empty entry, which is also
    // removed here and leaves an empty list.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

const QColor slateGrey(0x70, 0x80, 0x90);

// The list printout: title band, one data memo that runs over pages, footer.
ReportTemplate listTemplate(const QStringList &lines) {
    ReportTemplate t(QStringLiteral("Riepilogo dati"));
    t.setOrientation(ReportTemplate::Landscape);
    t.setMargins(10);
    t.addBand(QStringLiteral("ReportTitle"), BandKind::Title, 8);
    t.addText(QStringLiteral("txtTitolo"), {2, 1, 273, 5},
              TextStyle(QStringLiteral("Verdana"), 9).bold().colour(Qt::white).fill(slateGrey).centred(),
              RichText::plain(QStringLiteral("Riepilogo")), QStringLiteral("ReportTitle"));
    t.addBand(QStringLiteral("MasterData"), BandKind::MasterData, 10);
    t.addText(QStringLiteral("txtRiepilogo"), {3, 0, 273, 5},
              TextStyle(QStringLiteral("Courier New"), 8).fitting(TextFit::Lines), RichText(),
              QStringLiteral("MasterData"));
    t.addBand(QStringLiteral("Footer"), BandKind::Footer, 8);
    t.addText(QStringLiteral("txtPagina"), {3, 2, 272, 5},
              TextStyle(QStringLiteral("Verdana"), 8).bold().colour(Qt::white).fill(slateGrey).centred(),
              RichText::plain(QStringLiteral("Stampa eseguita in data 14/03/2026")), QStringLiteral("Footer"));

    t.setText(QStringLiteral("txtTitolo"), QStringLiteral("Scadenzario manutenzioni"));
    // The memo holds every line, joined with newlines, in a single text object.
    t.setText(QStringLiteral("txtRiepilogo"), lines.join(u'\n'));
    // The memo's height grows with the line count at 12.822 a line; 100 lines give 1282.2, far
    // taller than one page, which makes the data band run over pages. The band is set 10 taller
    // than the memo.
    const double height = lines.size() * 12.822;
    t.setHeightUnits(QStringLiteral("txtRiepilogo"), height);
    t.setBandHeightUnits(QStringLiteral("MasterData"), height + 10);
    return t;
}

// Numbers are padded to three digits, for example 7 gives Riga 007, so the \d{3} pattern in the
// tests reads every number back.
QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Riga %1   Rossi Mario        Caldaia murale     15/04/2026")
                     .arg(i, 3, 10, QLatin1Char('0'));
    return lines;
}

// A fixed page holding one text object.
ReportTemplate onePage(const QRectF &box, const TextStyle &style) {
    ReportTemplate t(QStringLiteral("Prova"));
    // The box is framed by a shape 1 larger on each side, and a neighbour with the default style
    // sits 1 to its right; textFitsItsBox checks that this neighbour keeps its size.
    t.addBox(QStringLiteral("shpCornice"), box.adjusted(-1, -1, 1, 1), QColor(0xe6, 0xe6, 0xfa));
    t.addText(QStringLiteral("txtCampo"), box, style);
    t.addText(QStringLiteral("txtVicino"), QRectF(box.right() + 1, box.top(), 20, box.height()), TextStyle(),
              RichText::plain(QStringLiteral("VICINO")));
    return t;
}

// How far a font reaches below its baseline, in mm.
double descentMm(const QFont &font) {
    // A 1x1 image at 47244 dots per metre is about 1200 dots per inch, so the descent in pixels
    // times 25.4 / 1200 gives millimetres.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(47244);
    device.setDotsPerMeterY(47244);
    return QFontMetricsF(font, &device).descent() * 25.4 / 1200;
}

// Strips all whitespace so that printed text can be compared with its source wherever the lines
// broke.
QString withoutBlanks(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

}  // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void dataBandRunsOverPagesAndPrintsFooterOnce();
    void markupFromFixedStrings_data();
    void markupFromFixedStrings();
    void userTextPrintsLiterally();
    void pdfExportReplacesFileWithDocumentInformation_data();
    void pdfExportReplacesFileWithDocumentInformation();
    void pdfExportFailureIsReported();
    void textFitsItsBox_data();
    void textFitsItsBox();
    void printHonoursDialog_data();
    void printHonoursDialog();
    void printDialogOpensWithoutPrinterQueue();
    void printToFileProposesTheDocumentsName_data();
    void printToFileProposesTheDocumentsName();
    void printToFileOnAFullDiskKeepsTheOlderFile();
    void bandsKeepTogetherStartPagesAndNumberThem();
    void textHeightIsWhatTheDataBandLaysOut_data();
    void textHeightIsWhatTheDataBandLaysOut();
    void previewOpensModallyAndCloses();
};

void TestReport::dataBandRunsOverPagesAndPrintsFooterOnce() {
    ProgramFolderFixture folder;
    const QString path = folder.file(QStringLiteral("stampa.pdf"));
    // 100 numbered lines are far more than one landscape page holds.
    const PreparedReport report = listTemplate(numberedLines(100)).prepare();
    QVERIFY(report.pageCount() > 1);

    // Printing is redirected to a PDF at path, and the redirect counts the dialogs it is shown.
    Printing::PdfRedirect printer(path);
    QVERIFY(report.print(nullptr));
    QCOMPARE(printer.dialogs, 1);
    QCOMPARE(pdfInfo(path, QStringLiteral("Pages")).toInt(), report.pageCount());
    // 842 x 595 points is A4 in landscape, which matches the orientation that listTemplate sets.
    QVERIFY(pdfInfo(path, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")));

    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), report.pageCount());
    // Every line once, in order, across the pages.
    const QRegularExpression lineNumber(QStringLiteral("Riga (\\d{3})"));
    // Every Riga number is collected across the pages in order; exactly 1 to 100 proves that no
    // line was dropped, repeated or reordered at a page break.
    QList<int> seen;
    for (const QString &page : pages)
        for (auto it = lineNumber.globalMatch(page); it.hasNext();)
            seen << it.next().captured(1).toInt();
    QCOMPARE(seen.size(), 100);
    for (int i = 0; i < seen.size(); ++i)
        QCOMPARE(seen.at(i), i + 1);
    // The title on the first page only; the footer once, after the last line.
    QCOMPARE(pages.join(QString()).count(QStringLiteral("Scadenzario manutenzioni")), 1);
    QVERIFY(pages.first().contains(QStringLiteral("Scadenzario manutenzioni")));
    QCOMPARE(pages.join(QString()).count(QStringLiteral("Stampa eseguita in data 14/03/2026")), 1);
    const QString last = pages.last();
    // On the last page the footer text must come after Riga 100.
    QVERIFY(last.indexOf(QStringLiteral("Stampa eseguita")) > last.indexOf(QStringLiteral("Riga 100")));
    QVERIFY(last.contains(QStringLiteral("Riga 100")));

    // No line runs past the printable area.
    for (int p = 0; p < report.pageCount(); ++p)
        for (const PreparedItem &item : report.pages.at(p).items)
            QVERIFY2(item.rect.bottom() <= 200 + 1e-6, qPrintable(item.name));
}

void TestReport::markupFromFixedStrings_data() {
    // Each row pairs a RichText with the runs it must split into, each run holding its text and
    // its bold and italic flags.
    QTest::addColumn<RichText>("text");
    QTest::addColumn<QList<TextRun>>("runs");

    QTest::newRow("bold") << RichText::markup("<b>CONTRATTO DI MANUTENZIONE PROGRAMMATA</b>")
                          << QList<TextRun>{{"CONTRATTO DI MANUTENZIONE PROGRAMMATA", true, false}};
    QTest::newRow("italic amid plain") << RichText::markup("Letto, <i>confermato</i> e sottoscritto.")
                                       << QList<TextRun>{{"Letto, ", false, false},
                                                         {"confermato", false, true},
                                                         {" e sottoscritto.", false, false}};
    // Nested tags combine, so b inside bold is both bold and italic, and c after the closing tags
    // is plain.
    QTest::newRow("bold italic") << RichText::markup("<b>a<i>b</i></b>c")
                                 << QList<TextRun>{{"a", true, false}, {"b", true, true}, {"c", false, false}};
    // Only b and i act as tags; u and a lone < stay literal, giving a single plain run.
    QTest::newRow("other tags are text") << RichText::markup("a <u>b</u> < c")
                                         << QList<TextRun>{{"a <u>b</u> < c", false, false}};
    QTest::newRow("accents") << RichText::markup("<b>Modalità di pagamento:</b>")
                             << QList<TextRun>{{QString::fromUtf8("Modalità di pagamento:"), true, false}};
    // Arguments are substituted after the markup is parsed, so tags and %1 inside an argument stay
    // text and take the bold around their placeholder.
    QTest::newRow("user text in fixed markup")
        << RichText::markup("<b>%1</b>, con sede in <b>%2</b>",
                            {QStringLiteral("<b>Rossi</i> & <Figli>"), QStringLiteral("%1 <i>Forlì")})
        << QList<TextRun>{{"<b>Rossi</i> & <Figli>", true, false},
                          {", con sede in ", false, false},
                          {QString::fromUtf8("%1 <i>Forlì"), true, false}};
    // A placeholder with no matching argument stays literally as %3.
    QTest::newRow("missing argument stays") << RichText::markup("fax: <b>%3</b>,", {QStringLiteral("x")})
                                            << QList<TextRun>{{"fax: ", false, false}, {"%3", true, false},
                                                              {",", false, false}};
    // Runs built with bold, plain and italic and joined with + keep tag-like text literal.
    QTest::newRow("built from pieces")
        << RichText::bold(QStringLiteral("<i>")) + RichText::plain(QStringLiteral(" & ")) +
               RichText::italic(QStringLiteral("</b>"))
        << QList<TextRun>{{"<i>", true, false}, {" & ", false, false}, {"</b>", false, true}};
}

void TestReport::markupFromFixedStrings() {
    QFETCH(RichText, text);
    QFETCH(QList<TextRun>, runs);
    QCOMPARE(text.runs().size(), runs.size());
    for (int i = 0; i < runs.size(); ++i) {
        QCOMPARE(text.runs().at(i).text, runs.at(i).text);
        QCOMPARE(text.runs().at(i).bold, runs.at(i).bold);
        QCOMPARE(text.runs().at(i).italic, runs.at(i).italic);
    }
}

void TestReport::userTextPrintsLiterally() {
    ProgramFolderFixture folder;
    const QString firm = QStringLiteral("<b>Rossi</i> & <Figli>");
    ReportTemplate t(QStringLiteral("Prova"));
    t.addText(QStringLiteral("txtCliente"), {2, 2, 180, 5}, TextStyle(QStringLiteral("Arial"), 9));
    t.addText(QStringLiteral("txtDitta"), {2, 10, 180, 10}, TextStyle(QStringLiteral("Arial"), 9).wrapped());
    // A QString given to setText prints as plain text, so txtCliente must not be bold even though
    // its text contains b tags.
    t.setText(QStringLiteral("txtCliente"), firm);
    t.setText(QStringLiteral("txtDitta"),
              RichText::markup("<b>%1</b>, di seguito denominata Manutentore", {firm}));
    const PreparedReport report = t.prepare();

    const PreparedItem *ditta = report.item(0, QStringLiteral("txtDitta"));
    QVERIFY(ditta);
    // The first fragment of the first laid-out line must hold the whole firm name, in bold.
    const PreparedFragment &first = ditta->lines.first().fragments.first();
    QCOMPARE(first.text, firm);
    QVERIFY(first.font.bold());
    QVERIFY(!report.item(0, QStringLiteral("txtCliente"))->lines.first().fragments.first().font.bold());

    const QString path = folder.file(QStringLiteral("letterale.pdf"));
    report.exportPdf(path, PdfInfo());
    const QString text = pdfPages(path).join(QString());
    // The firm name appears twice in the PDF, once from each object, and neither copy is read as
    // markup.
    QCOMPARE(text.count(firm), 2);
    QVERIFY(text.contains(firm + QStringLiteral(", di seguito denominata Manutentore")));
}

void TestReport::pdfExportReplacesFileWithDocumentInformation_data() {
    QTest::addColumn<ReportTemplate::Orientation>("orientation");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("portrait") << ReportTemplate::Portrait << QStringLiteral("595 x 842 pts (A4)");
    QTest::newRow("landscape") << ReportTemplate::Landscape << QStringLiteral("842 x 595 pts (A4)");
}

void TestReport::pdfExportReplacesFileWithDocumentInformation() {
    QFETCH(ReportTemplate::Orientation, orientation);
    QFETCH(QString, pageSize);
    ProgramFolderFixture folder;
    const QString path = folder.file(QStringLiteral("Scheda_Intervento.pdf"));
    // A 100000-byte junk file occupies the path first. The export must replace it, so the result
    // starts with the PDF header.
    folder.writeBytes(QStringLiteral("Scheda_Intervento.pdf"), QByteArray(100000, 'x'));

    ReportTemplate t(QStringLiteral("Scheda Intervento"));
    t.addText(QStringLiteral("txtNumScheda"), {86, 3.5, 101, 4}, TextStyle(QStringLiteral("Arial"), 9),
              RichText::plain(QStringLiteral("Scheda Intervento n. 12")));
    t.setOrientation(orientation);
    PdfInfo info;
    info.title = QStringLiteral("Fattura");
    info.subject = QStringLiteral("Intervento di manutenzione"); // apart from the title, so a mix-up shows
    info.author = QStringLiteral("Officina Caffè");
    info.creator = QStringLiteral("Velmora Software");
    t.prepare().exportPdf(path, info);

    QVERIFY(folder.bytes(QStringLiteral("Scheda_Intervento.pdf")).startsWith("%PDF-"));
    QCOMPARE(pdfInfo(path, QStringLiteral("Title")), QStringLiteral("Fattura"));
    QCOMPARE(pdfInfo(path, QStringLiteral("Subject")), QStringLiteral("Intervento di manutenzione"));
    QCOMPARE(pdfInfo(path, QStringLiteral("Author")), QStringLiteral("Officina Caffè"));
    QCOMPARE(pdfInfo(path, QStringLiteral("Creator")), QStringLiteral("Velmora Software"));
    QCOMPARE(pdfInfo(path, QStringLiteral("Encrypted")), QStringLiteral("no"));
    QCOMPARE(pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY2(pdfInfo(path, QStringLiteral("Page size")).startsWith(pageSize),
             qPrintable(pdfInfo(path, QStringLiteral("Page size"))));
    QVERIFY(pdfPages(path).first().contains(QStringLiteral("Scheda Intervento n. 12")));
}

void TestReport::pdfExportFailureIsReported() {
    ProgramFolderFixture folder;
    QDir(folder.path()).mkdir(QStringLiteral("Cartella"));
    ReportTemplate t(QStringLiteral("Prova"));
    const PreparedReport report = t.prepare();
    Messages::Recorder recorder;
    // Neither path can be written: one lies in a missing folder and the other names an existing
    // folder.
    for (const QString &path : {folder.file(QStringLiteral("manca/Scheda.pdf")), folder.file(QStringLiteral("Cartella"))}) {
        // The message recorded for each failure must begin by naming the path and end with a full
        // stop.
        QVERIFY(!Messages::guarded(nullptr, [&] { report.exportPdf(path, PdfInfo()); }));
        QVERIFY(recorder.last().text.startsWith(QStringLiteral("Impossibile scrivere il file PDF \"%1\"").arg(path)));
        QVERIFY(recorder.last().text.endsWith(u'.'));
    }
    // The folder under the second path must survive the failed export.
    QVERIFY(QFileInfo(folder.file(QStringLiteral("Cartella"))).isDir());
}

void TestReport::textFitsItsBox_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fit");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("shrinks");
    QTest::addColumn<int>("minLines");

    const QString privacy = QStringLiteral(
        "TUTELA DEI DATI PERSONALI:  I dati personali forniti dall'Utente sono utilizzati ai fini "
        "dell'esecuzione del presente contratto, per tutta la durata dello stesso, e specificatamente per "
        "finalità funzionali all'andamento delle prestazioni di manutenzione e riparazione. I dati possono "
        "essere comunicati a soggetti che svolgono funzioni strettamente connesse all'attività del "
        "Manutentore nonché ai dipendenti della Ditta. Titolare del trattamento dati è il Manutentore. "
        "L'Utente, secondo quanto previsto dalla normativa sulla tutela dei dati personali, può accedere ai "
        "propri dati, chiedendone la correzione, l'integrazione e, ricorrendone gli estremi, la cancellazione "
        "o il blocco. L'Utente dichiara di consentire al trattamento dei dati personali forniti al "
        "Manutentore e di essere a conoscenza dei diritti degli artt. dal 7 al 10 del nuovo Codice.");
    // TextFit values are stored as ints for the data columns and converted back in the test.
    const int oneLine = int(TextFit::OneLine), wrap = int(TextFit::Wrap);
    QTest::newRow("one line that fits") << QStringLiteral("Tipo:  Caldaia") << oneLine << QRectF(2, 71, 89, 4)
                                        << 8.0 << false << 1;
    QTest::newRow("one line too long shrinks")
        << QStringLiteral("Marca e modello:  Riello Residence Condens 25 KIS a camera stagna con bollitore")
        << oneLine << QRectF(2, 77, 60, 4) << 8.0 << true << 1;
    // The first 300 characters wrap into at least two lines inside the 10 high box without
    // shrinking.
    QTest::newRow("wrap that fits") << privacy.left(300) << wrap << QRectF(2, 49, 185, 10) << 8.0 << false << 2;
    // The whole paragraph does not fit a 12.5 high box at 8 points, so the text must shrink and
    // still take at least five lines.
    QTest::newRow("wrap that overflows shrinks") << privacy << wrap << QRectF(2, 228, 186, 12.5) << 8.0
                                                 << true << 5;
    // A word with no spaces that is wider than the 30 wide box is broken across lines rather than
    // shrunk.
    QTest::newRow("long word breaks") << QStringLiteral("IT60X0542811101000000123456IT60X0542811101000000123456")
                                      << wrap << QRectF(2, 20, 30, 10) << 8.0 << false << 2;
}

void TestReport::textFitsItsBox() {
    QFETCH(QString, text);
    QFETCH(int, fit);
    QFETCH(QRectF, box);
    QFETCH(double, size);
    QFETCH(bool, shrinks);
    QFETCH(int, minLines);
    ReportTemplate t = onePage(box, TextStyle(QStringLiteral("Arial"), size).fitting(TextFit(fit)));
    t.setText(QStringLiteral("txtCampo"), text);
    const PreparedReport report = t.prepare();
    const PreparedItem *item = report.item(0, QStringLiteral("txtCampo"));
    QVERIFY(item);
    const QRectF frame = box.translated(10, 10);  // the margins
    QCOMPARE(item->rect, frame);
    QCOMPARE(item->clip, frame);
    // shrinks is true exactly when the laid-out point size ends below the requested size.
    QCOMPARE(item->pointSize < size, shrinks);
    QVERIFY(item->lines.size() >= minLines);
    QString printed;
    for (const PreparedLine &line : item->lines) {
        // Each line must stay within the frame's left and right edges and start at or below its
        // top, within a 1e-6 tolerance.
        QVERIFY2(line.rect.left() >= frame.left() - 1e-6 && line.rect.right() <= frame.right() + 1e-6,
                 qPrintable(line.text()));
        QVERIFY2(line.rect.top() >= frame.top() - 1e-6, qPrintable(line.text()));
        // The baseline plus the font's descent, in millimetres, must not pass the frame's bottom,
        // so no glyph reaches beyond the clip.
        QVERIFY2(line.baseline + descentMm(line.fragments.first().font) <= frame.bottom() + 1e-6,
                 qPrintable(line.text()));
        printed += line.text();
    }
    // Every character must be printed once and in order; blanks are ignored because wrapping may
    // drop or move spaces.
    QCOMPARE(withoutBlanks(printed), withoutBlanks(text));
    // The neighbour keeps its own size.
    QCOMPARE(report.item(0, QStringLiteral("txtVicino"))->pointSize, 8.0);
}

void TestReport::printHonoursDialog_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("pages");
    // A cancelled dialog prints nothing, so print returns false and no file appears. 70 lines fill
    // two pages, so three copies give six PDF pages.
    QTest::newRow("cancelled") << false << 1 << 0;
    QTest::newRow("one copy") << true << 1 << 2;
    QTest::newRow("three copies") << true << 3 << 6;
}

void TestReport::printHonoursDialog() {
    QFETCH(bool, accept);
    QFETCH(int, copies);
    QFETCH(int, pages);
    ProgramFolderFixture folder;
    const QString path = folder.file(QStringLiteral("stampa.pdf"));
    const PreparedReport report = listTemplate(numberedLines(70)).prepare();
    // The expected page counts in the rows rely on exactly two pages.
    QCOMPARE(report.pageCount(), 2);
    Printing::PdfRedirect printer(path);
    printer.accept = accept;
    printer.copies = copies;
    QCOMPARE(report.print(nullptr), accept);
    QCOMPARE(printer.dialogs, 1);
    QCOMPARE(QFile::exists(path), pages > 0);
    if (pages > 0)
        QCOMPARE(pdfInfo(path, QStringLiteral("Pages")).toInt(), pages);
}

// Without any printer queue the print dialog still opens, offering the file;
// what the user picks there gets every page.
void TestReport::printDialogOpensWithoutPrinterQueue() {
    ProgramFolderFixture folder;
    const QString path = folder.file(QStringLiteral("elenco.pdf"));
    const PreparedReport report = listTemplate(numberedLines(70)).prepare();
    Messages::Recorder recorder;
    PrintDialogAnswer answer(path);
    // A QVERIFY failing inside the lambda ends the lambda early, and guarded must still return
    // true when no error was reported.
    QVERIFY(Messages::guarded(nullptr, [&] { QVERIFY(report.print(nullptr)); }));
    QCOMPARE(answer.shown, 1);
    // With no printer queue, the file is the only destination the dialog offers.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        QCOMPARE(answer.destinations.size(), 1);
    QVERIFY(recorder.texts().isEmpty());
    QCOMPARE(pdfInfo(path, QStringLiteral("Pages")).toInt(), report.pageCount());
}

// The file the dialog proposes tells the document, in the program's folder,
// with what no file name may hold replaced.
void TestReport::printToFileProposesTheDocumentsName_data() {
    QTest::addColumn<QString>("documentName");
    QTest::addColumn<QString>("file");
    QTest::newRow("contract") << "Contratto 42 - Rossi Mario" << "Contratto 42 - Rossi Mario.pdf";
    // Slashes in a date become dashes.
    QTest::newRow("date") << "Scheda Intervento 57 del 14/03/2026" << "Scheda Intervento 57 del 14-03-2026.pdf";
    QTest::newRow("forbidden characters") << "Rossi: \"Figli\" <snc>\\*?|" << "Rossi- -Figli- -snc-----.pdf";
    // The trailing blank and dot are dropped before .pdf is added.
    QTest::newRow("trailing dot and blank") << "Ditta Rossi s.n.c. " << "Ditta Rossi s.n.c.pdf";
    // When nothing is left after trimming, the name falls back to Stampa.pdf.
    QTest::newRow("nothing left") << " " << "Stampa.pdf";
}

void TestReport::printToFileProposesTheDocumentsName() {
    QFETCH(QString, documentName);
    QFETCH(QString, file);
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer queue is set up here: the dialog opens on the printer, proposing no file");
    ProgramFolderFixture folder;
    ReportTemplate t(QStringLiteral("Prova"));
    t.addText(QStringLiteral("txtCampo"), {2, 2, 100, 5}, TextStyle(), RichText::plain(QStringLiteral("uno")));
    t.setDocumentName(documentName);
    const PreparedReport report = t.prepare();
    Messages::Recorder recorder;
    PrintDialogAnswer answer(folder.file(QStringLiteral("scelto.pdf")));
    QVERIFY(Messages::guarded(nullptr, [&] { QVERIFY(report.print(nullptr)); }));
    QCOMPARE(answer.shown, 1);
    // The file the dialog proposed and Printing::proposedFile must agree, and both lie in the
    // fixture's folder.
    QCOMPARE(answer.proposedFile, folder.file(file));
    QCOMPARE(Printing::proposedFile(documentName), folder.file(file));
}

// "Print to File" onto a full disk: the user is told, naming the file, and
// the older file of that name stays whole; with room again it is replaced.
void TestReport::printToFileOnAFullDiskKeepsTheOlderFile() {
    // A 256 KiB filesystem is filled below so that the PDF of 200 lines cannot fit.
    SmallFileSystem disk(256 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    const QString path = disk.file(QStringLiteral("Scadenzario.pdf"));
    const QByteArray older = "%PDF-1.4\n% the schedule printed yesterday\n%%EOF\n";
    disk.writeBytes(QStringLiteral("Scadenzario.pdf"), older);
    disk.fill();
    const PreparedReport report = listTemplate(numberedLines(200)).prepare();
    Messages::Recorder recorder;
    {
        PrintDialogAnswer answer(path);
        QVERIFY(!Messages::guarded(nullptr, [&] { report.print(nullptr); }));
        QCOMPARE(answer.shown, 1);
        // The dialog must ask exactly once whether to overwrite the existing file.
        QCOMPARE(answer.overwriteQuestions, 1);
    }
    QCOMPARE(recorder.shown.size(), 1);
    // The single message must name the path, followed by a colon and the reason, and end with a
    // full stop.
    QVERIFY2(recorder.last().text.startsWith(QStringLiteral("Impossibile scrivere il file PDF \"%1\": ").arg(path)),
             qPrintable(recorder.last().text));
    QVERIFY(recorder.last().text.endsWith(u'.'));
    QCOMPARE(disk.bytes(QStringLiteral("Scadenzario.pdf")), older);
    // Hidden files are listed so that a leftover temporary would show; only the older file and the
    // filler may remain.
    QStringList files = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    QCOMPARE(files, QStringList({QStringLiteral("Scadenzario.pdf"), QStringLiteral("riempitivo")}));

    // Removing the filler frees room, so the same print must now replace the file without adding a
    // message.
    QVERIFY(QFile::remove(disk.file(QStringLiteral("riempitivo"))));
    {
        PrintDialogAnswer answer(path);
        QVERIFY(Messages::guarded(nullptr, [&] { QVERIFY(report.print(nullptr)); }));
    }
    QCOMPARE(recorder.shown.size(), 1);
    QCOMPARE(pdfInfo(path, QStringLiteral("Pages")).toInt(), report.pageCount());
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Scadenzario.pdf")});
}

// A block kept together moves whole to the next page, a band that starts a
// page does so only on a page already used, and each page gets its number.
void TestReport::bandsKeepTogetherStartPagesAndNumberThem() {
    ReportTemplate t(QStringLiteral("Blocchi"));
    // room is the printable height. The first band takes room - 20 and leaves 20, which is less
    // than the block's 30.
    const double room = t.printableArea().height();
    // startsPage on the first band does not add a page, because the first page is still unused, so
    // txtPrimo lands on page 0.
    t.addBand(QStringLiteral("primo"), BandKind::MasterData, room - 20).startsPage = true;
    t.addText(QStringLiteral("txtPrimo"), QRectF(0, 0, 100, 5), TextStyle(), RichText::plain(QStringLiteral("uno")),
              QStringLiteral("primo"));
    // keepTogether moves the 30 high block whole to page 1, where it starts at the top of the
    // printable area.
    t.addBand(QStringLiteral("blocco"), BandKind::MasterData, 30).keepTogether = true;
    t.addText(QStringLiteral("txtBlocco"), QRectF(0, 0, 100, 5), TextStyle(), RichText::plain(QStringLiteral("due")),
              QStringLiteral("blocco"));
    // startsPage on a page already used pushes this band to page 2, which gives three pages in
    // all.
    t.addBand(QStringLiteral("nuova"), BandKind::MasterData, 10).startsPage = true;
    t.addText(QStringLiteral("txtNuova"), QRectF(0, 0, 100, 5), TextStyle(), RichText::plain(QStringLiteral("tre")),
              QStringLiteral("nuova"));
    // The page number sits at the bottom of each page, with %1 and %2 becoming the page number and
    // the page count.
    t.addPageNumber(QStringLiteral("txtPagina"), QRectF(0, room - 5, 100, 5), TextStyle(),
                    QStringLiteral("Pagina %1 di %2"));

    const PreparedReport report = t.prepare();
    QCOMPARE(report.pageCount(), 3);
    QCOMPARE(report.pageOf(QStringLiteral("txtPrimo")), 0);
    QCOMPARE(report.pageOf(QStringLiteral("txtBlocco")), 1);  // 30 mm did not fit under the first band
    QCOMPARE(report.item(1, QStringLiteral("txtBlocco"))->rect.top(), t.printableArea().top());
    QCOMPARE(report.pageOf(QStringLiteral("txtNuova")), 2);
    // pageOf returns -1 for a name that no page holds.
    QCOMPARE(report.pageOf(QStringLiteral("nessuno")), -1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(report.item(i, QStringLiteral("txtPagina"))->lines.first().text(),
                 QStringLiteral("Pagina %1 di 3").arg(i + 1));
}

void TestReport::textHeightIsWhatTheDataBandLaysOut_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << QStringLiteral("Libretto presente") << 1;
    QTest::newRow("words") << QStringLiteral("Idonea tenuta impianto interno e raccordi con il generatore") << 2;
    // 60 x characters with no break point must still take exactly two lines.
    QTest::newRow("one long word") << QString(60, u'x') << 2;
}

// A template placing rows one below the other asks how tall a wrapped text
// will be: what it is told is where the laid out text ends.
void TestReport::textHeightIsWhatTheDataBandLaysOut() {
    QFETCH(QString, text);
    QFETCH(int, lines);
    ReportTemplate t(QStringLiteral("Righe"));
    t.addBand(QStringLiteral("righe"), BandKind::MasterData, 20);
    t.addText(QStringLiteral("txtDomanda"), QRectF(0, 3, 50, 4), TextStyle(QStringLiteral("Arial"), 7).wrapped(),
              RichText::plain(text), QStringLiteral("righe"));
    // textHeight is asked before prepare, as a template placing rows one below another would do.
    const double height = t.textHeight(QStringLiteral("txtDomanda"));
    const PreparedReport report = t.prepare();
    QList<PreparedLine> laid;
    for (const PreparedItem &item : report.pages.at(0).items)
        if (item.name == QStringLiteral("txtDomanda"))
            laid += item.lines;
    QCOMPARE(laid.size(), lines);
    for (const PreparedLine &line : laid)
        QCOMPARE(line.fragments.first().font.pointSizeF(), 7.0);  // grown, never shrunk
    // The first line's top plus the reported height must equal the last line's bottom, within
    // 1e-6.
    QVERIFY(qAbs(laid.first().rect.top() + height - laid.last().rect.bottom()) < 1e-6);
    t.addBox(QStringLiteral("shpRiquadro"), QRectF(0, 0, 10, 10));
    // textHeight throws Failure both for an object that is not text and for an unknown name.
    QVERIFY_THROWS_EXCEPTION(Failure, t.textHeight(QStringLiteral("shpRiquadro")));
    QVERIFY_THROWS_EXCEPTION(Failure, t.textHeight(QStringLiteral("nessuno")));
}

void TestReport::previewOpensModallyAndCloses() {
    ProgramFolderFixture folder;
    const QString path = folder.file(QStringLiteral("dall_anteprima.pdf"));
    Printing::PdfRedirect printer(path);
    const PreparedReport report = listTemplate(numberedLines(100)).prepare();
    bool seen = false;
    // A zero-delay timer runs this lambda once preview's modal loop is running, because preview
    // blocks until its window closes.
    QTimer::singleShot(0, this, [&] {
        auto *window = qobject_cast<TfrmAnteprima *>(QApplication::activeModalWidget());
        // If no preview window is the active modal widget, seen stays false and the check after
        // preview fails.
        if (!window)
            return;
        seen = window->objectName() == QStringLiteral("frmAnteprima") && window->isModal();
        QCOMPARE(window->prvPagine->pageCount(), report.pageCount());
        QVERIFY(!window->lstMiniature->isVisible());
        QTest::mouseClick(window->btnMiniature, Qt::LeftButton);
        QVERIFY(window->lstMiniature->isVisible());
        QCOMPARE(window->lstMiniature->count(), report.pageCount());
        // Row 1 is the second thumbnail; currentPage counts from 1, so it reports 2.
        window->lstMiniature->setCurrentRow(1);
        QCOMPARE(window->prvPagine->currentPage(), 2);
        // Printing from the preview goes through the same print path.
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);
        QCOMPARE(pdfInfo(path, QStringLiteral("Pages")).toInt(), report.pageCount());
        // Printing must leave the preview window open.
        QVERIFY(window->isVisible());
        QTest::mouseClick(window->btnChiudi, Qt::LeftButton);
    });
    // Whatever happens above, the modal loop must end.
    QTimer::singleShot(10000, this, [] {
        // Any modal widget still open after ten seconds is closed, so a failed check that returned
        // early from the first lambda cannot hang the test.
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    // This call blocks until the preview window closes.
    report.preview(nullptr);
    QVERIFY(seen);
    // After preview returns, no modal widget may remain.
    QVERIFY(!QApplication::activeModalWidget());
}

ORDIVO_TEST(TestReport)
#include "tst_report.moc"
