/*
 * Edits the maintenance firm's data on one screen. buildLayout draws four sections and places the
 * fields listed in kPlaces. The constructor attaches key filters, case transforms and the Enter
 * order by field name. showEvent fills the fields from FirmData on every showing, and
 * btnSalvaClick runs the checks in the anonymous namespace before writing the values back. Each of
 * those checks lets an empty value pass. Loading and saving both walk FirmData::keys, so a field
 * and its stored value always pair up by the same control name.
 */
#include "frmdatiditta.h"

#include "checks.h"
#include "taxregimes.h"

#include "forms/cardlayout.h"
#include "forms/fieldchecks.h"
#include "forms/formconventions.h"
#include "forms/recordbinding.h"
#include "gui/controls.h"
#include "gui/messages.h"
#include "gui/style.h"
#include "platform/text.h"
#include "storage/firmdata.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using CardLayout::FieldKind;

// Four sections; y is a field's top, its caption stands above it.
const CardLayout::SizedField kPlaces[] = {
    {{"txtDenominazione", "Denominazione o ragione sociale:", 40, 96, 560}, 60},
    {{"txtPartitaIva", "Partita IVA:", 40, 148, 200}, 11},
    {{"txtCodFisc", "Codice fiscale:", 260, 148, 240}, 16},
    {{"txtIndirizzo", "Indirizzo (via / piazza e numero civico):", 40, 238, 560}, 60},
    {{"txtCap", "CAP:", 40, 290, 90}, 5},
    {{"txtComune", "Comune:", 150, 290, 270}, 40},
    {{"txtProvincia", "Prov.", 440, 290, 80, FieldKind::List, Style::provinces}, 2},
    {{"txtNazione", "Nazione:", 540, 290, 60}, 2},
    {{"txtReaUfficio", "Ufficio (provincia):", 40, 386, 150, FieldKind::List, Style::provinces}, 2},
    {{"txtReaNumero", "Numero:", 210, 386, 200}, 20},
    {{"txtRegime", "Regime fiscale:", 40, 482, 560, FieldKind::List, TaxRegimes::items}, 100},
    {{"txtIban", "IBAN del conto per i bonifici:", 40, 534, 300}, 42},
    {{"txtPec", "Posta elettronica certificata (PEC):", 360, 534, 240}, 100},
};

// The thirteen fields in screen order. They serve both as the highlighted set and, followed by
// btnSalva, as the Enter chain, so a field left out of this list is left out of both.
#define FIRM_CHAIN                                                                                                   \
    "txtDenominazione", "txtPartitaIva", "txtCodFisc", "txtIndirizzo", "txtCap", "txtComune", "txtProvincia",        \
        "txtNazione", "txtReaUfficio", "txtReaNumero", "txtRegime", "txtIban", "txtPec"

// A firm's fiscal code is either a person's code or its 11-digit VAT number.
bool wrongFiscalCode(const QString &code) {
    // The code is upper-cased before the fiscal code check, so a right code typed in lower case
    // passes. A failing code falls through to the VAT test.
    if (code.isEmpty() || Checks::codiceFiscaleValido(Text::asciiUpper(code)))
        return false;
    // Only an 11-character code still has a chance, as a valid partita IVA. A 12-digit string, for
    // example, is wrong.
    return !(code.size() == 11 && Checks::partitaIvaValida(code));
}

bool wrongVatNumber(const QString &number) { return !number.isEmpty() && !Checks::partitaIvaValida(number); }

// The save check compacts the IBAN first, so a field holding only spaces becomes empty and passes.
bool wrongIban(const QString &iban) { return !iban.isEmpty() && !Checks::ibanValido(iban); }

// The two capital letters of ISO 3166; blank stands for Italy.
bool wrongNation(const QString &code) {
    // The pattern is static, so it is built once. Lower-case letters fail here; the field gets the
    // TrimUpper transform in the constructor.
    static const QRegularExpression twoLetters(QStringLiteral("^[A-Z]{2}$"));
    return !code.isEmpty() && !twoLetters.match(code).hasMatch();
}

// Only the shape of an address: a name, one "@", a domain with a dot, no blanks.
bool wrongMailAddress(const QString &address) {
    static const QRegularExpression shape(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return !address.isEmpty() && !shape.match(address).hasMatch();
}

// The IBAN is kept as the invoice writes it: capitals, no blanks.
QString compactIban(const QString &typed) {
    // Only ordinary spaces are removed; any other character is left for the IBAN check to judge.
    QString iban = Text::asciiUpper(typed);
    iban.remove(QLatin1Char(' '));
    return iban;
}

}

// buildLayout runs first because it assigns btnAnnulla and btnSalva, which the connections below
// use, and creates the fields the conventions name.
TfrmDatiDitta::TfrmDatiDitta(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmDatiDitta"), QStringLiteral(" Dati della ditta di manutenzione"),
                   QSize(640, 636), OwnerCentre) {
    buildLayout();
    using KF = FormConventions::KeyFilter;
    using TF = FormConventions::Transform;
    auto *conventions = new FormConventions(this);
    conventions->highlight({FIRM_CHAIN});
    conventions->enterChain({FIRM_CHAIN, "btnSalva"});
    conventions->filter({"txtPartitaIva", "txtCap", "txtReaNumero"}, KF::Digits);
    conventions->transform({"txtCodFisc", "txtProvincia", "txtReaUfficio", "txtNazione"}, TF::TrimUpper);
    // The IBAN is upper-cased but not trimmed while typed; its spaces go only when it is checked
    // and saved, through compactIban.
    conventions->transform({"txtIban"}, TF::Upper);
    // The PEC is trimmed but keeps its letter case.
    conventions->transform({"txtPec"}, TF::Trim);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSalva, &QPushButton::clicked, this, &TfrmDatiDitta::btnSalvaClick);
}

