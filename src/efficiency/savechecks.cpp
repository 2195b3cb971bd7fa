/*
 * Checks a report record before it is saved, in the card's order. firstSaveProblem() tests the
 * required fields one by one, then readingsProblem() on each used module and numbersProblem() on
 * the other numeric fields. It returns the first failure, with the field to focus. noteProblem()
 * reports a note that splitNote() cannot store. readingCell() maps a reading's field name to its
 * cell in the card's table. saveWarnings() gathers the problems the user may accept.
 */
#include "savechecks.h"

#include "decimals.h"
#include "legalrules.h"
#include "modulefigures.h"
#include "platform/dates.h"

#include <QRegularExpression>

namespace Efficiency {

namespace {
const QString needed = QStringLiteral("Attenzione: per salvare il rapporto \u00E8 necessario indicare %1.");

struct Range {
    // Bounds in whole units; readings are compared after both bounds are multiplied by
    // Decimals::unit.
    qint64 low, high; // whole units
    const char *what;
    const char *unit;
};

// What a flue gas analyser can read; the CO bound is also what the
// cadastre file can hold.
Range range(Quantity q) {
    switch (q) {
    case TempFumi:
        return {-40, 600, "la temperatura dei fumi", "\u00B0C"};
    case TempAria:
        return {-40, 600, "la temperatura dell'aria comburente", "\u00B0C"};
    case O2:
        return {0, 21, "l'O\u2082", "%"};
    case CO2:
        return {0, 25, "la CO\u2082", "%"};
    case CO:
        return {0, 9999, "il CO", "ppm"};
    case Rendimento:
        break;
    }
    // Rendimento breaks out of the switch to reach this range, as does any value outside the enum.
    return {0, 120, "il rendimento di combustione", "%"};
}

QString readingName(int module, int reading, Quantity q) {
    return QStringLiteral("%1 della lettura %2 del modulo %3").arg(QString::fromUtf8(range(q).what)).arg(reading).arg(module);
}

// Unused modules are skipped. Each used module needs all three readings of all six quantities:
// filled, readable and inside the analyser's range. Its corrected CO must also be computable.
std::optional<SaveProblem> readingsProblem(const Record &record) {
    bool anyComplete = false;
    for (int m = 1; m <= modules; ++m) {
        if (!moduleUsed(record, m))
            continue;
        for (int r = 1; r <= readings; ++r)
            for (int q = 0; q < quantities; ++q) {
                const QString field = readingField(m, r, Quantity(q));
                const QString text = value(record, field);
                // A blank reading is reported as an incomplete module before any number is read.
                if (text.isEmpty())
                    return SaveProblem{field, QStringLiteral("Attenzione: per salvare il rapporto \u00E8 necessario "
                                                             "completare le tre letture del modulo %1.")
                                                  .arg(m)};
                const std::optional<qint64> v = Decimals::read(text);
                const Range limits = range(Quantity(q));
                if (!v)
                    return SaveProblem{field, QStringLiteral("Attenzione: %1 (%2) non \u00E8 un numero.")
                                                  .arg(readingName(m, r, Quantity(q)), text)};
                // An O2 of "22" exceeds 21 × unit and is refused with the range "da 0 a 21 %".
                if (*v < limits.low * Decimals::unit || *v > limits.high * Decimals::unit)
                    return SaveProblem{
                        field, QStringLiteral("Attenzione: %1 (%2 %3) \u00E8 fuori da quanto un analizzatore "
                                              "pu\u00F2 misurare, da %4 a %5 %3.")
                                   .arg(readingName(m, r, Quantity(q)), text, QString::fromUtf8(limits.unit))
                                   .arg(limits.low)
                                   .arg(limits.high)};
            }
        // Reached only after all of the module's readings passed. The failure is put on the first
        // O2 reading because the message blames the mean O2.
        if (!moduleFigures(record, m)->correctedCO)
            return SaveProblem{readingField(m, 1, O2),
                               QStringLiteral("Attenzione: con l'O\u2082 medio al 21 % il modulo %1 non misura "
                                              "fumi di combustione e il CO corretto non si pu\u00F2 calcolare.")
                                   .arg(m)};
        anyComplete = true;
    }
    // A used module that fails returns early, so this is reached only when no module is in use.
    if (!anyComplete)
        return SaveProblem{readingField(1, 1, TempFumi),
                           needed.arg(QStringLiteral("le tre letture dell'analizzatore di almeno un modulo termico"))};
    return std::nullopt;
}

// Other numbers of the report: blank or readable, never turned into 0.
std::optional<SaveProblem> numbersProblem(const Record &record) {
    QStringList fields = {QStringLiteral("PotenzaImpianto"), QStringLiteral("PotenzaFocolare"),
                          QStringLiteral("Durezza"), QStringLiteral("Tiraggio")};
    for (int m = 1; m <= modules; ++m)
        for (const char *name : {"Bacharach1", "Bacharach2", "Bacharach3", "NOx", "Portata"})
            fields << moduleField(m, name);
    for (const QString &field : fields) {
        const QString text = value(record, field);
        if (!text.isEmpty() && !Decimals::read(text))
            return SaveProblem{field, QStringLiteral("Attenzione: il valore %1 non \u00E8 un numero: indicare "
                                                     "le cifre con la virgola per i decimali.")
                                          .arg(text)};
    }
    return std::nullopt;
}
}

// The checks run in the card's order, so the user fixes fields from top to bottom.
std::optional<SaveProblem> firstSaveProblem(const Record &record) {
    if (record["Comune"].isEmpty())
        return SaveProblem{QStringLiteral("Comune"), needed.arg(QStringLiteral("il comune dell'impianto"))};
    if (record["Indirizzo"].isEmpty())
        return SaveProblem{QStringLiteral("Indirizzo"), needed.arg(QStringLiteral("l'indirizzo dell'impianto"))};
    if (record["Responsabile"].isEmpty())
        return SaveProblem{QStringLiteral("Responsabile"),
                           needed.arg(QStringLiteral("il responsabile dell'impianto"))};
    if (!Dates::isDate(record["DataControllo"]))
        return SaveProblem{QStringLiteral("DataControllo"),
                           needed.arg(QStringLiteral("una data del controllo valida nel formato gg/mm/aaaa"))};
    // Either one is enough; the problem points at Marca.
    if (record["Marca"].isEmpty() && record["Matricola"].isEmpty())
        return SaveProblem{QStringLiteral("Marca"),
                           needed.arg(QStringLiteral("la marca o la matricola del generatore"))};
    if (record["Combustibile"].isEmpty())
        return SaveProblem{QStringLiteral("Combustibile"), needed.arg(QStringLiteral("il combustibile"))};
    // The type must be one that generator() recognises, not free text.
    if (!generator(record["TipoGeneratore"]))
        return SaveProblem{QStringLiteral("TipoGeneratore"),
                           needed.arg(QStringLiteral("il tipo di generatore, scelto dall'elenco"))};
    if (!Dates::isDate(record["DataInstallazione"]))
        return SaveProblem{QStringLiteral("DataInstallazione"),
                           needed.arg(QStringLiteral("una data di installazione valida nel formato gg/mm/aaaa"))};
    const std::optional<qint64> power = Decimals::read(record["PotenzaUtile"]);
    // Zero or a negative power is refused like an unreadable one.
    if (!power || *power <= 0)
        return SaveProblem{QStringLiteral("PotenzaUtile"),
                           needed.arg(QStringLiteral("la potenza termica utile nominale in kW, un numero "
                                                     "maggiore di zero"))};
    if (auto problem = readingsProblem(record))
        return problem;
    return numbersProblem(record);
}

std::optional<SaveProblem> noteProblem(const char *base, const QString &text) {
    // A text within noteLength can still fail when no clean cut fits a part; the message is the
    // same.
    if (text.size() <= noteLength && splitNote(text))
        return std::nullopt;
    return SaveProblem{QLatin1String(base),
                       QStringLiteral("Attenzione: il testo \u00E8 troppo lungo; se ne possono conservare %1 "
                                      "caratteri.")
                           .arg(noteLength)};
}

// The pattern limits the module to 1–4 and the reading to 1–3. Rebuilding each quantity's name
// confirms that the suffix is one of the six. For "M2L3O2" the row is (2−1)×3+3−1 = 5 and the
// column is 2.
std::optional<std::pair<int, int>> readingCell(const QString &field) {
    static const QRegularExpression pattern(QStringLiteral("^M([1-4])L([1-3])(\\w+)$"));
    const auto m = pattern.match(field);
    if (!m.hasMatch())
        return std::nullopt;
    for (int q = 0; q < quantities; ++q)
        if (readingField(m.captured(1).toInt(), m.captured(2).toInt(), Quantity(q)) == field)
            return std::make_pair((m.captured(1).toInt() - 1) * readings + m.captured(2).toInt() - 1, q);
    return std::nullopt;
}

QStringList saveWarnings(const Record &record) {
    QStringList warnings;
    // Appended to each warning so that each one asks the question on its own.
    const QString proceed = QStringLiteral("\n\r\n\rSalvare comunque il rapporto?");
    for (const ModuleFigures &f : allModuleFigures(record)) {
        // Only a figure that compares equal to false gives a warning.
        if (f.efficiencyMet == false)
            warnings << QStringLiteral("Attenzione: il rendimento del modulo %1 (%2 % con la tolleranza) \u00E8 "
                                       "inferiore al minimo di legge (%3 %).")
                                .arg(f.module)
                                .arg(Decimals::cents(f.compared), Decimals::cents(*f.minimum))
                            + proceed;
        if (f.coWithinLimit == false)
            warnings << QStringLiteral("Attenzione: il CO corretto del modulo %1 (%2 ppm) supera 1.000 ppm.")
                                .arg(f.module)
                                .arg(Decimals::cents(*f.correctedCO))
                            + proceed;
    }
    // Prescriptions are given, yet the report says the plant may run: a contradiction the user
    // must confirm.
    if (record["PuoFunzionare"] == Answer::yes && !note(record, "Prescrizioni").isEmpty())
        warnings << QStringLiteral("Attenzione: sono indicate delle prescrizioni, ma il rapporto dichiara che "
                                   "l'impianto pu\u00F2 funzionare.")
                        + proceed;
    return warnings;
}

}
