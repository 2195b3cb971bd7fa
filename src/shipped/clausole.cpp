/*
 * Builds the general conditions of the maintenance contract as a flow document for the back of the
 * contract sheet. The article wording sits in a fixed table. generalClauses turns it into titled
 * articles. clausesDocument lays them out under a centred title and note, numbering each from one,
 * and adds a fixed page mark. clausesInfo supplies the matching PDF metadata.
 */
#include "clausole.h"

#include "flowdocument.h"

#include "shell/maker.h"

namespace {

// One article as UTF-8 literals. The table's order is the printed numbering, and the sixth
// article's text cites the fourth by number, so reordering entries changes what that reference
// points at.
struct ArticleText {
    const char *title;
    const char *text;
};

// Our own wording, for a small firm that maintains heating and similar
// installations at its customers' premises.
const ArticleText kArticles[] = {
    {"Oggetto del contratto",
     "Il Manutentore si impegna a eseguire sull'impianto o apparecchio indicato sul fronte del presente "
     "contratto le operazioni di manutenzione programmata ivi elencate come comprese nella quota di contratto, "
     "con la periodicità prevista dal libretto d'uso e manutenzione del costruttore e dalle norme vigenti. "
     "Ogni intervento è documentato da una Scheda di Lavoro consegnata all'Utente, che riporta i controlli "
     "effettuati, i lavori eseguiti e le eventuali raccomandazioni."},
    {"Durata e rinnovo",
     "Il contratto decorre dalla data di stipula e ha la durata indicata sul fronte. Alla scadenza si rinnova "
     "tacitamente per un uguale periodo, salvo disdetta di una delle parti comunicata per iscritto almeno "
     "trenta giorni prima della scadenza. Al rinnovo il Manutentore può aggiornare il corrispettivo, dandone "
     "comunicazione scritta all'Utente almeno sessanta giorni prima; in tal caso l'Utente può dare disdetta "
     "senza alcun onere entro la scadenza."},
    {"Corrispettivo e pagamento",
     "Per le operazioni comprese nella quota l'Utente corrisponde il totale indicato sul fronte, nei canoni e "
     "con le modalità ivi riportati, dietro emissione di regolare fattura o ricevuta. In caso di ritardo nel "
     "pagamento oltre trenta giorni dalla scadenza, il Manutentore può sospendere gli interventi fino al "
     "saldo, dandone avviso all'Utente. I ricambi e le prestazioni non comprese sono addebitati a parte, "
     "previo preventivo accettato dall'Utente."},
    {"Obblighi dell'Utente",
     "L'Utente si impegna a: consentire al personale del Manutentore l'accesso all'impianto nei giorni e "
     "negli orari concordati; conservare e mettere a disposizione il libretto di impianto e la documentazione "
     "tecnica; segnalare tempestivamente ogni anomalia di funzionamento; non far eseguire da terzi interventi "
     "sull'impianto durante la validità del contratto, salvo i casi di urgenza, che dovrà comunicare al "
     "Manutentore."},
    {"Esclusioni",
     "Sono escluse dalla quota di contratto le operazioni indicate sul fronte come escluse e, in ogni caso: "
     "la fornitura di parti di ricambio e di materiali di consumo; le riparazioni di guasti dovuti a uso "
     "improprio, gelo, sbalzi di tensione, calcare, agenti atmosferici o interventi di terzi; le opere murarie "
     "e idrauliche; l'adeguamento dell'impianto a nuove disposizioni di legge; le pratiche amministrative "
     "non previste sul fronte."},
    {"Responsabilità del Manutentore",
     "Il Manutentore risponde della corretta esecuzione delle operazioni affidategli, eseguite a regola d'arte "
     "da personale qualificato, ed è coperto da un'assicurazione per la responsabilità civile verso terzi. Non "
     "risponde di danni derivanti da difetti di progettazione o di installazione dell'impianto, dal mancato "
     "rispetto da parte dell'Utente degli obblighi dell'art. 4, né da ritardi dovuti a cause di forza maggiore "
     "o alla mancata reperibilità dei ricambi."},
    {"Recesso",
     "Ciascuna parte può recedere dal contratto con comunicazione scritta inviata con almeno trenta giorni di "
     "preavviso. In caso di recesso dell'Utente restano dovuti i canoni maturati fino alla data di efficacia "
     "del recesso e il costo delle prestazioni già eseguite. L'Utente consumatore che abbia stipulato il "
     "contratto fuori dei locali del Manutentore può inoltre recedere senza penali entro quattordici giorni "
     "dalla stipula, nei modi previsti dal Codice del Consumo."},
    {"Trattamento dei dati personali",
     "I dati personali dell'Utente sono trattati dal Manutentore, titolare del trattamento, nel rispetto del "
     "Regolamento (UE) 2016/679 e della normativa nazionale, al solo fine di eseguire il contratto e di "
     "adempiere agli obblighi di legge, per il tempo a ciò necessario. L'Utente può in ogni momento "
     "chiederne l'accesso, la rettifica, la cancellazione o la limitazione, e proporre reclamo al Garante per "
     "la protezione dei dati personali."},
    {"Controversie",
     "Le parti si impegnano a cercare un accordo amichevole per ogni controversia relativa al presente "
     "contratto. In mancanza di accordo è competente il foro del luogo di residenza o di domicilio dell'Utente "
     "consumatore; negli altri casi è competente il foro del luogo in cui ha sede il Manutentore."},
    {"Disposizioni finali",
     "Il presente contratto, composto dal fronte e da queste condizioni generali, costituisce l'intero accordo "
     "tra le parti. Ogni modifica deve essere concordata per iscritto. Le comunicazioni tra le parti si "
     "effettuano agli indirizzi indicati sul fronte. Per quanto qui non previsto si applicano le norme del "
     "Codice Civile e le leggi vigenti in materia di manutenzione degli impianti."},
};

// Point size of the article bodies. FlowDocument also sizes the gap after each article's band from
// it: 8.5 pt gives about 2.7 mm.
constexpr double kBodySize = 8.5;

}  // namespace

