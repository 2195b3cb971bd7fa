/*
 * Lays out the two-page check report as a ReportTemplate. make fills band Pagina1 with the title,
 * identification, documents, water treatment, installation and generator sections. Band Pagina2,
 * set to start a page, gets the measures table and the conclusions. Each section moves a Page's y
 * down as it places objects, so the sections must run in this order, and each band's height is set
 * from the final y. Module figures and the legal minimum come from modulefigures; the other values
 * are read from the Record by field name.
 */
#include "reportdocument.h"

#include "decimals.h"
#include "legalrules.h"
#include "modulefigures.h"
#include "reportrecord.h"

#include "report/reportpages.h"
#include "shell/maker.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace ReportDocument {

namespace {

const QColor kHeading(0xD6, 0xE0, 0xEE);
// kWidth is the width every full-width row spans, and kRow the advance of a row of single-line
// fields.
constexpr double kWidth = 190, kRow = 5.2;
// Below a text that runs onto several lines, the room a row leaves under one line.
constexpr double kRowGap = 2.4;

// Every text is set in Arial; callers chain bold, colour, alignment or wrapping onto the style.
TextStyle arial(double size) { return TextStyle(QStringLiteral("Arial"), size); }

// Lays a page out from the top down in one band, naming each object in turn.
class Page {
public:
    // Keeps a reference to the template, so a Page must not outlive it; every object it adds goes
    // into its one band.
    Page(ReportTemplate &r, const QString &band) : m_r(r), m_band(band) {}

    // The top of the next row; each layout function reads it and moves it down.
    double y = 0;

