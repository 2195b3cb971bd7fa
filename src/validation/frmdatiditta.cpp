#include "frmdatiditta.h"

#include "checks.h"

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

namespace {

struct Place {
    const char *name;
    const char *caption;
    int maxLength;
    int x, y, width;
    bool province = false;
};

// Three sections; y is a field's top, its caption stands above it.
const Place kPlaces[] = {
    {"txtDenominazione", "Denominazione o ragione sociale:", 60, 40, 96, 560},
    {"txtPartitaIva", "Partita IVA:", 11, 40, 148, 200},
    {"txtCodFisc", "Codice fiscale:", 16, 260, 148, 240},
    {"txtIndirizzo", "Indirizzo (via / piazza e numero civico):", 60, 40, 238, 560},
    {"txtCap", "CAP:", 5, 40, 290, 90},
    {"txtComune", "Comune:", 40, 150, 290, 340},
    {"txtProvincia", "Prov.", 2, 510, 290, 90, true},
    {"txtReaUfficio", "Ufficio (provincia):", 2, 40, 386, 150, true},
    {"txtReaNumero", "Numero:", 20, 210, 386, 200},
};

#define FIRM_CHAIN                                                                                                   \
    "txtDenominazione", "txtPartitaIva", "txtCodFisc", "txtIndirizzo", "txtCap", "txtComune", "txtProvincia",        \
        "txtReaUfficio", "txtReaNumero"

// A firm's fiscal code is either a person's code or its 11-digit VAT number.
bool wrongFiscalCode(const QString &code) {
    if (code.isEmpty() || Checks::codiceFiscaleValido(Text::asciiUpper(code)))
        return false;
    return !(code.size() == 11 && Checks::partitaIvaValida(code));
}

bool wrongVatNumber(const QString &number) { return !number.isEmpty() && !Checks::partitaIvaValida(number); }

}

TfrmDatiDitta::TfrmDatiDitta(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmDatiDitta"), QStringLiteral(" Dati della ditta di manutenzione"),
                   QSize(640, 494), OwnerCentre) {
    buildLayout();
    using KF = FormConventions::KeyFilter;
    using TF = FormConventions::Transform;
    auto *conventions = new FormConventions(this);
    conventions->highlight({FIRM_CHAIN});
    conventions->enterChain({FIRM_CHAIN, "btnSalva"});
    conventions->filter({"txtPartitaIva", "txtCap", "txtReaNumero"}, KF::Digits);
    conventions->transform({"txtCodFisc", "txtProvincia", "txtReaUfficio"}, TF::TrimUpper);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSalva, &QPushButton::clicked, this, &TfrmDatiDitta::btnSalvaClick);
}

void TfrmDatiDitta::buildLayout() {
    Style::paintPanel(this);
    Style::caption(this,
                   QStringLiteral("I dati della ditta compaiono sui Rapporti di controllo di efficienza energetica "
                                  "e nei file per il catasto degli impianti termici."),
                   QRect(20, 12, 600, 34))
        ->setWordWrap(true);
    Style::section(this, QStringLiteral("shpDitta"), QStringLiteral("Ditta"), QRect(20, 70, 600, 116));
    Style::section(this, QStringLiteral("shpSede"), QStringLiteral("Sede"), QRect(20, 212, 600, 116));
    Style::section(this, QStringLiteral("shpRea"),
                   QStringLiteral("Iscrizione al Repertorio Economico Amministrativo (REA)"), QRect(20, 354, 600, 70));
    for (const Place &p : kPlaces) {
        Style::caption(this, QString::fromUtf8(p.caption), QRect(p.x, p.y - 18, p.width + 200, 16));
        const QString name = QLatin1String(p.name);
        const QRect geometry(p.x, p.y, p.width, 24);
        if (p.province)
            Style::list(this, name, Style::provinces(), p.maxLength, geometry);
        else
            Style::edit(this, name, p.maxLength, geometry);
    }
    btnAnnulla = Style::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(20, 442, 120, 34));
    btnSalva = Style::button(this, QStringLiteral("btnSalva"), QStringLiteral("Salva e chiudi"), QRect(470, 442, 150, 34));
}

void TfrmDatiDitta::open(QWidget *owner) { openDialog<TfrmDatiDitta>(owner); }

void TfrmDatiDitta::showEvent(QShowEvent *event) {
    DialogScreen::showEvent(event);
    FirmData::Firm firm;
    Messages::guarded(this, [&] { firm = FirmData::read(); });
    for (const FirmData::Key &k : FirmData::keys())
        RecordBinding::setText(this, QLatin1String(k.control), firm.*k.value);
    Controls::require<QLineEdit>(this, QStringLiteral("txtDenominazione"))->setFocus();
}

void TfrmDatiDitta::btnSalvaClick() {
    const auto field = [this](const char *name) { return Controls::require<QLineEdit>(this, QLatin1String(name)); };
    const bool valid = FieldChecks::pass(this, {
        {field("txtPartitaIva"), wrongVatNumber,
         QStringLiteral("Attenzione: il numero di partita IVA indicato risulta errato.\n\r\n\rCorreggerlo oppure "
                        "lasciare il campo vuoto.")},
        {field("txtCodFisc"), wrongFiscalCode,
         QStringLiteral("Attenzione: il codice fiscale indicato risulta errato.\n\r\n\rCorreggerlo oppure lasciare il "
                        "campo vuoto.")},
    });
    if (!valid)
        return;
    FirmData::Firm firm;
    for (const FirmData::Key &k : FirmData::keys())
        firm.*k.value = Text::trimmed(RecordBinding::text(this, QLatin1String(k.control)));
    // A settings file that cannot be written is told and the screen stays open.
    if (Messages::guarded(this, [&] { FirmData::write(firm); }))
        accept();
}