// Converts each table entry from UTF-8 so accented words survive, keeping the table's order; the
// result has exactly one entry per table row.
QList<Article> generalClauses() {
    QList<Article> out;
    for (const ArticleText &a : kArticles)
        out.append({QString::fromUtf8(a.title), QString::fromUtf8(a.text)});
    return out;
}

// Builds the page top to bottom with 12 mm margins: the title, the italic note, a 1.5 mm gap, then
// one section band per article, each heading sharing its band with its text.
PreparedReport clausesDocument() {
    FlowDocument doc(QStringLiteral("Condizioni generali di contratto"), 12);
    // The title is a 12 pt bold paragraph and the note below it a 9 pt italic one, both centred in
    // bands of their own.
    doc.paragraph(RichText::bold(QStringLiteral("CONDIZIONI GENERALI DEL CONTRATTO DI MANUTENZIONE PROGRAMMATA")), 12,
                  Qt::AlignHCenter);
    doc.paragraph(RichText::italic(QStringLiteral("Le presenti clausole formano parte integrante del contratto "
                                                  "riportato sul fronte del foglio.")),
                  9, Qt::AlignHCenter);
    doc.space(1.5);
    // Taken from generalClauses rather than the raw table, so the printed text is the same list
    // that function returns.
    const QList<Article> articles = generalClauses();
    for (int i = 0; i < articles.size(); ++i) {
        // Numbering starts from one: the first heading reads "Art. 1 - Oggetto del contratto".
        const QString heading = QStringLiteral("Art. %1 - %2").arg(i + 1).arg(articles.at(i).title);
        // Worked sizes for a 9.5 pt heading: its box is about 5.0 mm tall, the rule sits at about
        // 5.6 mm, the body starts at about 9.2 mm, and FlowDocument gives the band about 12.9 mm.
        doc.section(RichText::plain(heading), 9.5, RichText::plain(articles.at(i).text), kBodySize);
    }
    // The back of the contract's sheet, whose front says "Pagina 1 di 2".
    ReportTemplate &r = doc.report();
    // A page mark 42.8 mm wide and 4 mm high at the right edge, 4 mm above the bottom of the
    // printable area. It is added to the template with no band name, and as plain text rather than
    // a page-number object.
    r.addText(QStringLiteral("txtPagina"), QRectF(doc.width() - 42.8, r.printableArea().height() - 4, 42.8, 4),
              TextStyle(QStringLiteral("Arial"), 8).italic().centred(), RichText::plain(QStringLiteral("Pagina 2 di 2")));
    // Lays the template out once. Nothing here is filled in from page numbers, so unlike the guide
    // a single pass is enough.
    return r.prepare();
}

// PDF metadata for the clauses file: the author comes from Maker, as in the guide's, and the title
// and subject describe its use on the back of the contract.
PdfInfo clausesInfo() {
    PdfInfo info;
    info.title = QStringLiteral("Condizioni generali del contratto di manutenzione programmata");
    info.subject = QStringLiteral("Clausole da stampare a tergo del contratto");
    info.author = Maker::name;
    info.creator = QStringLiteral("Ordivo");
    return info;
}
