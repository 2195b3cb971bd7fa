/*
 * Turns the held contract record into a document sent to the printer or to the preview. prepare
 * builds a fresh template, fills it from the record and the logo, and prepares it. Each subclass's
 * produce calls prepare, sends the result out, then accepts the dialog.
 */
#include "frmstampacon.h"

#include "contractdocument.h"
#include "report/reportpages.h"
#include "storage/layouts.h"

Record ContractDialog::emptyContract() { return Record(Layouts::contratto(), {}); }

PreparedReport ContractDialog::prepare() const {
    ReportTemplate report = ContractDocument::makeTemplate();
    ContractDocument::fill(report, m_contract, logo());
    return report.prepare();
}

TfrmStampaCon::TfrmStampaCon(QWidget *owner)
    : ContractDialog(owner, QStringLiteral("frmStampaCon"), QStringLiteral(" Stampa contratto"),
                     QStringLiteral(":/documents/stampa.svg"), QStringLiteral("Stampa")) {}

void TfrmStampaCon::produce() {
    prepare().print(this);
    accept();
}

TfrmAnteprimaCon::TfrmAnteprimaCon(QWidget *owner)
    : ContractDialog(owner, QStringLiteral("frmAnteprimaCon"), QStringLiteral(" Anteprima di stampa"),
                     QStringLiteral(":/documents/anteprima.svg"), QStringLiteral("Mostra anteprima")) {}

void TfrmAnteprimaCon::produce() {
    prepare().preview(this);
    accept();
}
