/*
 * Declares the field tables of the contract, client and work-sheet records, each built once as a
 * static RecordLayout and handed out by reference. An entry's place in the list is its place in
 * every record on disk, so order and widths must stay as they are for existing archives to read
 * back.
 */
#include "layouts.h"

namespace Layouts {

const RecordLayout &contratto() {
    // Each field takes its width plus a length byte: NumContratto covers bytes 0 to 30, Data
    // starts at 31, Luogo at 42 and Ditta at 93.
    static const RecordLayout layout("TSchedaContratto", {
        {"NumContratto", 30}, {"Data", 10}, {"Luogo", 50}, {"Ditta", 50},
        {"PartitaIva", 11}, {"CodFisc", 16}, {"Sede", 50}, {"ProvRes", 2},
        {"CapRes", 5}, {"Via", 120}, {"TelUff", 30}, {"TelCel", 30},
        {"Fax", 30}, {"Cliente", 50}, {"ComuneCli", 50}, {"ProvCli", 2},
        {"CapCli", 5}, {"PartitaIvaCli", 11}, {"CodFiscCli", 16}, {"ViaCli", 120},
        {"TelCli", 30}, {"QualitaCli", 30}, {"TipoImpianto", 50}, {"Marca", 50},
        {"Matricola", 50}, {"Alimentazione", 50}, {"AnnoCostruz", 30}, {"Caratteristiche", 250},
        {"Ubicazione", 120}, {"Durata", 30}, {"Totale", 15}, {"Periodicita", 30},
        {"ImpCanone", 15}, {"Pagamento", 50}, {"OpInc01", 120}, {"OpInc02", 120},
        {"OpInc03", 120}, {"OpInc04", 120}, {"OpEsc01", 120}, {"OpEsc02", 120},
        {"OpEsc03", 120}, {"OpEsc04", 120}, {"File01", 250}, {"File02", 250},
        {"File03", 250}, {"Desc01", 250}, {"Desc02", 250}, {"Desc03", 250}});
    return layout;
}

const RecordLayout &cliente() {
    // PartitaIva and CodFisc are 11 and 16 wide, the lengths the checks accept, and Iban is 27;
    // encoding trims only the outer blanks and then cuts to the width, so an IBAN kept with inner
    // spaces loses its tail.
    static const RecordLayout layout("TSchedaCliente", {
        {"Cliente", 50}, {"DataNasc", 30}, {"ComuneNasc", 50}, {"ProvNasc", 2},
        {"Sesso", 1}, {"Recapito", 50}, {"IndirizzoRes", 50}, {"ProvRes", 2},
        {"ComuneRes", 50}, {"CapRes", 5}, {"Estremi", 250}, {"TelCasa", 30},
        {"TelUff", 30}, {"TelCel", 30}, {"Fax", 30}, {"Email", 50},
        {"CodFisc", 16}, {"Carta", 30}, {"ScadeCarta", 30}, {"PartitaIva", 11},
        {"Iban", 27}, {"TipoImpianto", 50}, {"Marca", 50}, {"Matricola", 50},
        {"Alimentazione", 50}, {"AnnoCostruz", 30}, {"Caratteristiche", 250}, {"Ubicazione", 120},
        {"Questioni", 250}, {"DataScade", 10}, {"Preavviso", 3}, {"Note", 250},
        {"Ricontatta", 2}, {"File01", 250}, {"File02", 250}, {"File03", 250},
        {"Desc01", 250}, {"Desc02", 250}, {"Desc03", 250}});
    return layout;
}

const RecordLayout &lavoro() {
    // Garanzia and Riconsegnato are 2 wide, room for the flag texts "Sì" and "No" at one byte per
    // character in the 8-bit code page.
    static const RecordLayout layout("TSchedaLavoro", {
        {"NumScheda", 30}, {"Data", 20}, {"Pagamento", 50}, {"TipoImpianto", 50},
        {"Marca", 50}, {"Matricola", 50}, {"Alimentazione", 50}, {"AnnoCostruz", 30},
        {"Caratteristiche", 250}, {"Ubicazione", 120}, {"Cliente", 50}, {"CodFiscCli", 16},
        {"TelCli", 30}, {"IndirizzoCli", 250}, {"DataAccetta", 20}, {"OraAccetta", 5},
        {"Luogo", 50}, {"Tecnico", 50}, {"Anomalie", 250}, {"Controlli", 250},
        {"Lavori", 250}, {"Ricambi", 250}, {"Raccomandazioni", 250}, {"Stato", 50},
        {"Annotazioni", 250}, {"Fattura", 50}, {"TotFattura", 10}, {"DataRiconsegna", 20},
        {"OraRiconsegna", 5}, {"Garanzia", 2}, {"Riconsegnato", 2}, {"File01", 250},
        {"File02", 250}, {"File03", 250}, {"Desc01", 250}, {"Desc02", 250},
        {"Desc03", 250}});
    return layout;
}

}
