/*
 * Runs the electronic-invoice dialog. On its first non-spontaneous show it fills itself from the
 * work sheet, the customer archive, the firm's data and the invoice numbering. From then on, the
 * fields, the line grid and the payment choice feed invoice(), which builds the Invoice that the
 * totals, the checks, creation and the documents use. Creating the file checks the invoice, writes
 * it and locks the form, while preview, print and PDF keep working on the locked fields. m_firm is
 * shared by all these steps and is reread before checks and documents.
 */
#include "frmfattura.h"

#include "frmfattura_choices.h"
#include "frmfattura_documents.h"
#include "frmfattura_lines.h"
#include "invoicecodes.h"
#include "invoicedocument.h"
#include "invoicefile.h"

#include "forms/amount.h"
#include "forms/formconventions.h"
#include "forms/frmnumerazione.h"
#include "forms/recordbinding.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/programfolder.h"
#include "platform/text.h"
#include "shell/helptopics.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"
#include "validation/frmdatiditta.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>

namespace {

// One list of the customer fields, expanded into both the highlight list and the Enter chain so
// the two keep the same order.
#define CUSTOMER_CHAIN                                                                                               \
    "txtCliente", "txtCodFiscCli", "txtPartitaIvaCli", "txtCodiceDestinatario", "txtPecCli", "txtIndirizzoCli",      \
        "txtCapCli", "txtComuneCli", "txtProvinciaCli"

const QString &kPrivateCode = Invoicing::Codes::noRecipientCode;

// The dialog's customer fields and the customer archive's fields they take.
struct CustomerField {
    const char *control;
    const char *field;
};
// Used both to fill the fields from an archive record and to compare them before and after an
// import; the recipient code and PEC fields are not among them, so filling leaves those as they
// are.
constexpr CustomerField kCustomerFields[] = {
    {"txtCliente", "Cliente"},         {"txtCodFiscCli", "CodFisc"},  {"txtPartitaIvaCli", "PartitaIva"},
    {"txtIndirizzoCli", "IndirizzoRes"}, {"txtCapCli", "CapRes"},     {"txtComuneCli", "ComuneRes"},
    {"txtProvinciaCli", "ProvRes"},
};

// Blanks are collapsed and case is ignored: "  Rossi   Mario" matches "rossi mario"; an empty or
// blank first name never matches.
bool sameName(const QString &a, const QString &b) {
    const QString x = a.simplified();
    return !x.isEmpty() && x.compare(b.simplified(), Qt::CaseInsensitive) == 0;
}

// Exactly 11 ASCII digits: "01234567890" passes, a 16-character fiscal code does not.
bool isVatNumber(const QString &code) {
    return code.size() == 11 && std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The customer of the archive with the sheet's fiscal code or VAT number,
// else the first of the same name. A program folder without the archive
// has none (and is not given one by looking).
std::optional<QStringList> matchingCustomer(const QString &name, const QString &code) {
    const RecordLayout &layout = Layouts::cliente();
    const ArchiveFile customers(ProgramFolder::file(QStringLiteral("Clienti.pro")), layout);
    if (!QFileInfo(customers.path()).isFile())
        return std::nullopt;
    const int nameField = layout.indexOf(QStringLiteral("Cliente"));
    const int codeField = layout.indexOf(QStringLiteral("CodFisc"));
    const int vatField = layout.indexOf(QStringLiteral("PartitaIva"));
    qint64 byCode = 0, byName = 0;
    // Once a code match is found, the remaining records are skipped; until then only the first
    // name match is remembered. The code is compared upper-cased with the fiscal code and as it
    // stands with the VAT number.
    customers.scan([&](qint64 position, const char *record) {
        if (byCode)
            return;
        if (!code.isEmpty() && (Text::asciiUpper(layout.decodeField(record, codeField)) == code ||
                                layout.decodeField(record, vatField) == code))
            byCode = position;
        else if (!byName && sameName(layout.decodeField(record, nameField), name))
            byName = position;
    });
    // A code match wins even over a name match found earlier in the file.
    if (const qint64 position = byCode ? byCode : byName)
        return customers.read(position);
    return std::nullopt;
}

bool withoutVat(const FirmData::Firm &firm) {
    return Invoicing::Codes::chargesNoVat(Invoicing::Codes::regimeCode(firm.regime));
}

// All five texts empty; such lines are dropped before a document is built.
bool isBlank(const Invoicing::Line &l) {
    return l.description.isEmpty() && l.quantity.isEmpty() && l.unitPrice.isEmpty() && l.vatRate.isEmpty() &&
           l.natura.isEmpty();
}

QString euros(qint64 cents) { return QStringLiteral("\u20AC ") + InvoiceDocument::money(cents); }

}

// connectActions needs the controls that buildLayout creates. Starting as a private customer makes
// the recipient code read-only and fixed before fill runs.
TfrmFattura::TfrmFattura(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmFattura"), QStringLiteral(" Fattura elettronica"), QSize(900, 700),
                   OwnerCentre) {
    buildLayout();
    installConventions();
    connectActions();
    setCompany(false);
    chkIvaInclusa->setChecked(true);
}

void TfrmFattura::installConventions() {
    using KF = FormConventions::KeyFilter;
    using TF = FormConventions::Transform;
    auto *conventions = new FormConventions(this, panInfo);
    conventions->highlight({CUSTOMER_CHAIN, "txtNumero", "txtData"});
    conventions->enterChain({CUSTOMER_CHAIN, "txtNumero", "txtData", "grdRighe"});
    conventions->filter({"txtPartitaIvaCli", "txtCapCli"}, KF::Digits);
    conventions->transform({"txtCodFiscCli", "txtProvinciaCli", "txtCodiceDestinatario"}, TF::TrimUpper);
    // Renumbers only while the number is still the proposed one and nothing has been created. If 5
    // was proposed for 2024 and the date becomes 03/01/2025, the 2025 numbering's number replaces
    // it; a number the user typed stays.
    conventions->onLeave("txtData", [this] {
        const QDate date = Dates::parse(txtData->text());
        if (date.isValid() && date.year() != m_proposedYear && txtNumero->text() == m_proposedNumber && !m_created)
            proposeNumber(); // a number of another year's numbering, while the user has not chosen one
    });
    conventions->hints({
        {"txtCliente", "Cognome e nome del Cliente privato, oppure ragione sociale della ditta."},
        {"optPrivato", "Il Cliente \u00E8 un privato: riceve la fattura con il codice destinatario 0000000."},
        {"optAzienda", "Il Cliente \u00E8 una ditta o un professionista con partita IVA."},
        {"cmdImporta", "Importa i dati di un altro Cliente dall'archivio anagrafico."},
        {"txtCodFiscCli", "Codice fiscale del Cliente (16 caratteri, oppure 11 cifre per una ditta)."},
        {"txtPartitaIvaCli", "Partita IVA del Cliente (11 cifre), per una ditta o un professionista."},
        {"txtCodiceDestinatario", "Codice destinatario di 7 caratteri comunicato dal Cliente; 0000000 se riceve "
                                  "alla PEC o non ne ha indicato uno."},
        {"txtPecCli", "Indirizzo PEC al quale il Cliente riceve le fatture, in alternativa al codice destinatario."},
        {"txtIndirizzoCli", "Via o piazza e numero civico del Cliente."},
        {"txtCapCli", "CAP del Cliente: 5 cifre."},
        {"txtComuneCli", "Comune del Cliente."},
        {"txtProvinciaCli", "Sigla della provincia del Cliente."},
        {"txtNumero", "Numero della fattura, proposto dalla numerazione delle fatture: si pu\u00F2 modificare."},
        {"btnNumerazione", "Imposta il numero iniziale per la numerazione delle fatture."},
        {"txtData", "Data della fattura nel formato gg/mm/aaaa."},
        {"txtPagamento", "Modalit\u00E0 di pagamento; il bonifico indica l'IBAN dei dati della ditta."},
        {"grdRighe", "Righe della fattura: descrizione, quantit\u00E0, prezzo unitario, aliquota IVA e, per le "
                     "righe allo 0 %, la natura dell'operazione."},
        {"btnAggiungiRiga", "Aggiunge una riga alla fattura."},
        {"btnEliminaRiga", "Elimina la riga selezionata."},
        {"chkIvaInclusa", "Indica che i prezzi comprendono l'IVA, come il totale della Scheda di Lavoro."},
        {"btnCrea", "Crea il file della fattura elettronica nella cartella Fatture e la registra tra le fatture "
                    "emesse."},
        {"btnAnteprima", "Visualizza l'anteprima di stampa della copia di cortesia."},
        {"btnStampa", "Stampa la copia di cortesia della fattura."},
        {"btnPDF", "Salva la copia di cortesia della fattura in formato PDF."},
        {"btnAnnulla", "Chiude questa finestra."},
        {"btnGuida", "Visualizza la pagina della guida dedicata alla fattura elettronica."},
    });
}

void TfrmFattura::connectActions() {
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnGuida, &QPushButton::clicked, this, [this] { showHelp(this, HelpTopic::ElectronicInvoice); });
    btnGuida->setShortcut(QKeySequence(Qt::Key_F1));
    connect(btnCrea, &QPushButton::clicked, this, &TfrmFattura::btnCreaClick);
    connect(btnAnteprima, &QPushButton::clicked, this, [this] { document<TfrmAnteprimaFattura>(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { document<TfrmStampaFattura>(); });
    connect(btnPDF, &QPushButton::clicked, this, [this] { document<TfrmCrea_PDF_Fattura>(); });
    connect(cmdImporta, &QAbstractButton::clicked, this, &TfrmFattura::cmdImportaClick);
    connect(btnNumerazione, &QAbstractButton::clicked, this, &TfrmFattura::btnNumerazioneClick);
    // addLine returns false at the line limit, which is reported instead.
    connect(btnAggiungiRiga, &QPushButton::clicked, this, [this] {
        if (!grdRighe->addLine())
            Messages::warning(this, QStringLiteral("Attenzione: una fattura pu\u00F2 contenere al massimo %1 righe.")
                                        .arg(Invoicing::maxLines));
        grdRighe->setFocus();
    });
    connect(btnEliminaRiga, &QPushButton::clicked, this, [this] { grdRighe->removeCurrentLine(); });
    // toggled reports both checking and unchecking; applyKind receives the new state.
    connect(optAzienda, &QRadioButton::toggled, this, [this](bool on) { applyKind(on); });
    connect(grdRighe, &InvoiceLines::linesChanged, this, &TfrmFattura::refreshTotals);
    connect(chkIvaInclusa, &QCheckBox::toggled, this, &TfrmFattura::refreshTotals);
    connect(txtPagamento, &QComboBox::currentIndexChanged, this, &TfrmFattura::refreshTotals);
}

void TfrmFattura::showEvent(QShowEvent *event) {
    DialogScreen::showEvent(event);
    // Spontaneous show events and every show after the first leave the fields untouched, so what
    // the user typed is kept and a sheet set before the first show is what fill reads.
    if (event->spontaneous() || m_filled)
        return;
    fill();
    txtCliente->setFocus();
}

void TfrmFattura::fill() {
    m_filled = true;
    refreshFirm();
    // Without a sheet, an empty work-sheet record is read, so the customer fields start empty and
    // the date is today's.
    const Record sheet = m_sheet.value_or(Record(Layouts::lavoro(), {}));
    const QString code = Text::asciiUpper(sheet["CodFiscCli"]);
    txtCliente->setText(sheet["Cliente"]);
    txtIndirizzoCli->setText(sheet["IndirizzoCli"]);
    // The sheet's CodFiscCli holds either code: 12345678901 goes to the VAT field and marks a
    // company, while a 16-character code goes to the fiscal code field for a private customer.
    txtCodFiscCli->setText(isVatNumber(code) ? QString() : code);
    txtPartitaIvaCli->setText(isVatNumber(code) ? code : QString());
    setCompany(isVatNumber(code));
    try {
        // An archive match then overwrites the sheet's name, codes and address, and decides again
        // between private and company.
        if (const auto customer = matchingCustomer(sheet["Cliente"], code))
            fillCustomer(*customer);
    } catch (const ArchiveError &e) {
        // The invoice can still be made from the sheet's own data.
        Messages::warning(this, e.text());
    }
    // Back to the start, so a long text shows its beginning.
    for (QLineEdit *e : {txtCliente, txtIndirizzoCli, txtComuneCli})
        e->setCursorPosition(0);

    txtData->setText(Dates::isDate(sheet["Data"]) ? Dates::format(Dates::parse(sheet["Data"])) : Dates::today());
    // The number is proposed after the date is set, since it depends on the date's year.
    proposeNumber();
    txtPagamento->setCurrentText(InvoiceChoices::paymentItem(InvoiceChoices::paymentSuggested(sheet["Pagamento"])));

    QString description = QStringLiteral("Intervento del ") + txtData->text();
    if (!sheet["Lavori"].isEmpty())
        description += QStringLiteral(": ") + sheet["Lavori"];
    const QString amount = Amount::normalised(sheet["TotFattura"]);
    const bool free = withoutVat(m_firm);
    // One line from the sheet: quantity 1, the sheet's total as unit price unless it is 0,00 (then
    // left empty), and 22 %, or 0 % with natura N2.2 for a firm that charges no VAT.
    grdRighe->setLines({{description, QStringLiteral("1"), amount == QLatin1String("0,00") ? QString() : amount,
                         free ? QStringLiteral("0") : QStringLiteral("22"),
                         free ? QStringLiteral("N2.2") : QString()}});
    chkIvaInclusa->setChecked(true); // the sheet's total is what the customer pays
    refreshTotals();
}

void TfrmFattura::fillCustomer(const QStringList &customer) {
    const RecordLayout &layout = Layouts::cliente();
    for (const CustomerField &f : kCustomerFields)
        RecordBinding::setText(this, QLatin1String(f.control),
                               customer.value(layout.indexOf(QLatin1String(f.field))));
    // The kind follows the VAT number: a customer record with one is a company.
    setCompany(!Text::trimmed(txtPartitaIvaCli->text()).isEmpty());
}

void TfrmFattura::setCompany(bool company) {
    (company ? optAzienda : optPrivato)->setChecked(true);
    // Called directly as well, because checking an option that is already checked emits no toggled
    // signal.
    applyKind(company);
}

void TfrmFattura::applyKind(bool company) {
    txtCodiceDestinatario->setReadOnly(!company);
    txtPecCli->setReadOnly(!company);
    // A private customer gets the fixed no-recipient code and no PEC, both read-only; for a
    // company an empty code is given that code and a typed one is kept.
    if (!company) {
        txtCodiceDestinatario->setText(kPrivateCode);
        txtPecCli->clear();
    } else if (txtCodiceDestinatario->text().isEmpty()) {
        txtCodiceDestinatario->setText(kPrivateCode);
    }
}

void TfrmFattura::proposeNumber() {
    const QDate date = Dates::parse(txtData->text());
    // A date that does not parse falls back to the current year.
    const int year = date.isValid() ? date.year() : Clock::today().year();
    try {
        m_proposedNumber = Invoicing::nextNumber(year);
        m_proposedYear = year;
        txtNumero->setText(m_proposedNumber);
    } catch (const Failure &e) {
        Messages::reportError(this, e.text()); // numbering from 1 would repeat numbers
    }
}

void TfrmFattura::refreshFirm() {
    // A firm file that cannot be read is reported, and m_firm keeps its previous contents.
    Messages::guarded(this, [this] { m_firm = FirmData::read(); });
    refreshTotals();
}

void TfrmFattura::refreshTotals() {
    const bool transfer = InvoiceChoices::paymentOf(txtPagamento->currentText()) == Invoicing::Payment::Transfer;
    // The IBAN line shows only for a bank transfer, with a hint when the firm has no IBAN.
    lblIban->setText(!transfer                ? QString()
                     : m_firm.iban.isEmpty() ? QStringLiteral("L'IBAN per il bonifico si indica nei dati della ditta.")
                                             : QStringLiteral("Bonifico sull'IBAN ") + m_firm.iban);
    const std::optional<Invoicing::Totals> totals = Invoicing::totals(invoice(), m_firm);
    const std::pair<QLabel *, qint64> figures[] = {
        {lblImponibile, totals ? totals->taxableCents : 0},
        {lblIva, totals ? totals->vatCents : 0},
        {lblBollo, totals ? totals->stampCents : 0},
        {lblTotale, totals ? totals->totalCents : 0},
    };
    // When totals returns nothing, all four figures show a dash.
    for (const auto &[label, cents] : figures)
        label->setText(totals ? euros(cents) : QStringLiteral("\u2014"));
}

Invoicing::Invoice TfrmFattura::invoice() const {
    Invoicing::Invoice inv;
    inv.number = Text::trimmed(txtNumero->text());
    inv.date = Dates::parse(txtData->text());
    Invoicing::Customer &c = inv.customer;
    c.name = Text::trimmed(txtCliente->text());
    c.company = optAzienda->isChecked();
    c.fiscalCode = Text::trimmed(txtCodFiscCli->text());
    c.vatNumber = Text::trimmed(txtPartitaIvaCli->text());
    c.address = Text::trimmed(txtIndirizzoCli->text());
    c.cap = Text::trimmed(txtCapCli->text());
    c.comune = Text::trimmed(txtComuneCli->text());
    c.provincia = Text::trimmed(txtProvinciaCli->currentText());
    c.recipientCode = Text::trimmed(txtCodiceDestinatario->text());
    // The PEC is kept only for a company, matching the cleared field of a private customer.
    c.pec = c.company ? Text::trimmed(txtPecCli->text()) : QString();
    inv.lines = grdRighe->lines();
    inv.pricesIncludeVat = chkIvaInclusa->isChecked();
    inv.payment = InvoiceChoices::paymentOf(txtPagamento->currentText());
    if (m_sheet) {
        const Record &s = *m_sheet;
        inv.sheetNumber = s["NumScheda"];
        // m_sheetYear wins when it is not zero; otherwise the year of the sheet's date is used.
        inv.sheetYear = m_sheetYear ? m_sheetYear : Dates::parse(s["Data"]).year();
        const QString total = Amount::normalised(s["TotFattura"]);
        inv.sheetTotal = total == QLatin1String("0,00") ? QString() : total; // a sheet without a total binds nothing
    }
    return inv;
}

bool TfrmFattura::passes(const Invoicing::Invoice &inv) {
    // The date is checked here, before Invoicing::check, with its own message and the date field
    // selected.
    if (!inv.date.isValid()) {
        Messages::warning(this, QStringLiteral("Attenzione: la data della fattura non esiste.\r\n\r\nIndicare una data "
                                               "valida nel formato gg/mm/aaaa."));
        txtData->setFocus();
        txtData->selectAll();
        return false;
    }
    const std::optional<Invoicing::Problem> problem = Invoicing::check(inv, m_firm);
    if (!problem)
        return true;
    const auto &firmKeys = FirmData::keys();
    // A problem in the firm's data names a control of the firm screen, not of this one, so it is
    // handled there.
    if (std::any_of(firmKeys.begin(), firmKeys.end(),
                    [&](const FirmData::Key &k) { return problem->control == QLatin1String(k.control); })) {
        showProblemOfFirm(problem->control, problem->message);
        return false;
    }
    Messages::warning(this, problem->message);
    // A grid problem carries a row, which gets the focus; any other control is found by object
    // name, and an edit's text is selected.
    if (problem->control == grdRighe->objectName()) {
        grdRighe->focusLine(problem->row);
    } else if (auto *control = findChild<QWidget *>(problem->control)) {
        control->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->selectAll();
    }
    return false;
}

// A field of the firm's data: the firm's screen opens on it when the user wants.
void TfrmFattura::showProblemOfFirm(const QString &control, const QString &message) {
    if (!Messages::confirm(this, message + QStringLiteral("\r\n\r\nSi vogliono correggere ora i dati della ditta?")))
        return;
    openDialog<TfrmDatiDitta>(this, [&](TfrmDatiDitta &screen) {
        // Queued with zero delay so the focus is set once the firm screen is running; because the
        // call is tied to the screen, it is dropped if the screen goes first.
        QTimer::singleShot(0, &screen, [&screen, control] {
            if (auto *field = screen.findChild<QWidget *>(control))
                field->setFocus();
        });
    });
    // Reread after the firm screen closes, so the totals and the next check see what was saved
    // there.
    refreshFirm();
}

void TfrmFattura::btnCreaClick() {
    // A cell still being edited is committed first, or its text would be missing from the invoice.
    grdRighe->commitEdit();
    FirmData::Firm firm;
    // Read into a local, so m_firm changes only after a successful read and creation stops when
    // the read fails.
    if (!Messages::guarded(this, [&] { firm = FirmData::read(); }))
        return;
    m_firm = firm;
    const Invoicing::Invoice inv = invoice();
    if (!passes(inv))
        return;
    // A sheet already invoiced would be invoiced twice: only when the user says so.
    if (const QString noted = m_sheet ? (*m_sheet)["Fattura"] : QString(); !noted.isEmpty() &&
        !Messages::confirm(this, QStringLiteral("La Scheda di Lavoro riporta gi\u00E0 gli estremi \u00AB%1\u00BB.\r\n\r\n"
                                                "Si vuole creare comunque una nuova fattura?")
                                     .arg(noted)))
        return;
    Invoicing::Outcome outcome;
    if (!Messages::guarded(this, [&] { outcome = Invoicing::create(inv, m_firm); }))
        return;
    // An empty path means the file was not created; the outcome's error text gives the reason.
    if (outcome.path.isEmpty()) {
        Messages::error(this, outcome.error);
        return;
    }
    Messages::information(
        this, QStringLiteral("La fattura elettronica n. %1 \u00E8 stata creata nel file\r\n\r\n%2\r\n\r\nPer inviarla al "
                             "Sistema di Interscambio, caricare il file nel portale Fatture e Corrispettivi "
                             "dell'Agenzia delle Entrate oppure consegnarlo al proprio intermediario.")
                  .arg(inv.number, QDir::toNativeSeparators(outcome.path)));
    // The form is locked before onCreated receives outcome.sheetNote.
    lockAsCreated();
    if (onCreated)
        onCreated(outcome.sheetNote);
}

void TfrmFattura::lockAsCreated() {
    m_created = true;
    // findChildren also reaches line edits inside other widgets, such as an editable combo box's.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->setReadOnly(true);
    for (QWidget *w : std::initializer_list<QWidget *>{txtProvinciaCli, txtPagamento, optPrivato, optAzienda,
                                                       chkIvaInclusa, cmdImporta, btnNumerazione, btnAggiungiRiga,
                                                       btnEliminaRiga, btnCrea})
        w->setEnabled(false);
    // The grid is locked through its edit triggers; the preview, print and PDF buttons stay
    // enabled.
    grdRighe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnAnnulla->setText(QStringLiteral("Chiudi"));
    panInfo->setText(QStringLiteral("Fattura creata: la copia di cortesia si pu\u00F2 ancora stampare o salvare in PDF."));
}

void TfrmFattura::cmdImportaClick() {
    if (!importCustomer)
        return;
    const auto customer = [this] {
        QStringList texts;
        for (const CustomerField &f : kCustomerFields)
            texts << RecordBinding::text(this, QLatin1String(f.control));
        return texts;
    };
    // The fields are compared before and after the import so the kind is recomputed only when the
    // import changed something; otherwise a choice the user made by hand is kept.
    const QStringList before = customer();
    importCustomer(this);
    if (customer() != before)
        setCompany(!Text::trimmed(txtPartitaIvaCli->text()).isEmpty());
}

void TfrmFattura::btnNumerazioneClick() {
    TfrmNumerazione::open(this, QStringLiteral("fatture"));
    if (txtNumero->text() == m_proposedNumber)
        proposeNumber(); // the new start, unless the user chose a number
}

template <class Dialog>
void TfrmFattura::document() {
    grdRighe->commitEdit();
    Invoicing::Invoice inv = invoice();
    // Before creation the firm is reread and the invoice checked; after it, the locked fields hold
    // the created invoice and go to the document unchecked.
    if (!m_created) {
        refreshFirm();
        if (!passes(inv))
            return;
    }
    // Blank lines are removed only from the document's copy; the grid keeps them.
    inv.lines.erase(std::remove_if(inv.lines.begin(), inv.lines.end(), isBlank), inv.lines.end());
    openDialog<Dialog>(this, [&](Dialog &d) { d.setInvoice(inv, m_firm); });
}
