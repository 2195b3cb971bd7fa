/*
 * Checks a record and the firm's data against what the file for the cadastre of heating
 * installations accepts, and writes that file as XML. missing walks the record in a fixed order
 * and returns only the first problem, as a SaveProblem carrying the field name and an Italian
 * message. write builds the whole document in memory with QXmlStreamWriter, one rowFumi per module
 * from allModuleFigures, and checks nothing itself. save ties them: missing, then write, then
 * WholeFile::write into the folder under fileName.
 */
#include "cadastrefile.h"

#include "decimals.h"
#include "legalrules.h"
#include "modulefigures.h"
#include "platform/dates.h"
#include "platform/text.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace Efficiency::Cadastre {

namespace {
// Default namespace of every element written; xsi is declared only for the nil attribute of empty
// numbers.
const QString ns = QStringLiteral("http://www.csi.it/sigit/sigitwebn/xml/importmassivo/allegato2/data");
const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The answers of sections B and D, the check-list of E.
const char *const documents[] = {"DichiarazioneConformita", "LibrettiUso", "LibrettoImpianto", "LibrettoCompilato"};
// Each tag array runs parallel to the field array above it: tag i is written from field i. The
// lengths 4, 8 and 6 are repeated as literals in missing and write, so they must stay in step with
// these arrays.
const char *const documentTags[] = {"A_B_flagDichiarazConf", "A_B_flagManutGen", "A_B_flagLibrettoImp",
                                    "A_B_flagLibrettoComp"};
const char *const installation[] = {"LocaleIdoneo", "CanaliFumo", "EsternoIdoneo", "Termoregolazione",
                                    "ApertureLibere", "AssenzaPerdite", "ApertureAdeguate", "TenutaImpianto"};
const char *const installationTags[] = {"A_D_flagInterno", "A_D_flagCanaleFumo", "A_D_flagEsterno",
                                        "A_D_flagSistRegolaz", "A_D_flagAperture", "A_D_flagPerdite",
                                        "A_D_flagDimensioni", "A_D_flagTenuta"};
const char *const generatorChecks[] = {"DispositiviComando", "DispositiviSicurezza", "ValvolaSicurezza",
                                       "Scambiatore", "Riflusso", "RisultatiConformi"};
const char *const generatorCheckTags[] = {"A_E_flagDispComando", "A_E_flagDispSicu", "A_E_flagValvSicu",
                                          "A_E_flagScambiatore", "A_E_flagRiflusso", "A_E_flagRisultati"};

// What the schema's decimals hold: `digits` in all, two after the point.
bool fits(qint64 units, int digits) {
    // Works in cents: with 8 digits the limit is 10^8 cents, so 999999.99 fits and 1000000.00 does
    // not; the sign is ignored.
    const qint64 c = Decimals::toCents(units);
    qint64 limit = 1;
    for (int i = 0; i < digits; ++i)
        limit *= 10;
    return (c < 0 ? -c : c) < limit;
}

// Units are turned into cents and then written with a point and two decimals.
QString decimal(qint64 units) { return Decimals::centsWithPoint(Decimals::toCents(units)); }

// Card dates go through Dates::parse and out as yyyy-MM-dd.
QString isoDate(const QString &text) { return Dates::parse(text).toString(QStringLiteral("yyyy-MM-dd")); }

// An empty generator number counts as 1; missing lets through only empty or one to three digits.
int gtNumber(const Record &record) {
    const QString text = record["NumeroGT"];
    return text.isEmpty() ? 1 : text.toInt();
}

// "m3/h" or "Kg/h" as the schema spells them.
QString flowUnit(const QString &text) {
    // Case, spaces and the superscript three are evened out first: "M³ / h" becomes "m3/h", and
    // "KG/H" becomes "kg/h" and is written "Kg/h"; anything else gives empty, which missing
    // reports.
    const QString t = Text::trimmed(text).toLower().remove(u' ').replace(u'\u00B3', u'3');
    if (t == QLatin1String("m3/h"))
        return QStringLiteral("m3/h");
    if (t == QLatin1String("kg/h"))
        return QStringLiteral("Kg/h");
    return {};
}

QString evacuation(const QString &text) {
    // Trimmed and case-insensitive: " Forzata " gives F; anything else gives empty, which missing
    // reports.
    const QString t = Text::trimmed(text).toLower();
    if (t == QLatin1String("forzata"))
        return QStringLiteral("F");
    if (t == QLatin1String("naturale"))
        return QStringLiteral("N");
    return {};
}

// Characters XML 1.0 cannot carry are dropped; QXmlStreamWriter escapes the rest.
QString xmlText(const QString &text) {
    // Control characters other than tab, LF and CR are dropped, as are U+FFFE and U+FFFF; each
    // half of a surrogate pair is at least 0x20 and is neither of those two, so characters outside
    // the BMP pass whole.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
            if (c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
                out += c;
    return out;
}

SaveProblem lacks(const QString &field, const QString &what) {
    // Every "necessary" message shares this sentence, finished by `what`, with the field name
    // carried alongside.
    return {field, QStringLiteral("Attenzione: per scrivere il file per il catasto degli impianti termici "
                                  "\u00E8 necessario indicare %1.")
                       .arg(what)};
}

std::optional<SaveProblem> answersMissing(const Record &record, const char *const *fields, int count,
                                          bool notApplicableAllowed, const QString &section) {
    // Returns at the first field that fails, naming that field rather than the section.
    for (int i = 0; i < count; ++i) {
        const QString a = record[fields[i]];
        // A blank answer never passes; not-applicable passes only where allowed, which missing
        // grants to sections D and E but not to B.
        if (a == Answer::yes || a == Answer::no || (notApplicableAllowed && a == Answer::notApplicable))
            continue;
        return lacks(QLatin1String(fields[i]), QStringLiteral("ogni risposta della sezione %1").arg(section));
    }
    return std::nullopt;
}

std::optional<SaveProblem> decimalMissing(const Record &record, const QString &field, int digits,
                                          const QString &what) {
    // Unreadable, empty and too long for `digits` all give the same message.
    const auto v = Decimals::read(value(record, field));
    if (!v || !fits(*v, digits))
        return lacks(field, what);
    return std::nullopt;
}
}

QString fileName(const Record &record) {
    // Every character outside ASCII letters, digits, "_" and "-" becomes "_": a code "AB 12/3"
    // gives "AllegatoII_AB_12_3_" followed by the control date as yyyyMMdd.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    QString code = record["CodiceCatasto"];
    code.replace(unsafe, QStringLiteral("_"));
    return QStringLiteral("AllegatoII_%1_%2.xml")
        .arg(code, Dates::parse(record["DataControllo"]).toString(QStringLiteral("yyyyMMdd")));
}

std::optional<SaveProblem> missing(const Record &record, const Firm &firm) {
    // The answer of firstSaveProblem comes before any of the cadastre's own checks.
    if (auto p = firstSaveProblem(record))
        return p;
    // The firm's REA office, REA number and fiscal code are tested trimmed, as write trims them
    // before writing.
    if (Text::trimmed(firm.reaOffice).isEmpty())
        return lacks(QStringLiteral("ReaUfficio"), QStringLiteral("l'ufficio REA della ditta nei dati della ditta"));
    if (Text::trimmed(firm.reaNumber).isEmpty())
        return lacks(QStringLiteral("ReaNumero"), QStringLiteral("il numero REA della ditta nei dati della ditta"));
    if (Text::trimmed(firm.fiscalCode).isEmpty())
        return lacks(QStringLiteral("CodFisc"), QStringLiteral("il codice fiscale della ditta nei dati della ditta"));
    if (record["CodiceCatasto"].isEmpty())
        return lacks(QStringLiteral("CodiceCatasto"), QStringLiteral("il codice catasto dell'impianto"));
    if (auto p = decimalMissing(record, QStringLiteral("PotenzaImpianto"), 8,
                                QStringLiteral("la potenza termica nominale totale dell'impianto in kW")))
        return p;
    if (auto p = answersMissing(record, documents, 4, false, QStringLiteral("B (S\u00EC o No)")))
        return p;
    if (auto p = answersMissing(record, installation, 8, true, QStringLiteral("D")))
        return p;
    // Empty is allowed here and written as 1 by gtNumber; "1234" or "2a" is refused.
    const QString gt = record["NumeroGT"];
    if (!gt.isEmpty() && !QRegularExpression(QStringLiteral("^\\d{1,3}$")).match(gt).hasMatch())
        return lacks(QStringLiteral("NumeroGT"), QStringLiteral("il numero del generatore in cifre"));
    if (evacuation(record["Evacuazione"]).isEmpty())
        return lacks(QStringLiteral("Evacuazione"), QStringLiteral("l'evacuazione dei fumi, naturale o forzata"));
    if (auto p = decimalMissing(record, QStringLiteral("PotenzaFocolare"), 8,
                                QStringLiteral("la potenza termica nominale massima al focolare in kW")))
        return p;
    if (auto p = answersMissing(record, generatorChecks, 6, true, QStringLiteral("E")))
        return p;
    // Tiraggio is optional: left empty it is written as nil; only a filled one must fit 7 digits.
    if (!record["Tiraggio"].isEmpty())
        if (auto p = decimalMissing(record, QStringLiteral("Tiraggio"), 7, QStringLiteral("il tiraggio in Pa")))
            return p;
    // Checked before the modules, whose legal minimum efficiency write emits in each rowFumi.
    if (!minimumEfficiency(record))
        return lacks(QStringLiteral("PotenzaUtile"), QStringLiteral("i dati che danno il rendimento minimo di legge"));
    // The same list of modules that write turns into rowFumi elements.
    for (const ModuleFigures &f : allModuleFigures(record)) {
        const QString module = QStringLiteral(" del modulo %1").arg(f.module);
        // The corrected CO is held in cents, as its use with centsWithPoint in write shows;
        // scaling by unit/100 gives the units that fits expects, so the limit is 9,999,999.99 ppm.
        if (!fits(*f.correctedCO * (Decimals::unit / 100), 9))
            return SaveProblem{readingField(f.module, 1, O2),
                               QStringLiteral("Attenzione: il CO corretto%1 (%2 ppm) non entra nel file per il "
                                              "catasto: verificare le letture di O\u2082 e CO.")
                                   .arg(module, Decimals::cents(*f.correctedCO))};
        // NOx and the flow unit are required for each module, while flow and the three Bacharach
        // indices are checked only when filled; empty ones become nil in write.
        if (auto p = decimalMissing(record, moduleField(f.module, "NOx"), 9, QStringLiteral("gli NOx") + module))
            return p;
        if (flowUnit(value(record, moduleField(f.module, "UnitaPortata"))).isEmpty())
            return lacks(moduleField(f.module, "UnitaPortata"),
                         QStringLiteral("l'unit\u00E0 della portata di combustibile (m3/h o kg/h)") + module);
        if (!value(record, moduleField(f.module, "Portata")).isEmpty())
            if (auto p = decimalMissing(record, moduleField(f.module, "Portata"), 6,
                                        QStringLiteral("la portata di combustibile") + module))
                return p;
        for (int i = 1; i <= 3; ++i) {
            // The field names Bacharach1 to Bacharach3 are built for each module through
            // moduleField.
            const QString field = moduleField(f.module, QStringLiteral("Bacharach%1").arg(i).toLatin1().constData());
            if (!value(record, field).isEmpty())
                if (auto p = decimalMissing(record, field, 6, QStringLiteral("l'indice di Bacharach") + module))
                    return p;
        }
    }
    // Notes longer than noteLength are refused rather than cut; the length measured is that of
    // note(), the text write emits.
    for (const char *base : {"Osservazioni", "Raccomandazioni", "Prescrizioni"})
        if (note(record, base).size() > noteLength)
            return SaveProblem{QLatin1String(base), QStringLiteral("Attenzione: il file per il catasto accetta al "
                                                                   "massimo %1 caratteri per ciascuna nota.")
                                                        .arg(noteLength)};
    // Must be exactly yes or no; write turns only yes into true.
    if (record["PuoFunzionare"] != Answer::yes && record["PuoFunzionare"] != Answer::no)
        return lacks(QStringLiteral("PuoFunzionare"), QStringLiteral("se l'impianto pu\u00F2 funzionare"));
    if (record["NomeTecnico"].isEmpty())
        return lacks(QStringLiteral("NomeTecnico"), QStringLiteral("il nome del tecnico"));
    if (record["CognomeTecnico"].isEmpty())
        return lacks(QStringLiteral("CognomeTecnico"), QStringLiteral("il cognome del tecnico"));
    return std::nullopt;
}

// Builds the document in memory without checks of its own; callers go through missing first, as
// save does.
QByteArray write(const Record &record, const Firm &firm) {
    QByteArray bytes;
    QXmlStreamWriter x(&bytes);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeDefaultNamespace(ns);
    x.writeNamespace(xsi, QStringLiteral("xsi"));
    // Every text passes through xmlText, so the writer never receives a character XML 1.0 forbids.
    const auto text = [&](const char *tag, const QString &v) { x.writeTextElement(ns, QLatin1String(tag), xmlText(v)); };
    const auto field = [&](const char *tag, const char *name) { text(tag, record[name]); };
    const auto flag = [&](const char *tag, bool on) {
        text(tag, on ? QStringLiteral("true") : QStringLiteral("false"));
    };
    // Yes gives 1, no gives 0 and anything else gives 2, so not-applicable and blank both come out
    // as 2.
    const auto answer = [&](const char *tag, const char *name) {
        const QString a = record[name];
        text(tag, a == Answer::yes ? QStringLiteral("1") : a == Answer::no ? QStringLiteral("0") : QStringLiteral("2"));
    };
    // A readable decimal is written with two places; otherwise the element is still written but
    // marked xsi:nil="true".
    const auto number = [&](const char *tag, const QString &fieldName) {
        const auto v = Decimals::read(value(record, fieldName));
        if (v) {
            text(tag, decimal(*v));
        } else {
            x.writeStartElement(ns, QLatin1String(tag));
            x.writeAttribute(xsi, QStringLiteral("nil"), QStringLiteral("true"));
            x.writeEndElement();
        }
    };
    const auto start = [&](const char *tag) { x.writeStartElement(ns, QLatin1String(tag)); };

    start("MODII");
    start("Richiesta");
    start("datiManutentore");
    text("siglaREA", Text::trimmed(firm.reaOffice));
    text("numeroREA", Text::trimmed(firm.reaNumber));
    text("codiceFiscale", Text::trimmed(firm.fiscalCode));
    x.writeEndElement();

    start("datiIntestazione");
    // An empty codiceBollino is left out entirely, unlike numbers, which stay as nil.
    if (!record["CodiceBollino"].isEmpty())
        field("codiceBollino", "CodiceBollino");
    field("codiceCatasto", "CodiceCatasto");
    // The control date serves both A_F_dataControllo and, below, A_F_dataIntervento.
    text("A_F_dataControllo", isoDate(record["DataControllo"]));
    x.writeEndElement();

    start("datiAllegato");
    start("datiIdentificativi");
    number("A_A_potenzaTermicaNomTotMax", QStringLiteral("PotenzaImpianto"));
    x.writeEndElement();
    start("documentazioneTecnica");
    // In section B only yes becomes true; no and anything else become false.
    for (int i = 0; i < 4; ++i)
        flag(documentTags[i], record[documents[i]] == Answer::yes);
    x.writeEndElement();
    start("trattamentoAcqua");
    // "Non richiesto" in any case marks the water treatment as not required.
    const auto notRequired = [&](const char *name) {
        return record[name].compare(QStringLiteral("Non richiesto"), Qt::CaseInsensitive) == 0;
    };
    flag("A_C_flagTrattH2ONR", notRequired("TrattamentoRiscaldamento"));
    flag("A_C_flagTrattAcsNR", notRequired("TrattamentoSanitaria"));
    x.writeEndElement();
    start("controlloImpianto");
    for (int i = 0; i < 8; ++i)
        answer(installationTags[i], installation[i]);
    x.writeEndElement();
    start("checkList");
    flag("A_F_flagValvole", record["Valvole"] == Answer::yes);
    flag("A_F_flagIsolamento", record["Isolamento"] == Answer::yes);
    flag("A_F_flagSistTrattACS", record["TrattamentoAcqua"] == Answer::yes);
    flag("A_F_flagSistRegolaz", record["RegolazioneMultilivello"] == Answer::yes);
    text("A_F_osservazioni", note(record, "Osservazioni"));
    text("A_F_raccomandazioni", note(record, "Raccomandazioni"));
    text("A_F_prescrizioni", note(record, "Prescrizioni"));
    x.writeEndElement();
    start("datiTecnico");
    flag("A_F_flagFunzImp", record["PuoFunzionare"] == Answer::yes);
    text("A_F_dataIntervento", isoDate(record["DataControllo"]));
    field("A_F_orarioArrivo", "OraArrivo");
    field("A_F_orarioPartenza", "OraPartenza");
    field("A_F_nomeTecnico", "NomeTecnico");
    field("A_F_cognomeTecnico", "CognomeTecnico");
    text("A_F_firmaTecnico", QString()); // signed on paper
    text("A_F_firmaResp", QString());
    x.writeEndElement();

    start("allegatoII");
    start("rowAllegatoII");
    // Written as 1 when the generator number is empty.
    text("A_E_numGT", QString::number(gtNumber(record)));
    start("tabFumi");
    // One rowFumi per module, in allModuleFigures order; the means are already in cents and go out
    // through centsWithPoint directly, not through decimal.
    for (const ModuleFigures &f : allModuleFigures(record)) {
        const auto cents = [&](const char *tag, qint64 c) { text(tag, Decimals::centsWithPoint(c)); };
        start("rowFumi");
        cents("A_E_tempFumi", f.mean[TempFumi]);
        cents("A_E_tempAria", f.mean[TempAria]);
        cents("A_E_O2", f.mean[O2]);
        cents("A_E_CO2", f.mean[CO2]);
        for (int i = 1; i <= 3; ++i)
            number(QStringLiteral("A_E_bacharach%1").arg(i).toLatin1().constData(),
                   moduleField(f.module, QStringLiteral("Bacharach%1").arg(i).toLatin1().constData()));
        cents("A_E_COcorretto", *f.correctedCO);
        cents("A_E_rendimCombu", f.mean[Rendimento]);
        cents("A_E_rendimentoLegge", *f.minimum);
        number("A_E_nox", moduleField(f.module, "NOx"));
        text("A_E_moduloTermico", QString::number(f.module));
        // Gives exactly "m3/h" or "Kg/h" for the units missing accepted.
        text("A_E_portataCombu", flowUnit(value(record, moduleField(f.module, "UnitaPortata"))));
        number("A_E_valorePortata", moduleField(f.module, "Portata"));
        cents("A_E_COfumiSecchi", f.mean[CO]);
        flag("A_E_minimo", *f.efficiencyMet);
        x.writeEndElement();
    }
    x.writeEndElement(); // tabFumi
    start("controlloVerificaEnergetica");
    number("A_E_potenzaFocolare", QStringLiteral("PotenzaFocolare"));
    flag("A_E_flagClimatizInv", record["Riscaldamento"] == Answer::yes);
    flag("A_E_flagProduzACS", record["AcquaCalda"] == Answer::yes);
    for (int i = 0; i < 6; ++i)
        answer(generatorCheckTags[i], generatorChecks[i]);
    field("A_E_altroRifNormativo", "AltraNorma");
    // F or N, from the same mapping missing checked.
    text("A_E_flagEvacFumi", evacuation(record["Evacuazione"]));
    number("A_E_depressCanaleFumo", QStringLiteral("Tiraggio"));
    x.writeEndElement();
    x.writeEndDocument(); // closes rowAllegatoII and every element above it
    return bytes;
}

Outcome save(const QString &folder, const Record &record, const Firm &firm) {
    // Nothing is written when missing finds a problem; Outcome then carries an empty path and the
    // problem's message.
    if (const auto problem = missing(record, firm))
        return {QString(), problem->message};
    const QString path = QDir(folder).filePath(fileName(record));
    QString reason;
    // WholeFile::write fills reason on failure, which follows the path in the message; on success
    // the path is returned with an empty message.
    if (!WholeFile::write(path, write(record, firm), &reason))
        return {QString(), QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, reason)};
    return {path, QString()};
}

}