// Each section's rectangle encloses its field rows. Ditta spans y 70 to 186 for rows 96 and 148,
// Sede 212 to 328 for 238 and 290, REA 354 to 424 for 386, and Fatturazione 450 to 566 for 482 and
// 534. The buttons at y 584 sit below them, inside the 636-pixel-high screen.
void TfrmDatiDitta::buildLayout() {
    Style::paintPanel(this);
    Style::caption(this,
                   QStringLiteral("I dati della ditta compaiono sui Rapporti di controllo di efficienza energetica, "
                                  "nei file per il catasto degli impianti termici e, come cedente o prestatore, "
                                  "nelle fatture elettroniche."),
                   QRect(20, 12, 600, 50))
        ->setWordWrap(true);
    Style::section(this, QStringLiteral("shpDitta"), QStringLiteral("Ditta"), QRect(20, 70, 600, 116));
    Style::section(this, QStringLiteral("shpSede"), QStringLiteral("Sede"), QRect(20, 212, 600, 116));
    Style::section(this, QStringLiteral("shpRea"),
                   QStringLiteral("Iscrizione al Repertorio Economico Amministrativo (REA)"), QRect(20, 354, 600, 70));
    Style::section(this, QStringLiteral("shpFatturazione"), QStringLiteral("Fatturazione elettronica"),
                   QRect(20, 450, 600, 116));
    CardLayout::placeFields(this, kPlaces);
    btnAnnulla = Style::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(20, 584, 120, 34));
    btnSalva = Style::button(this, QStringLiteral("btnSalva"), QStringLiteral("Salva e chiudi"), QRect(470, 584, 150, 34));
}

void TfrmDatiDitta::open(QWidget *owner) { openDialog<TfrmDatiDitta>(owner); }

// Runs on each showing, so any unsaved edits from an earlier showing are replaced by what storage
// holds. A read that fails inside guarded leaves firm as default-constructed.
void TfrmDatiDitta::showEvent(QShowEvent *event) {
    DialogScreen::showEvent(event);
    FirmData::Firm firm;
    Messages::guarded(this, [&] { firm = FirmData::read(); });
    for (const FirmData::Key &k : FirmData::keys())
        RecordBinding::setText(this, QLatin1String(k.control), firm.*k.value);
    // A blank stored nation is shown as IT, so saving without touching the field stores IT.
    if (firm.nazione.isEmpty())
        RecordBinding::setText(this, QStringLiteral("txtNazione"), QStringLiteral("IT"));
    // A stored regime that begins with a known code is shown as its full list item; any other
    // value is shown trimmed.
    RecordBinding::setText(this, QStringLiteral("txtRegime"), TaxRegimes::itemFor(firm.regime));
    Controls::require<QLineEdit>(this, QStringLiteral("txtDenominazione"))->setFocus();
}

void TfrmDatiDitta::btnSalvaClick() {
    const auto field = [this](const char *name) { return Controls::require<QLineEdit>(this, QLatin1String(name)); };
    // The IBAN is judged after compacting, so an IBAN typed in groups separated by spaces is
    // checked exactly as it will be stored.
    const bool valid = FieldChecks::pass(this, {
        {field("txtPartitaIva"), wrongVatNumber,
         QStringLiteral("Attenzione: il numero di partita IVA indicato risulta errato.\n\r\n\rCorreggerlo oppure "
                        "lasciare il campo vuoto.")},
        {field("txtCodFisc"), wrongFiscalCode,
         QStringLiteral("Attenzione: il codice fiscale indicato risulta errato.\n\r\n\rCorreggerlo oppure lasciare il "
                        "campo vuoto.")},
        {field("txtNazione"), wrongNation,
         QStringLiteral("Attenzione: indicare la nazione con il codice di due lettere (per l'Italia: IT).")},
        {field("txtIban"), [](const QString &iban) { return wrongIban(compactIban(iban)); },
         QStringLiteral("Attenzione: il codice IBAN indicato risulta errato.\n\r\n\rCorreggerlo oppure lasciare il "
                        "campo vuoto.")},
        {field("txtPec"), wrongMailAddress,
         QStringLiteral("Attenzione: l'indirizzo di posta elettronica certificata non \u00E8 scritto correttamente "
                        "(esempio: ditta@pec.it).\n\r\n\rCorreggerlo oppure lasciare il campo vuoto.")},
    });
    if (!valid)
        return;
    // Every keyed field is read back trimmed. The IBAN is then compacted, so it is stored in
    // capitals without spaces.
    FirmData::Firm firm;
    for (const FirmData::Key &k : FirmData::keys())
        firm.*k.value = Text::trimmed(RecordBinding::text(this, QLatin1String(k.control)));
    firm.iban = compactIban(firm.iban);
    // A settings file that cannot be written is told and the screen stays open.
    if (Messages::guarded(this, [&] { FirmData::write(firm); }))
        accept();
}
