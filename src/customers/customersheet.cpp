/*
 * Lays out and fills the one-page customer information sheet as a report. makeTemplate places the
 * logo, the title, 24 pairs of label and value boxes, and the footer. fill then writes text into
 * those boxes by name: the title, the rows of kRows, and the print time. preview, print and
 * exportPdf each build a fresh template, fill it with the current time, and prepare it. The names
 * from rowName link the two steps, so a box added in one step needs a matching name in the other.
 */
#include "customersheet.h"

#include "gui/messages.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/programfolder.h"
#include "gui/desktopopen.h"
#include "report/reportpages.h"
#include "shell/maker.h"

#include <QIcon>

namespace CustomerSheet {

namespace {

const QColor darkOrange(0xFF, 0x8C, 0x00);
const QColor teal(0x00, 0x80, 0x80);

// Label and value of each of the 24 rows.
struct Row {
    const char *label;
    QString (*value)(const Record &c);
};

// The glue is added even when a field is empty. For example, an empty ComuneRes with ProvRes "MI"
// gives " MI".
QString joined(const Record &c, const char *a, const char *glue, const char *b) {
    return c[a] + QString::fromUtf8(glue) + c[b];
}

// Row i of the sheet uses entry i - 1. The array order is the order printed from top to bottom.
const Row kRows[24] = {
    {"Cognome e nome:", [](const Record &c) { return c["Cliente"]; }},
    {"Data di nascita:", [](const Record &c) { return c["DataNasc"]; }},
    {"Comune di nascita:", [](const Record &c) { return joined(c, "ComuneNasc", " ", "ProvNasc"); }},
    {"Sesso:", [](const Record &c) { return c["Sesso"]; }},
    {"Recapito preferenziale:", [](const Record &c) { return c["Recapito"]; }},
    {"Indirizzo di residenza:", [](const Record &c) { return c["IndirizzoRes"]; }},
    {"Comune di residenza:", [](const Record &c) { return joined(c, "ComuneRes", " ", "ProvRes"); }},
    {"Modalit\u00E0 pagamento:", [](const Record &c) { return c["Estremi"]; }},
    {"Tel. casa:", [](const Record &c) { return c["TelCasa"]; }},
    {"Tel. ufficio:", [](const Record &c) { return c["TelUff"]; }},
    {"Tel. cellulare:", [](const Record &c) { return c["TelCel"]; }},
    {"Fax:", [](const Record &c) { return c["Fax"]; }},
    {"E-mail:", [](const Record &c) { return c["Email"]; }},
    {"Codice fiscale:", [](const Record &c) { return c["CodFisc"]; }},
    {"Partita IVA:", [](const Record &c) { return c["PartitaIva"]; }},
    {"Carta di credito:", [](const Record &c) { return QStringLiteral("N. ") + joined(c, "Carta", "  -  Scadenza: ", "ScadeCarta"); }},
    {"IBAN:", [](const Record &c) { return c["Iban"]; }},
    {"Tipo impianto:", [](const Record &c) { return joined(c, "TipoImpianto", "  Scadenza manutenzione:  ", "DataScade"); }},
    {"Marca e modello:", [](const Record &c) { return c["Marca"]; }},
    {"N. matricola:", [](const Record &c) { return joined(c, "Matricola", "  Anno costruzione:  ", "AnnoCostruz"); }},
    {"Alimentazione:", [](const Record &c) { return c["Alimentazione"]; }},
    {"Caratteristiche tecniche:", [](const Record &c) { return c["Caratteristiche"]; }},
    {"Questioni in sospeso:", [](const Record &c) { return c["Questioni"]; }},
    {"Note:", [](const Record &c) { return c["Note"]; }},
};

// Example: ("txtCampo", 7) gives "txtCampo07". The number is padded to two digits with a leading
// zero.
QString rowName(const char *prefix, int i) {
    return QLatin1String(prefix) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Every preview, print or export builds and fills a new template, so the time in the footer is the
// moment of that action.
PreparedReport prepared(const Record &customer) {
    ReportTemplate sheet = makeTemplate();
    fill(sheet, customer, Clock::now());
    return sheet.prepare();
}

} // namespace

// Boxes are given as left, top, width and height.
ReportTemplate makeTemplate() {
    ReportTemplate r(QStringLiteral("Scheda informativa"));
    r.setMargins(10);
    r.addPicture(QStringLiteral("imgLogo"), {3, 3, 17, 13});
    r.setPicture(QStringLiteral("imgLogo"), QIcon(QStringLiteral(":/shell/logo.svg")).pixmap(170, 130).toImage());
    const TextStyle title = TextStyle(QStringLiteral("Arial"), 16).colour(Qt::white).fill(darkOrange)
                                .align(Qt::AlignCenter);
    r.addText(QStringLiteral("txtTitolo"), {23, 3, 165, 9}, title, RichText::plain(QStringLiteral("Titolo Scheda")));
    r.addRule(QStringLiteral("linSepara01"), {23, 16, 165, 0});
    const TextStyle label = TextStyle(QStringLiteral("Arial"), 9).colour(Qt::white).fill(teal)
                                .align(Qt::AlignLeft | Qt::AlignVCenter);
    // A long value (technical data, notes) wraps inside its box, the font
    // shrinking only as far as the lines need, as on the work sheet.
    const TextStyle value =
        TextStyle(QStringLiteral("Arial"), 10).align(Qt::AlignLeft | Qt::AlignVCenter).wrapped();
    for (int i = 1; i <= 24; ++i) {
        // Rows are spaced 10 apart starting at 24. Row 24 starts at 254 and ends at 260, above the
        // rule at 265.
        const double top = 24 + 10 * (i - 1);
        // "Campo n" is only design-time text; fill replaces every label and value.
        const RichText design = RichText::plain(QStringLiteral("Campo %1").arg(i));
        r.addText(rowName("titCampo", i), {3, top, 52, 6}, label, design);
        r.addText(rowName("txtCampo", i), {60, top, 128, 6}, value, design);
    }
    r.addRule(QStringLiteral("linSepara02"), {3, 265, 185, 0});
    // The footer keeps the title's colours, fill and centring, with a smaller point size.
    TextStyle footer = title;
    footer.pointSize = 10;
    r.addText(QStringLiteral("txtCalce"), {3, 269, 185, 6}, footer, RichText::plain(QStringLiteral("Termine scheda")));
    return r;
}

void fill(ReportTemplate &r, const Record &customer, const QDateTime &printedAt) {
    r.setOrientation(ReportTemplate::Portrait);
    // The customer's name is added to the document name only when the Cliente field is not empty.
    r.setDocumentName(customer["Cliente"].isEmpty() ? QStringLiteral("Scheda informativa")
                                                    : QStringLiteral("Scheda informativa - ") + customer["Cliente"]);
    r.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    // The labels are written here, not in makeTemplate, so the template on its own shows only the
    // "Campo n" placeholder text.
    for (int i = 1; i <= 24; ++i) {
        r.setText(rowName("titCampo", i), QString::fromUtf8(kRows[i - 1].label));
        r.setText(rowName("txtCampo", i), kRows[i - 1].value(customer));
    }
    r.setText(QStringLiteral("txtCalce"), QStringLiteral("Stampa eseguita in data ") + Dates::format(printedAt.date()) +
                                              QStringLiteral(" alle ore ") +
                                              printedAt.time().toString(QStringLiteral("HH:mm:ss")));
}

void preview(QWidget *owner, const Record &customer) { prepared(customer).preview(owner); }

void print(QWidget *owner, const Record &customer) { prepared(customer).print(owner); }

void exportPdf(QWidget *owner, const Record &customer) {
    // The PDF always goes to the same file name in the program folder.
    const QString path = ProgramFolder::file(QStringLiteral("Cliente.pdf"));
    PdfInfo info;
    info.title = info.subject = QStringLiteral("Scheda informativa");
    info.author = info.creator = Maker::name;
    info.compressed = false;
    prepared(customer).exportPdf(path, info);
    if (Messages::confirm(owner, QStringLiteral("L'esportazione della scheda in PDF \u00E8 terminata con successo."
                                                "\r\n\r\nSi vuole aprire il file?")))
        DesktopOpen::open(owner, u'"' + path + u'"');
}

}
