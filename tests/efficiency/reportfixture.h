#pragma once
// Reports built field by field for the tests of the efficiency folder.
#include "efficiency/reportrecord.h"

#include <QMap>

namespace ReportFixture {

// A record holding only the given fields.
inline Record record(const QMap<QString, QString> &fields) {
    const RecordLayout &layout = Layouts::rapporto();
    QStringList values;
    for (int i = 0; i < layout.fieldCount(); ++i)
        values << fields.value(QLatin1String(layout.field(i).name));
    return Record(layout, values);
}

// Three identical readings of a module: flue gas, air, O2, CO2, CO, efficiency.
inline void setReadings(QMap<QString, QString> &fields, int module, const QStringList &columns) {
    for (int r = 1; r <= Efficiency::readings; ++r)
        for (int q = 0; q < Efficiency::quantities; ++q)
            fields[Efficiency::readingField(module, r, Efficiency::Quantity(q))] = columns.value(q);
}

// A report that passes every save check: natural gas, standard, installed
// in 2010, 30 kW, one module measuring 88,00 %.
inline QMap<QString, QString> complete() {
    QMap<QString, QString> f{
        {"CodiceCatasto", "CIT0012345"}, {"Comune", "Torino"}, {"Provincia", "TO"},
        {"Indirizzo", "Via Roma 1"}, {"PotenzaImpianto", "30"}, {"Responsabile", "Mario Rossi"},
        {"IndirizzoResponsabile", "Via Roma 1, Torino"}, {"TitoloResponsabile", "Proprietario"},
        {"DichiarazioneConformita", "S"}, {"LibrettiUso", "S"}, {"LibrettoImpianto", "S"},
        {"LibrettoCompilato", "N"}, {"TrattamentoRiscaldamento", "Non richiesto"},
        {"TrattamentoSanitaria", "Assente"}, {"LocaleIdoneo", "S"}, {"EsternoIdoneo", "C"},
        {"CanaliFumo", "S"}, {"Termoregolazione", "S"}, {"ApertureLibere", "S"}, {"AssenzaPerdite", "C"},
        {"ApertureAdeguate", "S"}, {"TenutaImpianto", "S"}, {"NumeroGT", "1"},
        {"DataInstallazione", "15/03/2010"}, {"Marca", "Vaillant"}, {"Modello", "ecoTEC plus"},
        {"Matricola", "21094500"}, {"Combustibile", "Gas naturale"}, {"TipoGeneratore", "Standard"},
        {"Fluido", "Acqua"}, {"Evacuazione", "Forzata"}, {"PotenzaFocolare", "32,5"}, {"PotenzaUtile", "30"},
        {"Riscaldamento", "S"}, {"AcquaCalda", "S"}, {"DispositiviComando", "S"},
        {"DispositiviSicurezza", "S"}, {"ValvolaSicurezza", "S"}, {"Scambiatore", "S"}, {"Riflusso", "N"},
        {"RisultatiConformi", "S"}, {"Tiraggio", "3,5"}, {"M1NOx", "45"}, {"M1Portata", "3,2"},
        {"M1UnitaPortata", "m3/h"}, {"PuoFunzionare", "S"}, {"DataControllo", "10/11/2026"},
        {"OraArrivo", "09:00"}, {"OraPartenza", "10:15"}, {"NomeTecnico", "Luca"},
        {"CognomeTecnico", "Bianchi"}};
    setReadings(f, 1, {"120", "20", "4,5", "9,1", "35", "88,00"});
    return f;
}

// Appends to the archive a complete report of one installation checked on
// `date`; gives its position.
inline qint64 appendCheck(const char *matricola, const char *indirizzo, const char *fuel, const char *power,
                          const char *date, const char *who = "Rossi Mario") {
    auto f = complete();
    f["Matricola"] = matricola;
    f["Indirizzo"] = indirizzo;
    f["Combustibile"] = fuel;
    f["PotenzaUtile"] = power;
    f["DataControllo"] = date;
    f["Responsabile"] = who;
    return Efficiency::archive().append(record(f).values());
}

}
