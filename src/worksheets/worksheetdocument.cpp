/*
 * Lays out the one-page work sheet as named report elements at fixed coordinates, then fills those
 * elements by name from one record. makeTemplate draws the static part: logo, boxes, rules and
 * captions, one empty wrapped text per kValues entry, and one titled band, box and memo per
 * kBlocks entry. fill then writes the record's values into the same names, so a name changed on
 * one side must change on the other. pdfInfo gives the metadata used when the document is written
 * as a PDF.
 */
#include "worksheetdocument.h"

#include "platform/dates.h"
#include "report/reportpages.h"
#include "shell/maker.h"
#include "storage/recordlayout.h"

namespace WorksheetDocument {

namespace {

// The three band colours, alternated so that neighbouring sections differ.
const QColor kSteelBlue(0xB0, 0xC4, 0xDE);
const QColor kLavender(0xE6, 0xE6, 0xFA);
const QColor kGold(0xFF, 0xD7, 0x00);

// Every text on the sheet uses Arial; only the size varies.
TextStyle arial(double size) { return TextStyle(QStringLiteral("Arial"), size); }

// Values wrap inside their box, the font shrinking only as far as a long
// text needs: two readable lines rather than one tiny one.
struct Value {
    // The element name that fill writes to.
    const char *name;
    // Position and size of the box, and its font size.
    double left, top, width, height, size;
};
// Every box is 4 high; the header values use size 9 and all others size 8; most rows pair a left
// box with a right one at the same top.
const Value kValues[] = {
    {"txtNumScheda", 86, 3.5, 101, 4, 9},       {"txtData", 86, 9, 101, 4, 9},
    {"txtPagamento", 91, 25, 96, 4, 9},         {"txtFattura", 91, 34.5, 96, 4, 9},
    {"txtCliente", 2, 50, 113, 4, 8},           {"txtCodFiscCli", 118.5, 50, 69, 4, 8},
    {"txtIndirizzoCli", 2, 56, 113, 4, 8},      {"txtTelCli", 118.5, 56, 69, 4, 8},
    {"txtTipoImpianto", 2, 71, 89, 4, 8},       {"txtAnnoCostruz", 94.5, 71, 93, 4, 8},
    {"txtMarca", 2, 77, 154, 4, 8},             {"txtGaranzia", 158.5, 77, 29, 4, 8},
    {"txtMatricola", 2, 82.4, 89, 4, 8},        {"txtAlimentazione", 94.5, 82.4, 93, 4, 8},
    {"txtUbicazione", 2, 90, 185.4, 4, 8},      {"txtCaratteristiche", 2, 96, 185.4, 4, 8},
    {"txtDataAccetta", 2, 111, 61, 4, 8},       {"txtOraAccetta", 66, 111, 41, 4, 8},
    {"txtLuogo", 110, 111, 77.5, 4, 8},         {"txtDataRiconsegna", 2, 117.4, 61, 4, 8},
    {"txtOraRiconsegna", 66, 117.4, 41, 4, 8},  {"txtTecnico", 110, 117.4, 77.5, 4, 8},
};

// The titled blocks: filled title box, title, outlined box and its memo.
struct Block {
    // The names of the band, its title, the outlined box and the memo, plus the fixed title text.
    const char *shape, *title, *titleText, *box, *memo;
    double left, top, width;
    // Fills the title band; the outlined box below stays unfilled.
    QColor fill;
    // Centres the memo text too.
    bool centred;
};
// Five full-width blocks stepped 15 apart, from 125 to 185; then two blocks of width 90 side by
// side at 203 (left 1 and 99, centred); then the notes at 250.
const Block kBlocks[] = {
    {"Shape7", "titAnomalie", "ANOMALIE SEGNALATE DAL CLIENTE", "Shape8", "txtAnomalie", 1, 125, 188, kLavender, false},
    {"Shape9", "titControlli", "CONTROLLI EFFETTUATI", "Shape10", "txtControlli", 1, 140, 188, kSteelBlue, false},
    {"Shape11", "titLavori", "LAVORI ESEGUITI", "Shape12", "txtLavori", 1, 155, 188, kLavender, false},
    {"Shape13", "titRicambi", "RICAMBI E MATERIALI UTILIZZATI", "Shape14", "txtRicambi", 1, 170, 188, kSteelBlue,
     false},
    {"Shape15", "titRaccomandazioni", "RACCOMANDAZIONI PER IL CLIENTE", "Shape16", "txtRaccomandazioni", 1, 185, 188,
     kLavender, false},
    {"Shape17", "titStato", "STATO DEI LAVORI", "Shape18", "txtStato", 1, 203, 90, kGold, true},
    {"Shape19", "titRiconsegnato", "IMPIANTO RICONSEGNATO AL CLIENTE", "Shape20", "txtRiconsegnato", 99, 203, 90,
     kGold, true},
    {"Shape21", "titAnnotazioni", "ANNOTAZIONI", "Shape22", "txtAnnotazioni", 1, 250, 188, kSteelBlue, false},
};

void sectionTitle(ReportTemplate &r, const char *shape, const char *title, const char *text, double left, double top,
                  double width, const QColor &fill) {
    r.addBox(QLatin1String(shape), {left, top, width, 5.8}, fill);
    r.addText(QLatin1String(title), {left + 1, top + 1, width - 2, 4.2}, arial(9).centred(),
              RichText::plain(QString::fromUtf8(text)));
}

// A height of 0 draws a horizontal rule and a width of 0 a vertical one.
void rule(ReportTemplate &r, const char *name, double left, double top, double width, double height) {
    r.addRule(QLatin1String(name), {left, top, width, height});
}

// Anything but Flag::yes, empty included, prints as Flag::no.
QString flag(const Record &sheet, const char *field) { return sheet[field] == Flag::yes ? Flag::yes : Flag::no; }

} // namespace

ReportTemplate makeTemplate() {
    ReportTemplate r(QStringLiteral("Scheda Intervento"));
    r.setOrientation(ReportTemplate::Portrait);
    r.setMargins(10);

    // A placeholder that fill replaces with the logo image.
    r.addPicture(QStringLiteral("imgLogo"), {1, 1, 79, 39});
    // Holds the number and date values at tops 3.5 and 9, inside its span from 1 to 15.
    r.addBox(QStringLiteral("shpNumFatt"), {83, 1, 106, 14}, kSteelBlue);
    // Holds the payment and invoice captions (20.5 and 30) with their values under them (25 and
    // 34.5), inside its span from 18 to 40.
    r.addBox(QStringLiteral("shpBanca"), {83, 18, 106, 22}, kLavender);
    r.addText(QStringLiteral("titPagamento"), {86, 20.5, 101, 3.5}, arial(8),
              RichText::plain(QStringLiteral("Modalit\u00E0 di pagamento:")));
    r.addText(QStringLiteral("titFattura"), {86, 30, 101, 3.5}, arial(8),
              RichText::plain(QStringLiteral("Documento fiscale:")));

    // The customer box spans 49 to 61; Line1 at 55 splits it into two rows and Line2 at 116.5 into
    // two columns, matching the values at 50 and 56, left 2 and 118.5.
    sectionTitle(r, "Shape1", "titCliente", "DATI CLIENTE", 1, 43, 188, kSteelBlue);
    r.addBox(QStringLiteral("Shape2"), {1, 49, 188, 12});
    rule(r, "Line1", 1, 55, 188, 0);
    rule(r, "Line2", 116.5, 49, 0, 12);

    sectionTitle(r, "Shape3", "titVeicolo", "DATI IMPIANTO", 1, 64, 188, kLavender);
    // Three rows split at 76 and 81.5. The column breaks differ by row: 92.5 in the first and
    // third rows and 157 in the second, which match the value boxes at 94.5 and 158.5.
    r.addBox(QStringLiteral("shpDatiVeicolo"), {1, 70, 188, 17});
    rule(r, "linSepara03", 1, 76, 188, 0);
    rule(r, "linSepara04", 1, 81.5, 188, 0);
    rule(r, "linSepara15", 92.5, 70, 0, 6);
    rule(r, "linSepara16", 92.5, 81.6, 0, 5.5);
    rule(r, "linSepara17", 157, 76, 0, 5.5);
    // Location on the row at 90 and characteristics on the row at 96, split by Line4 at 95.
    r.addBox(QStringLiteral("Shape4"), {1, 89, 188, 12});
    rule(r, "Line4", 1, 95, 188, 0);

    sectionTitle(r, "Shape5", "titAccettazione", "INIZIO LAVORI E RICONSEGNA", 1, 104, 188, kSteelBlue);
    // Three columns split at 64 and 108 over two rows split at 116.4, matching the dates, times
    // and place and technician values.
    r.addBox(QStringLiteral("Shape6"), {1, 110, 188, 12});
    rule(r, "Line7", 64, 110, 0, 12);
    rule(r, "Line8", 108, 110, 0, 12);
    rule(r, "Line9", 1, 116.4, 188, 0);

    for (const Value &v : kValues)
        r.addText(QLatin1String(v.name), {v.left, v.top, v.width, v.height}, arial(v.size).wrapped());

    for (const Block &b : kBlocks) {
        sectionTitle(r, b.shape, b.title, b.titleText, b.left, b.top, b.width, b.fill);
        // The box starts 0.2 below the band, which ends at top + 5.8. For the faults block at 125:
        // band 125 to 130.8, box 131 to 137, memo 131.6 to 136.6, then the next block at 140.
        r.addBox(QLatin1String(b.box), {b.left, b.top + 6, b.width, 6});
        TextStyle memo = arial(8).wrapped();
        if (b.centred)
            memo.centred();
        // The memo may use the whole inside of its box, so that a long text
        // wraps in two lines instead of shrinking to one.
        r.addText(QLatin1String(b.memo), {b.left + 1, b.top + 6.6, b.width - 2.1, 5}, memo);
    }

    // The signature captions sit at 227 with their rules at 241, one under each caption, 78 long.
    r.addText(QStringLiteral("titFirmaMeccanico"), {2, 227, 89, 5}, arial(9),
              RichText::plain(QStringLiteral("FIRMA DEL TECNICO ESECUTORE")));
    r.addText(QStringLiteral("titFirmaCliente"), {100, 227, 89, 5}, arial(9),
              RichText::plain(QStringLiteral("FIRMA DEL CLIENTE PER ACCETTAZIONE")));
    rule(r, "Line10", 2, 241, 78, 0);
    rule(r, "Line11", 100, 241, 78, 0);
    r.addText(QStringLiteral("titPrivacy"), {2, 264, 186, 3.5}, arial(7),
              RichText::plain(QStringLiteral(
                  "I dati personali del Cliente saranno trattati esclusivamente per l'erogazione del servizio nel "
                  "rispetto della normativa vigente sulla privacy.")));
    // A gold footer band at 270 that holds txtCalce, which fill sets to the print date and time.
    r.addBox(QStringLiteral("Shape23"), {1, 270, 188, 5.8}, kGold);
    r.addText(QStringLiteral("txtCalce"), {2, 271, 185.8, 4.2}, arial(8).centred());
    return r;
}

// Orientation is set again here, so a template filled after other changes still prints in
// portrait.
void fill(ReportTemplate &r, const Record &s, const QImage &logo, const QDateTime &printedAt) {
    r.setOrientation(ReportTemplate::Portrait);
    // Each part is added only when its field is not empty: number "12" and date "14/03/2026" give
    // "Scheda Intervento 12 del 14/03/2026", and with neither it stays "Scheda Intervento".
    QString name = QStringLiteral("Scheda Intervento");
    if (!s["NumScheda"].isEmpty())
        name += u' ' + s["NumScheda"];
    if (!s["Data"].isEmpty())
        name += QStringLiteral(" del ") + s["Data"];
    r.setDocumentName(name);
    r.setPicture(QStringLiteral("imgLogo"), logo);
    // Each name passed here must be one that makeTemplate created.
    const auto set = [&r](const char *memo, const QString &text) { r.setText(QLatin1String(memo), text); };
    set("txtNumScheda", QStringLiteral("Scheda Intervento n. ") + s["NumScheda"]);
    set("txtData", QStringLiteral("Data emissione:  ") + s["Data"]);
    set("txtPagamento", s["Pagamento"]);
    set("txtFattura", s["Fattura"] + QStringLiteral(" - Importo totale: \u20AC ") + s["TotFattura"]);
    set("txtCliente", QStringLiteral("Cognome e nome:  ") + s["Cliente"]);
    set("txtCodFiscCli", QStringLiteral("Codice Fiscale:  ") + s["CodFiscCli"]);
    set("txtTelCli", QStringLiteral("Tel. cellulare:  ") + s["TelCli"]);
    set("txtIndirizzoCli", QStringLiteral("Indirizzo:  ") + s["IndirizzoCli"]);
    set("txtTipoImpianto", QStringLiteral("Tipo:  ") + s["TipoImpianto"]);
    set("txtMarca", QStringLiteral("Marca e modello:  ") + s["Marca"]);
    set("txtAnnoCostruz", QStringLiteral("Anno costruzione:  ") + s["AnnoCostruz"]);
    set("txtMatricola", QStringLiteral("Matricola n.  ") + s["Matricola"]);
    set("txtAlimentazione", QStringLiteral("Alimentazione:  ") + s["Alimentazione"]);
    set("txtCaratteristiche", QStringLiteral("Caratteristiche tecniche:  ") + s["Caratteristiche"]);
    set("txtGaranzia", QStringLiteral("Garanzia:  ") + flag(s, "Garanzia"));
    set("txtUbicazione", QStringLiteral("Ubicazione:  ") + s["Ubicazione"]);
    set("txtDataAccetta", QStringLiteral("Data inizio:  ") + s["DataAccetta"]);
    set("txtOraAccetta", QStringLiteral("Ora inizio:  ") + s["OraAccetta"]);
    set("txtLuogo", QStringLiteral("Luogo intervento:  ") + s["Luogo"]);
    set("txtDataRiconsegna", QStringLiteral("Data riconsegna:  ") + s["DataRiconsegna"]);
    set("txtOraRiconsegna", QStringLiteral("Ora riconsegna:  ") + s["OraRiconsegna"]);
    set("txtTecnico", QStringLiteral("Tecnico esecutore:  ") + s["Tecnico"]);
    // Prefixing "txt" gives the memo names of the first five kBlocks entries; the three remaining
    // blocks are set one by one because Riconsegnato goes through flag.
    for (const char *memo : {"Anomalie", "Controlli", "Lavori", "Ricambi", "Raccomandazioni"})
        set(QByteArray("txt").append(memo).constData(), s[memo]);
    set("txtStato", s["Stato"]);
    set("txtRiconsegnato", flag(s, "Riconsegnato"));
    set("txtAnnotazioni", s["Annotazioni"]);
    set("txtCalce", QStringLiteral("Stampa eseguita in data ") + Dates::format(printedAt.date()) +
                        QStringLiteral(" alle ore ") + printedAt.time().toString(QStringLiteral("HH:mm:ss")));
}

// Title and subject are both "Fattura"; author and creator are both Maker::name.
PdfInfo pdfInfo() {
    PdfInfo info;
    info.title = info.subject = QStringLiteral("Fattura");
    info.author = info.creator = Maker::name;
    return info;
}

}
