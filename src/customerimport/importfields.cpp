/*
 * Holds the table of customer fields that a spreadsheet column can go to, finds a field by its
 * record name, folds headers and guesses a field from one, and builds a ColumnMapping from a row
 * of headers. A field's position in all() is its number everywhere else: ColumnMapping::targets
 * stores it, with -1 for a column that is not imported. The guess folds the header once and
 * compares it with each field's header list in table order, and the first match wins. Because the
 * stored headers are compared as they stand, each must already be written folded, or it can never
 * match.
 */
#include "importfields.h"

namespace ImportFields {

using K = ImportField::Kind;

// Built once on the first call and returned by reference, so every caller sees the same numbering.
// Cliente must stay first: RowConversion::convert treats field 0's value as the customer's name
// when it decides whether to skip a row. If one folded header were listed under two fields, guess
// would always pick the earlier field.
const std::vector<ImportField> &all() {
    static const std::vector<ImportField> fields = {
        {"Cliente", "Cognome e nome o ragione sociale", K::Text,
         {"cliente", "cognome e nome", "nome e cognome", "cognome nome", "nome cognome", "ragione sociale", "nome",
          "cognome", "nominativo", "denominazione", "intestatario", "cognome e nome cliente",
          "cognome e nome o ragione sociale"}},
        {"DataNasc", "Data di nascita", K::BirthDate, {"data di nascita", "data nascita", "nato il", "nascita"}},
        {"ComuneNasc", "Comune di nascita", K::Text,
         {"comune di nascita", "comune nascita", "luogo di nascita", "luogo nascita", "nato a"}},
        {"ProvNasc", "Provincia di nascita", K::Upper,
         {"provincia di nascita", "prov di nascita", "prov nascita", "provincia nascita"}},
        {"Sesso", "Sesso", K::Upper, {"sesso", "genere"}},
        {"Recapito", "Recapito preferenziale", K::Text, {"recapito", "recapito preferenziale"}},
        {"IndirizzoRes", "Indirizzo di residenza", K::Text,
         {"indirizzo", "via", "via piazza", "via piazza e numero civico", "via e numero civico",
          "indirizzo e numero civico", "indirizzo di residenza", "indirizzo residenza", "residente in",
          "residente in via piazza e numero civico", "residenza", "strada"}},
        {"ProvRes", "Provincia di residenza", K::Upper,
         {"provincia", "prov", "pr", "sigla provincia", "provincia di residenza", "prov residenza"}},
        {"ComuneRes", "Comune di residenza", K::Text,
         {"comune", "citta", "localita", "paese", "comune di residenza", "comune residenza"}},
        {"CapRes", "CAP", K::Upper, {"cap", "c a p", "codice postale", "cap residenza"}},
        {"Estremi", "Modalit\u00E0 di pagamento", K::Text,
         {"modalita di pagamento", "modalita pagamento", "pagamento", "estremi di pagamento"}},
        {"TelCasa", "Tel. casa", K::Text,
         {"telefono", "tel", "telefono casa", "tel casa", "telefono fisso", "tel abitazione", "recapito telefonico"}},
        {"TelUff", "Tel. ufficio", K::Text, {"telefono ufficio", "tel ufficio", "tel uff"}},
        {"TelCel", "Tel. cellulare", K::Text,
         {"cellulare", "cell", "telefono cellulare", "tel cellulare", "tel cell", "mobile"}},
        {"Fax", "Fax", K::Text, {"fax"}},
        {"Email", "E-mail", K::Email,
         {"email", "e mail", "mail", "posta elettronica", "indirizzo email", "indirizzo e mail", "pec"}},
        {"CodFisc", "Codice fiscale", K::FiscalCode,
         {"codice fiscale", "cf", "c f", "cod fisc", "cod fiscale", "codfisc", "codice fiscale cliente"}},
        {"Carta", "Carta di credito n.", K::Text,
         {"carta di credito", "carta di credito n", "numero carta", "carta", "n carta"}},
        {"ScadeCarta", "Scadenza carta", K::Text,
         {"scadenza carta", "scadenza carta di credito", "scad carta"}},
        {"PartitaIva", "Partita IVA", K::VatNumber,
         {"partita iva", "p iva", "piva", "partitaiva", "part iva", "p i"}},
        {"Iban", "IBAN", K::Iban, {"iban", "codice iban", "coordinate bancarie"}},
        {"TipoImpianto", "Tipo impianto", K::Text, {"tipo impianto", "impianto", "tipo", "tipologia impianto"}},
        {"Marca", "Marca e modello", K::Text,
         {"marca", "modello", "marca e modello", "marca modello", "modello impianto", "marca impianto"}},
        {"AnnoCostruz", "Anno costruzione", K::Text,
         {"anno costruzione", "anno di costruzione", "anno", "anno installazione", "anno di installazione"}},
        {"Matricola", "Matricola n.", K::Text,
         {"matricola", "matricola n", "n matricola", "numero di serie", "numero serie", "n serie", "seriale"}},
        {"Alimentazione", "Alimentazione", K::Text, {"alimentazione", "combustibile"}},
        {"Ubicazione", "Ubicazione", K::Text, {"ubicazione", "ubicazione impianto", "locale"}},
        {"Caratteristiche", "Caratteristiche tecniche", K::Text,
         {"caratteristiche", "caratteristiche tecniche", "potenza"}},
        {"Questioni", "Questioni in sospeso", K::Text, {"questioni in sospeso", "questioni", "in sospeso"}},
        {"DataScade", "Data scadenza", K::DueDate,
         {"data scadenza", "scadenza", "scadenza manutenzione", "data scadenza manutenzione",
          "prossima manutenzione", "data prossima manutenzione"}},
        {"Preavviso", "Giorni di preavviso", K::Days, {"preavviso", "giorni di preavviso", "giorni preavviso"}},
        {"Note", "Note", K::Text, {"note", "annotazioni", "osservazioni"}},
        {"Ricontatta", "Da ricontattare", K::Flag, {"da ricontattare", "ricontattare", "ricontatta"}},
    };
    return fields;
}

// Linear search on the exact, case-sensitive record name, not on the label or the headers.
int indexOf(const QString &name) {
    const auto &fields = all();
    for (size_t i = 0; i < fields.size(); ++i)
        if (name == QLatin1String(fields[i].name))
            return int(i);
    return -1;
}

// NFKD splits an accented letter into its base letter and a non-spacing mark, and the mark is
// dropped without opening a gap, so "Città:" becomes "citta". A blank is written only between two
// runs of letters or digits. A leading or trailing run of other characters therefore adds nothing,
// and "P.IVA" becomes "p iva".
QString fold(const QString &header) {
    const QString plain = header.normalized(QString::NormalizationForm_KD).toLower();
    QString out;
    out.reserve(plain.size());
    bool gap = false;
    for (QChar c : plain) {
        // Skipped without setting gap, so a mark never splits a word in two.
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.isLetterOrNumber()) {
            if (gap && !out.isEmpty())
                out += u' ';
            out += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return out;
}

// A header that folds to nothing, such as one made only of blanks or punctuation, is never
// guessed.
int guess(const QString &header) {
    const QString folded = fold(header);
    if (folded.isEmpty())
        return -1;
    const auto &fields = all();
    for (size_t i = 0; i < fields.size(); ++i)
        for (const char *h : fields[i].headers)
            if (folded == QLatin1String(h))
                return int(i);
    return -1;
}

}

// One target per header, in header order, so targets has exactly as many entries as there are
// headers.
ColumnMapping ColumnMapping::guessed(const QStringList &headers) {
    ColumnMapping m;
    for (const QString &h : headers)
        m.targets.push_back(ImportFields::guess(h));
    return m;
}

// With field -1 this returns the columns left out, which MappingMemory::remember stores under its
// own key.
std::vector<int> ColumnMapping::columnsOf(int field) const {
    std::vector<int> columns;
    for (size_t c = 0; c < targets.size(); ++c)
        if (targets[c] == field)
            columns.push_back(int(c));
    return columns;
}