    // A counter appended to the band's name makes each object's name unique within the band, e.g.
    // Pagina11, Pagina12 and so on. wrapped later looks up a text's height by that name.
    QString name() { return m_band + QString::number(++m_count); }
    void text(double x, double top, double w, const QString &t, const TextStyle &style, double h = 4) {
        m_r.addText(name(), {x, top, w, h}, style, RichText::plain(t), m_band);
    }
    // A text that wraps onto as many lines as its width needs, at its own
    // size; gives the height of its lines.
    double wrapped(double x, double top, double w, const QString &t, TextStyle style, double h = 4) {
        const QString n = name();
        m_r.addText(n, {x, top, w, h}, style.wrapped(), RichText::plain(t), m_band);
        // The height is asked of the template under the name just given.
        return m_r.textHeight(n);
    }
    // Moves below a row whose tallest text is `textHeight` high.
    void below(double textHeight) { y += std::max(kRow, textHeight + kRowGap); }
    // A caption and its value on one line.
    void field(double x, double w, const QString &caption, const QString &value) {
        // The caption's width is estimated from its length and capped at half the field: a
        // 10-character caption gets 16.5, unless w is below 33.
        const double cw = std::min(w * 0.5, caption.size() * 1.55 + 1);
        // Lowered by the difference of the two sizes' ascents, so that caption and value share a baseline.
        text(x, y + 0.3, cw, caption, arial(7).colour(QColor(0x33, 0x33, 0x33)));
        text(x + cw, y, w - cw, value, arial(8).bold());
    }
    void heading(const QString &title) {
        // The section starts 1.5 below the last row. y then moves 7 past the shaded box's top: its
        // 5.5 height plus 1.5 of space before the first row.
        y += 1.5;
        m_r.addBox(name(), {0, y, kWidth, 5.5}, kHeading, m_band);
        text(1.5, y + 0.8, kWidth - 3, title, arial(9).bold());
        y += 7;
    }
    // A box with a tick when `ticked`, its caption beside it.
    double tick(double x, double top, const QString &caption, bool ticked) {
        // The box sits 0.4 below the caption's top, and the X sits 0.1 above it, centred across
        // the same 3 of width.
        m_r.addBox(name(), {x, top + 0.4, 3, 3}, QColor(), m_band);
        if (ticked)
            text(x, top - 0.1, 3, QStringLiteral("X"), arial(8).bold().centred());
        // The caption's width is estimated from its length. The returned x leaves 1.5 after the
        // caption so ticks can be chained: "No" is 5 wide, so a tick placed at 1 returns 11.5.
        const double w = caption.size() * 1.5 + 2;
        text(x + 4, top, w, caption, arial(7));
        return x + 4 + w + 1.5;
    }
    // A question of the model and its answer as Sì / No (/ N.C.) boxes on
    // the right of its column, level with its first line; gives the height
    // of the question's lines.
    double answer(double x, double w, const QString &question, const QString &value, bool notApplicable) {
        using namespace Efficiency;
        // Room kept on the right for two or three ticks. Example, with N.C. at x 1 and w 92: the
        // question wraps within 54.5, Sì starts at 57, No at 67.5, and N.C. at 78, ending at 90.
        const double boxes = notApplicable ? 36 : 24;
        const double height = wrapped(x, y, w - boxes - 1.5, question, arial(7));
        double bx = x + w - boxes;
        bx = tick(bx, y, QStringLiteral("S\u00EC"), value == Answer::yes);
        bx = tick(bx, y, QStringLiteral("No"), value == Answer::no);
        if (notApplicable)
            tick(bx, y, QStringLiteral("N.C."), value == Answer::notApplicable);
        return height;
    }
    void rule() { m_r.addRule(name(), {0, y, kWidth, 0}, m_band); }
    void box(double x, double top, double w, double h) { m_r.addBox(name(), {x, top, w, h}, QColor(), m_band); }
    ReportTemplate &report() { return m_r; }
    const QString &band() const { return m_band; }

private:
    ReportTemplate &m_r;
    QString m_band;
    int m_count = 0;
};

// Pairs a record field name with the question printed for it; the tables below list the questions
// in print order.
struct Question {
    const char *field;
    const char *text;
};

const Question kDocuments[] = {
    {"DichiarazioneConformita", "Dichiarazione di conformit\u00E0 presente"},
    {"LibrettiUso", "Libretti uso/manutenzione generatore presenti"},
    {"LibrettoImpianto", "Libretto di impianto presente"},
    {"LibrettoCompilato", "Libretto di impianto compilato in tutte le sue parti"},
};
const Question kInstallation[] = {
    {"LocaleIdoneo", "Per installazione interna: in locale idoneo"},
    {"EsternoIdoneo", "Per installazione esterna: generatori idonei"},
    {"CanaliFumo", "Canali da fumo o condotti di scarico idonei (esame visivo)"},
    {"Termoregolazione", "Sistema di regolazione temp. ambiente funzionante"},
    {"ApertureLibere", "Aperture di ventilazione libere da ostruzioni"},
    {"AssenzaPerdite", "Assenza di perdite di combustibile liquido"},
    {"ApertureAdeguate", "Aperture di ventilazione di dimensioni adeguate"},
    {"TenutaImpianto", "Idonea tenuta impianto interno e raccordi con il generatore"},
};
const Question kGenerator[] = {
    {"DispositiviComando", "Dispositivi di comando e regolazione funzionanti"},
    {"DispositiviSicurezza", "Dispositivi di sicurezza non manomessi o cortocircuitati"},
    {"ValvolaSicurezza", "Valvola di sicurezza alla sovrapressione a scarico libero"},
    {"Scambiatore", "Controllato e pulito lo scambiatore lato fumi"},
    {"Riflusso", "Presenza di riflusso dei prodotti della combustione"},
    {"RisultatiConformi", "Risultati conformi alla UNI 10389-1 o altra norma"},
};
const Question kChecklist[] = {
    {"Valvole", "Adozione di valvole termostatiche sui corpi scaldanti"},
    {"Isolamento", "Isolamento della rete di distribuzione nei locali non riscaldati"},
    {"TrattamentoAcqua", "Introduzione di un sistema di trattamento dell'acqua"},
    {"RegolazioneMultilivello", "Sostituzione di sistemi di regolazione on/off con sistemi programmabili multilivello"},
};

// Questions go two to a row, even-indexed ones at x 1 and odd ones at x 97. The row advances by
// the taller of the pair, and a last question without a partner still closes its row.
template <std::size_t N>
void answers(Page &p, const Record &r, const Question (&questions)[N], bool notApplicable) {
    double tallest = 0;
    for (std::size_t i = 0; i < N; ++i) {
        tallest = std::max(tallest, p.answer(i % 2 ? 97 : 1, 92, QString::fromUtf8(questions[i].text),
                                             r[questions[i].field], notApplicable));
        if (i % 2 || i + 1 == N) {
            p.below(tallest);
            tallest = 0;
        }
    }
}

// The stored choice among the list's items, as ticked boxes.
void choices(Page &p, double x, const QStringList &items, const QString &value) {
    // An empty value, or one that is not in the list, ticks no box.
    for (const QString &item : items)
        x = p.tick(x, p.y, item, value.compare(item, Qt::CaseInsensitive) == 0);
}

// Blank when the figure cannot be computed, so the cell stays empty.
QString figure(const std::optional<qint64> &cents) {
    return cents ? Efficiency::Decimals::cents(*cents) : QString();
}

// The fields of one row share the same y, and the row ends by moving kRow down.
void identification(Page &p, const Record &r, const FirmData::Firm &firm) {
    p.heading(QStringLiteral("A. DATI IDENTIFICATIVI"));
    p.field(1, 62, QStringLiteral("Catasto impianto: "), r["CodiceCatasto"]);
    p.field(64, 62, QStringLiteral("Bollino: "), r["CodiceBollino"]);
    p.field(127, 62, QStringLiteral("Potenza utile impianto kW: "), r["PotenzaImpianto"]);
    p.y += kRow;
    p.field(1, 110, QStringLiteral("Indirizzo: "), r["Indirizzo"]);
    p.field(112, 62, QStringLiteral("Comune: "), r["Comune"]);
    p.field(175, 15, QStringLiteral("Prov. "), r["Provincia"]);
    p.y += kRow;
    p.field(1, 100, QStringLiteral("Responsabile: "), r["Responsabile"]);
    p.y += kRow;
    p.field(1, 100, QStringLiteral("Indirizzo: "), r["IndirizzoResponsabile"]);
    p.y += kRow;
    p.text(1, p.y, 22, QStringLiteral("In qualit\u00E0 di:"), arial(7));
    choices(p, 24, {QStringLiteral("Proprietario"), QStringLiteral("Occupante"), QStringLiteral("Terzo responsabile"),
                    QStringLiteral("Amministratore")},
            r["TitoloResponsabile"]);
    p.y += kRow;
    p.field(1, 120, QStringLiteral("Impresa manutentrice: "), firm.denominazione);
    p.field(122, 68, QStringLiteral("C.F.: "), firm.codiceFiscale);
    p.y += kRow;
    // Blank parts of the address leave doubled spaces, which simplified collapses.
    p.field(1, 120, QStringLiteral("Sede: "),
            QStringList({firm.indirizzo, firm.cap, firm.comune, firm.provincia}).join(u' ').simplified());
    // Trimmed so that a missing office or number leaves no stray blank.
    p.field(122, 68, QStringLiteral("REA: "), (firm.reaUfficio + u' ' + firm.reaNumero).trimmed());
    p.y += kRow;
}

void water(Page &p, const Record &r) {
    p.heading(QStringLiteral("C. TRATTAMENTO DELL'ACQUA"));
    p.field(1, 60, QStringLiteral("Durezza totale (\u00B0fr): "), r["Durezza"]);
    p.y += kRow;
    const QStringList items = {QStringLiteral("Non richiesto"), QStringLiteral("Assente"),
                               QStringLiteral("Filtrazione"), QStringLiteral("Addolcimento"),
                               QStringLiteral("Condizionamento chimico")};
    p.text(1, p.y, 40, QStringLiteral("Climatizzazione invernale:"), arial(7));
    choices(p, 42, items, r["TrattamentoRiscaldamento"]);
    p.y += kRow;
    p.text(1, p.y, 40, QStringLiteral("Acqua calda sanitaria:"), arial(7));
    choices(p, 42, items, r["TrattamentoSanitaria"]);
    p.y += kRow;
}

// Section E's header data come first, then its check questions with N.C. allowed. The other
// standard's name is printed only when one is given.
void generator(Page &p, const Record &r) {
    p.heading(QStringLiteral("E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO TERMICO"));
    p.field(1, 24, QStringLiteral("GT n. "), r["NumeroGT"].isEmpty() ? QStringLiteral("1") : r["NumeroGT"]);
    p.field(26, 50, QStringLiteral("Installato il: "), r["DataInstallazione"]);
    p.field(77, 113, QStringLiteral("Fabbricante: "), r["Marca"]);
    p.y += kRow;
    p.field(1, 94, QStringLiteral("Modello: "), r["Modello"]);
    p.field(96, 94, QStringLiteral("Matricola: "), r["Matricola"]);
    p.y += kRow;
    p.field(1, 94, QStringLiteral("Combustibile: "), r["Combustibile"]);
    p.field(96, 94, QStringLiteral("Tipo di generatore: "), r["TipoGeneratore"]);
    p.y += kRow;
    p.field(1, 62, QStringLiteral("Fluido termovettore: "), r["Fluido"]);
    p.field(64, 62, QStringLiteral("Evacuazione fumi: "), r["Evacuazione"]);
    p.field(127, 63, QStringLiteral("Tiraggio Pa: "), r["Tiraggio"]);
    p.y += kRow;
    p.field(1, 94, QStringLiteral("Potenza termica al focolare kW: "), r["PotenzaFocolare"]);
    p.field(96, 94, QStringLiteral("Potenza termica utile kW: "), r["PotenzaUtile"]);
    p.y += kRow;
    double x = p.tick(1, p.y, QStringLiteral("Climatizzazione invernale"), r["Riscaldamento"] == Efficiency::Answer::yes);
    // The second tick starts at 97, the right column, unless the first caption already ran past
    // that point.
    p.tick(std::max(x, 97.0), p.y, QStringLiteral("Produzione di acqua calda sanitaria"),
           r["AcquaCalda"] == Efficiency::Answer::yes);
    p.y += kRow;
    answers(p, r, kGenerator, true);
    if (!r["AltraNorma"].isEmpty()) {
        p.field(1, 189, QStringLiteral("Altra norma: "), r["AltraNorma"]);
        p.y += kRow;
    }
}

// One row per module with the means of its readings and what they give.
void measures(Page &p, const Record &r) {
    using namespace Efficiency;
    p.heading(QStringLiteral("E. (segue) MISURE: MEDIE DELLE TRE LETTURE E VALORI CALCOLATI"));
    struct Column {
        const char *caption;
        double width;
    };
    // The widths add up to 190, which is kWidth. cells below must hold one value per column, in
    // the same order.
    const Column columns[] = {{"Modulo", 13},        {"T fumi\n\u00B0C", 14},  {"T aria\n\u00B0C", 14},
                              {"O\u2082\n%", 12},    {"CO\u2082\n%", 12},      {"CO\nppm", 14},
                              {"Bacharach\nn.", 18}, {"Portata\ncomb.", 17},   {"Rendim.\nmedio %", 16},
                              {"Medio + 2\n%", 16},  {"Minimo\nlegge %", 16},  {"CO corr.\nppm", 16},
                              {"Rend.\n\u2265 min.", 12}};
    double x = 0;
    for (const Column &c : columns) {
        p.box(x, p.y, c.width, 8);
        p.report().addText(p.name(), {x + 0.5, p.y + 0.5, c.width - 1, 7},
                           arial(6.5).bold().centred().fitting(TextFit::Lines),
                           RichText::plain(QString::fromUtf8(c.caption)), p.band());
        x += c.width;
    }
    p.y += 8;
    // The minimum depends only on the generator data, so it is computed once and repeated in every
    // row.
    const std::optional<qint64> minimum = minimumEfficiency(r);
    for (int m = 1; m <= modules; ++m) {
        const auto f = moduleFigures(r, m);
        // Module 1 always prints, even when blank. Any other module prints when it is complete or
        // when any of its readings was typed, so a partly typed module shows its smoke and flow
        // with blank means.
        if (!f && !moduleUsed(r, m) && m > 1)
            continue;
        const auto mean = [&](Quantity q) { return f ? Decimals::cents(f->mean[q]) : QString(); };
        QStringList smoke;
        for (int i = 1; i <= readings; ++i)
            smoke << value(r, moduleField(m, QByteArray("Bacharach" + QByteArray::number(i)).constData()));
        // Trimmed so that a flow without a unit, or with neither value, leaves no stray blank.
        const QString flow = (value(r, moduleField(m, "Portata")) + u' ' + value(r, moduleField(m, "UnitaPortata")))
                                 .trimmed();
        // With all three smoke readings blank, the join is only separators, which the pattern
        // removes; a partial set such as "2 /  / " stays as it is.
        const QString cells[] = {QString::number(m),
                                 mean(TempFumi),
                                 mean(TempAria),
                                 mean(O2),
                                 mean(CO2),
                                 mean(CO),
                                 smoke.join(QStringLiteral(" / ")).remove(QRegularExpression(QStringLiteral("^( / )+$"))),
                                 flow,
                                 mean(Rendimento),
                                 f ? Decimals::cents(f->compared) : QString(),
                                 figure(minimum),
                                 f ? figure(f->correctedCO) : QString(),
                                 f ? outcomeText(f->efficiencyMet) : QString()};
        x = 0;
        for (std::size_t i = 0; i < std::size(columns); ++i) {
            p.box(x, p.y, columns[i].width, 5.5);
            p.text(x + 0.5, p.y + 0.9, columns[i].width - 1, cells[i], arial(7.5).centred());
            x += columns[i].width;
        }
        p.y += 5.5;
    }
    p.y += 1.5;
    // Works over the complete modules that have a CO outcome. The result is Sì only if every one
    // is within the limit, and No once any is not: Sì then No gives No, and No then Sì stays No.
    // With no such module, neither box below is ticked.
    QString outcomeCO;
    for (const ModuleFigures &f : allModuleFigures(r))
        if (f.coWithinLimit)
            outcomeCO = *f.coWithinLimit && outcomeCO != QStringLiteral("No") ? QStringLiteral("S\u00EC")
                                                                                : QStringLiteral("No");
    p.text(1, p.y, 189,
           QStringLiteral("Il valore confrontato con il minimo di legge (DPR 74/2013, Allegato B) \u00E8 il rendimento "
                          "medio misurato aumentato di 2 punti (UNI 10389-1)."),
           arial(6.5).italic());
    p.y += 4.5;
    p.text(1, p.y, 60, QStringLiteral("CO fumi secchi corretto \u2264 1.000 ppm:"), arial(7));
    p.tick(62, p.y, QStringLiteral("S\u00EC"), outcomeCO == QStringLiteral("S\u00EC"));
    p.tick(74, p.y, QStringLiteral("No"), outcomeCO == QStringLiteral("No"));
    p.y += kRow;
}

void note(Page &p, const Record &r, const char *base, const QString &caption) {
    p.text(1, p.y, 189, caption, arial(7).bold());
    p.y += 3.8;
    // The box grows with a long note, pushing what follows down.
    const double lines = p.wrapped(1, p.y + 0.8, kWidth - 2, Efficiency::note(r, base), arial(8), 15.5);
    // The box is at least 17 high, and grows to 1.6 more than the note's lines when they need more
    // room.
    const double height = std::max(17.0, lines + 1.6);
    p.box(0, p.y, kWidth, height);
    p.y += height + 1.5;
}

// Ends with the signature boxes; make takes the band's height from the y this leaves.
void conclusions(Page &p, const Record &r) {
    p.heading(QStringLiteral("F. CHECK-LIST, OSSERVAZIONI E CONCLUSIONI"));
    p.text(1, p.y, 189, QStringLiteral("Interventi atti a migliorare il rendimento energetico:"), arial(7).bold());
    p.y += kRow;
    for (const Question &q : kChecklist) {
        p.tick(1, p.y, QString::fromUtf8(q.text), r[q.field] == Efficiency::Answer::yes);
        p.y += kRow - 0.6;
    }
    p.y += 1;
    note(p, r, "Osservazioni", QStringLiteral("Osservazioni:"));
    note(p, r, "Raccomandazioni",
         QStringLiteral("Raccomandazioni (in attesa di questi interventi l'impianto pu\u00F2 essere messo in funzione):"));
    note(p, r, "Prescrizioni",
         QStringLiteral("Prescrizioni (in attesa di questi interventi l'impianto non pu\u00F2 essere messo in funzione):"));
    // This question has no N.C. box and sits in the left column, with the next-maintenance field
    // beside it. The row then advances by the question's wrapped height.
    const double question = p.answer(1, 92, QStringLiteral("L'impianto pu\u00F2 funzionare:"), r["PuoFunzionare"], false);
    p.field(97, 93, QStringLiteral("Prossima manutenzione entro il: "), r["ProssimaManutenzione"]);
    p.below(question);
    p.field(1, 62, QStringLiteral("Data del controllo: "), r["DataControllo"]);
    p.field(64, 62, QStringLiteral("Orario di arrivo: "), r["OraArrivo"]);
    p.field(127, 63, QStringLiteral("Orario di partenza: "), r["OraPartenza"]);
    p.y += kRow;
    p.field(1, 189, QStringLiteral("Tecnico che ha effettuato il controllo: "),
            (r["NomeTecnico"] + u' ' + r["CognomeTecnico"]).trimmed());
    p.y += kRow + 2;
    const QString signatures[] = {QStringLiteral("Firma del tecnico"),
                                  QStringLiteral("Firma del responsabile dell'impianto per presa visione")};
    // Two signature boxes side by side, at x 0 and x 97, each 93 wide and 24 high; y then moves
    // down 26.
    for (int i = 0; i < 2; ++i) {
        p.box(i * 97, p.y, 93, 24);
        p.text(i * 97 + 1.5, p.y + 1, 90, signatures[i], arial(7).bold());
    }
    p.y += 26;
}

}

