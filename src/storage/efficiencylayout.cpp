/*
 * Defines the field layout of the efficiency-check report record as one static table: each entry
 * names a field and its largest text, and RecordLayout turns the list into byte offsets and a
 * fixed record size. An entry's place in the list is its place in the file. Inserting, removing or
 * reordering entries shifts every later field, so records written before no longer read back.
 * Widths are byte counts after conversion to the code page, and longer texts are cut when encoded.
 */
#include "efficiencylayout.h"

namespace Layouts {

// Sì/No/N.C. answers are one character ("S", "N", "C", blank = not given),
// flags "S" or blank, decimals text with a comma. The long notes take four
// fields each, cut only between two characters that are not blanks.
const RecordLayout &rapporto() {
    // Built once on the first call, as a function-local static that lives until the program ends;
    // this matters because each Record keeps a pointer to its layout. Each field takes its width
    // plus one length byte: CodiceCatasto sits at offset 0, CodiceBollino at 31, Comune at 62,
    // Provincia at 113 and Indirizzo at 116. The four module blocks have 24 fields each: three
    // readings of six values, then three smoke indices, NOx, flow and its unit. Each of the twelve
    // note fields holds up to 255 bytes, so one note carries at most 1020 bytes over its four
    // fields.
    static const RecordLayout layout("TRapporto", {
        // A. identification
        {"CodiceCatasto", 30}, {"CodiceBollino", 30}, {"Comune", 50}, {"Provincia", 2},
        {"Indirizzo", 120}, {"PotenzaImpianto", 10}, {"Responsabile", 50}, {"IndirizzoResponsabile", 120},
        {"TitoloResponsabile", 30},
        // B. documents
        {"DichiarazioneConformita", 1}, {"LibrettiUso", 1}, {"LibrettoImpianto", 1}, {"LibrettoCompilato", 1},
        // C. water treatment
        {"Durezza", 10}, {"TrattamentoRiscaldamento", 30}, {"TrattamentoSanitaria", 30},
        // D. the installation
        {"LocaleIdoneo", 1}, {"EsternoIdoneo", 1}, {"CanaliFumo", 1}, {"Termoregolazione", 1},
        {"ApertureLibere", 1}, {"AssenzaPerdite", 1}, {"ApertureAdeguate", 1}, {"TenutaImpianto", 1},
        // E. the heat generator
        {"NumeroGT", 3}, {"DataInstallazione", 10}, {"Marca", 50}, {"Modello", 50},
        {"Matricola", 50}, {"Combustibile", 30}, {"TipoGeneratore", 30}, {"Fluido", 10},
        {"Evacuazione", 10}, {"PotenzaFocolare", 10}, {"PotenzaUtile", 10}, {"Riscaldamento", 1},
        {"AcquaCalda", 1}, {"DispositiviComando", 1}, {"DispositiviSicurezza", 1}, {"ValvolaSicurezza", 1},
        {"Scambiatore", 1}, {"Riflusso", 1}, {"RisultatiConformi", 1}, {"AltraNorma", 100},
        {"Tiraggio", 10},
        // module 1: three readings, then the smoke indices and the fuel flow
        {"M1L1TempFumi", 10}, {"M1L1TempAria", 10}, {"M1L1O2", 10}, {"M1L1CO2", 10}, {"M1L1CO", 10}, {"M1L1Rendimento", 10},
        {"M1L2TempFumi", 10}, {"M1L2TempAria", 10}, {"M1L2O2", 10}, {"M1L2CO2", 10}, {"M1L2CO", 10}, {"M1L2Rendimento", 10},
        {"M1L3TempFumi", 10}, {"M1L3TempAria", 10}, {"M1L3O2", 10}, {"M1L3CO2", 10}, {"M1L3CO", 10}, {"M1L3Rendimento", 10},
        {"M1Bacharach1", 5}, {"M1Bacharach2", 5}, {"M1Bacharach3", 5}, {"M1NOx", 10}, {"M1Portata", 10}, {"M1UnitaPortata", 5},
        // module 2
        {"M2L1TempFumi", 10}, {"M2L1TempAria", 10}, {"M2L1O2", 10}, {"M2L1CO2", 10}, {"M2L1CO", 10}, {"M2L1Rendimento", 10},
        {"M2L2TempFumi", 10}, {"M2L2TempAria", 10}, {"M2L2O2", 10}, {"M2L2CO2", 10}, {"M2L2CO", 10}, {"M2L2Rendimento", 10},
        {"M2L3TempFumi", 10}, {"M2L3TempAria", 10}, {"M2L3O2", 10}, {"M2L3CO2", 10}, {"M2L3CO", 10}, {"M2L3Rendimento", 10},
        {"M2Bacharach1", 5}, {"M2Bacharach2", 5}, {"M2Bacharach3", 5}, {"M2NOx", 10}, {"M2Portata", 10}, {"M2UnitaPortata", 5},
        // module 3
        {"M3L1TempFumi", 10}, {"M3L1TempAria", 10}, {"M3L1O2", 10}, {"M3L1CO2", 10}, {"M3L1CO", 10}, {"M3L1Rendimento", 10},
        {"M3L2TempFumi", 10}, {"M3L2TempAria", 10}, {"M3L2O2", 10}, {"M3L2CO2", 10}, {"M3L2CO", 10}, {"M3L2Rendimento", 10},
        {"M3L3TempFumi", 10}, {"M3L3TempAria", 10}, {"M3L3O2", 10}, {"M3L3CO2", 10}, {"M3L3CO", 10}, {"M3L3Rendimento", 10},
        {"M3Bacharach1", 5}, {"M3Bacharach2", 5}, {"M3Bacharach3", 5}, {"M3NOx", 10}, {"M3Portata", 10}, {"M3UnitaPortata", 5},
        // module 4
        {"M4L1TempFumi", 10}, {"M4L1TempAria", 10}, {"M4L1O2", 10}, {"M4L1CO2", 10}, {"M4L1CO", 10}, {"M4L1Rendimento", 10},
        {"M4L2TempFumi", 10}, {"M4L2TempAria", 10}, {"M4L2O2", 10}, {"M4L2CO2", 10}, {"M4L2CO", 10}, {"M4L2Rendimento", 10},
        {"M4L3TempFumi", 10}, {"M4L3TempAria", 10}, {"M4L3O2", 10}, {"M4L3CO2", 10}, {"M4L3CO", 10}, {"M4L3Rendimento", 10},
        {"M4Bacharach1", 5}, {"M4Bacharach2", 5}, {"M4Bacharach3", 5}, {"M4NOx", 10}, {"M4Portata", 10}, {"M4UnitaPortata", 5},
        // F. check-list and conclusions
        {"Valvole", 1}, {"Isolamento", 1}, {"TrattamentoAcqua", 1}, {"RegolazioneMultilivello", 1},
        {"Osservazioni1", 255}, {"Osservazioni2", 255}, {"Osservazioni3", 255}, {"Osservazioni4", 255},
        {"Raccomandazioni1", 255}, {"Raccomandazioni2", 255}, {"Raccomandazioni3", 255}, {"Raccomandazioni4", 255},
        {"Prescrizioni1", 255}, {"Prescrizioni2", 255}, {"Prescrizioni3", 255}, {"Prescrizioni4", 255},
        {"PuoFunzionare", 1}, {"ProssimaManutenzione", 10}, {"DataControllo", 10}, {"OraArrivo", 5},
        {"OraPartenza", 5}, {"NomeTecnico", 50}, {"CognomeTecnico", 50},
        // attachments, as on the other cards
        {"File01", 250}, {"File02", 250}, {"File03", 250}, {"Desc01", 250},
        {"Desc02", 250}, {"Desc03", 250}});
    // The reference stays valid for the whole run, so callers may keep it or its address.
    return layout;
}

}
