#include "frmstampacon.h"

#include "contractdocument.h"
#include "report/reportpages.h"

#include "platform/text.h"
#include "forms/recordbinding.h"

PreparedReport prepareContract(QWidget *card, const QImage &logo) {
    ReportTemplate report = ContractDocument::makeTemplate();
    ContractDocument::fill(
        report,
        [card](const char *field) {
            return Text::trimmed(RecordBinding::text(card, QStringLiteral("txt") + QLatin1String(field)));
        },
        logo);
    return report.prepare();
}

TfrmStampaCon::TfrmStampaCon(QWidget *card)
    : DocumentDialog(card, QStringLiteral("frmStampaCon"), QStringLiteral(" Stampa contratto"),
                     QStringLiteral(":/documents/stampa.svg"), QStringLiteral("Stampa")) {}

void TfrmStampaCon::produce() {
    prepareContract(parentWidget(), logo()).print(this);
    accept();
}

TfrmAnteprimaCon::TfrmAnteprimaCon(QWidget *card)
    : DocumentDialog(card, QStringLiteral("frmAnteprimaCon"), QStringLiteral(" Anteprima di stampa"),
                     QStringLiteral(":/documents/anteprima.svg"), QStringLiteral("Mostra anteprima")) {}

void TfrmAnteprimaCon::produce() {
    prepareContract(parentWidget(), logo()).preview(this);
    accept();
}