// Builds a new template on each call, reading the record and firm data without changing them.
ReportTemplate make(const Record &r, const FirmData::Firm &firm, const QImage &logo) {
    ReportTemplate t(QStringLiteral("Rapporto di controllo di efficienza energetica"));
    t.setOrientation(ReportTemplate::Portrait);
    t.setMargins(10);
    // The serial number and the check date are each added to the name only when their field is
    // filled.
    QString name = QStringLiteral("Rapporto di efficienza");
    if (!r["Matricola"].isEmpty())
        name += QStringLiteral(" - matricola ") + r["Matricola"];
    if (!r["DataControllo"].isEmpty())
        name += QStringLiteral(" del ") + r["DataControllo"];
    t.setDocumentName(name);

    t.addBand(QStringLiteral("Pagina1"), BandKind::MasterData, 0).keepTogether = true;
    Page one(t, QStringLiteral("Pagina1"));
    // The logo fills the top-left 36 × 20 of the first page.
    t.addPicture(QStringLiteral("imgLogo"), {0, 0, 36, 20}, QStringLiteral("Pagina1")).picture = logo;
    // The title is centred on the page: its column keeps clear of the logo
    // on both sides, and the title wraps within it.
    const double side = 38, column = kWidth - 2 * side;
    t.addText(titleName, {side, 1, column, 6}, arial(11).bold().centred().wrapped(),
              RichText::plain(QStringLiteral("RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA")), one.band());
    // The subtitle goes below however many lines the title took.
    one.y = 1.5 + t.textHeight(titleName);
    one.text(side, one.y, column, QStringLiteral("TIPO 1 (gruppi termici)"), arial(10).bold().centred(), 5.5);
    one.y += 6;
    one.text(side, one.y, column, QStringLiteral("D.Lgs. 192/2005, DPR 74/2013, DM 10/02/2014"), arial(7).centred());
    // Content starts at 22 or lower, below the 20-high logo, even when the title takes a single
    // line.
    one.y = std::max(22.0, one.y + 5.5);
    identification(one, r, firm);
    one.heading(QStringLiteral("B. DOCUMENTAZIONE TECNICA DI CORREDO"));
    answers(one, r, kDocuments, false);
    water(one, r);
    one.heading(QStringLiteral("D. CONTROLLO DELL'IMPIANTO"));
    answers(one, r, kInstallation, true);
    generator(one, r);
    // Each page's band ends where its rows end, however far wrapped rows pushed them.
    t.setBandHeight(one.band(), one.y);

    // This band is set to start a page, so the measures and the conclusions open page two.
    auto &second = t.addBand(QStringLiteral("Pagina2"), BandKind::MasterData, 0);
    second.startsPage = true;
    second.keepTogether = true;
    Page two(t, QStringLiteral("Pagina2"));
    measures(two, r);
    conclusions(two, r);
    t.setBandHeight(two.band(), two.y);
    return t;
}

// Document properties for the PDF export; both the author and the creator carry the maker's name.
PdfInfo pdfInfo() {
    PdfInfo info;
    info.title = QStringLiteral("Rapporto di controllo di efficienza energetica");
    info.subject = QStringLiteral("Rapporto di controllo tipo 1 (gruppi termici)");
    info.author = info.creator = Maker::name;
    return info;
}

}
