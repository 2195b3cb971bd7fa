#include "frmcalendario.h"

#include "formconventions.h"
#include "recordbinding.h"

#include "platform/clock.h"
#include "platform/dates.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

namespace {
struct Target {
    const char *memo;
    const char *screen;
    const char *field;
};
constexpr Target kTargets[] = {
    {"contratto_data", "frmContratto", "txtData"},
    {"clienti_datascade", "frmClienti", "txtDataScade"},
    {"lavoro_data", "frmLavoro", "txtData"},
    {"lavoro_dataaccetta", "frmLavoro", "txtDataAccetta"},
    {"lavoro_datariconsegna", "frmLavoro", "txtDataRiconsegna"},
};
}

TfrmCalendario::TfrmCalendario(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmCalendario"), QStringLiteral(" Importazione data"), QSize(320, 300),
                   OwnerCentre) {
    auto *prompt = new QLabel(QStringLiteral("Importare una data:"), this);
    prompt->setGeometry(16, 10, 288, 22);
    prompt->setStyleSheet(QStringLiteral("font: bold 10pt 'Verdana';"));

    calAppuntamenti = new QCalendarWidget(this);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setGeometry(16, 36, 288, 208);
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setSelectedDate(Clock::today());

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(16, 256, 136, 30);
    btnImportaData = new QPushButton(QStringLiteral("Importa"), this);
    btnImportaData->setObjectName(QStringLiteral("btnImportaData"));
    btnImportaData->setGeometry(168, 256, 136, 30);
    for (QPushButton *b : {btnAnnulla, btnImportaData})
        b->setAutoDefault(false);

    lblMemory = handOverField(this, QStringLiteral("lblMemory"));

    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(calAppuntamenti, &QCalendarWidget::activated, this, &TfrmCalendario::btnImportaDataClick);
}

QWidget *TfrmCalendario::target(const QString &memo) {
    for (const Target &t : kTargets)
        if (memo == QLatin1String(t.memo))
            if (QWidget *screen = ScreenRegistry::find(QLatin1String(t.screen)))
                return screen->findChild<QWidget *>(QLatin1String(t.field));
    return nullptr;
}

void TfrmCalendario::btnImportaDataClick() {
    QWidget *field = target(lblMemory->text()); // exact text: no trimming
    if (!field)
        return;
    RecordBinding::setValue(field, Dates::format(calAppuntamenti->selectedDate()));
    accept();
}

void openDatePicker(QWidget *owner, const QString &memo) {
    openDialog<TfrmCalendario>(owner, [&](TfrmCalendario &d) { d.lblMemory->setText(memo); });
}
