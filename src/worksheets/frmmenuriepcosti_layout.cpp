// Where everything of the cost summary criteria sits in its panel.
#include "frmmenuriepcosti.h"

#include "gui/picturebutton.h"
#include "gui/style.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QStringList days() {
    QStringList d;
    for (int i = 1; i <= 31; ++i)
        d << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return d;
}

const QStringList kMonths = {QStringLiteral("Gennaio"),   QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
                             QStringLiteral("Aprile"),    QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
                             QStringLiteral("Luglio"),    QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
                             QStringLiteral("Ottobre"),   QStringLiteral("Novembre"), QStringLiteral("Dicembre")};

QLabel *guidance(QWidget *p, const QString &text, int top) {
    QLabel *label = Style::caption(p, text, QRect(40, top, 915, 20));
    QFont f = label->font();
    f.setPixelSize(13);
    label->setFont(f);
    return label;
}

} // namespace

void TfrmMenuRiepCosti::buildLayout() {
    QWidget *p = panel();
    Style::paintPanel(p);
    Style::titleBand(p, QStringLiteral("Riepilogo Schede di Lavoro"));
    btnEsci = Style::button(p, QStringLiteral("btnEsci"), QStringLiteral("Esci"), {p->width() - 134, 15, 110, 34});

    guidance(p, QStringLiteral("Indicare l'anno solare di interesse, il nome del Cliente e il numero di matricola "
                               "dell'impianto."), 84);
    guidance(p, QStringLiteral("Per ottenere il riepilogo di tutte le Schede di Lavoro, lasciare in bianco i campi "
                               "di testo."), 104);

    Style::section(p, QStringLiteral("fraCriteri"), QString(), {40, 136, 915, 164});
    Style::caption(p, QStringLiteral("Anno:"), {64, 156, 200, 28});
    txtAnno = Style::edit(p, QStringLiteral("txtAnno"), 4, {270, 154, 90, 32});
    txtAnno->setAlignment(Qt::AlignCenter);
    Style::caption(p, QStringLiteral("Cognome e nome Cliente:"), {64, 204, 200, 28});
    txtCliente = Style::edit(p, QStringLiteral("txtCliente"), 50, {270, 202, 520, 32});
    impCodTariffa = Style::picture(p, QStringLiteral("impCodTariffa"), QStringLiteral(":/toolbar/importa.svg"),
                                   {800, 200, 36, 36});
    Style::caption(p, QStringLiteral("N. matricola impianto:"), {64, 252, 200, 28});
    txtMatricola = Style::edit(p, QStringLiteral("txtMatricola"), 50, {270, 250, 320, 32});
    QFont plain = txtMatricola->font();
    plain.setBold(false);
    txtMatricola->setFont(plain);

    guidance(p, QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare in base alla data "
                               "di emissione delle Schede di Lavoro."), 316);

    struct Period {
        const char *frame, *title, *day, *month, *year;
        QComboBox **dayList, **monthList;
        QLabel **yearLabel;
        int left;
    };
    const Period periods[] = {
        {"fraInizio", " Data inizio intervallo: ", "txtGiornoInizio", "txtMeseInizio", "lblAnnoInizio",
         &txtGiornoInizio, &txtMeseInizio, &lblAnnoInizio, 40},
        {"fraFine", " Data fine intervallo: ", "txtGiornoFine", "txtMeseFine", "lblAnnoFine", &txtGiornoFine,
         &txtMeseFine, &lblAnnoFine, 515},
    };
    for (const Period &d : periods) {
        Style::section(p, QLatin1String(d.frame), QString::fromUtf8(d.title), {d.left, 348, 440, 120});
        Style::caption(p, QStringLiteral("Giorno:"), {d.left + 24, 386, 80, 20});
        *d.dayList = Style::list(p, QLatin1String(d.day), days(), 2, {d.left + 24, 408, 80, 32});
        Style::caption(p, QStringLiteral("Mese:"), {d.left + 120, 386, 160, 20});
        *d.monthList = Style::list(p, QLatin1String(d.month), kMonths, 9, {d.left + 120, 408, 170, 32});
        Style::caption(p, QStringLiteral("Anno:"), {d.left + 306, 386, 100, 20});
        *d.yearLabel = Style::caption(p, QStringLiteral("ANNO"), {d.left + 306, 408, 110, 32}, true);
        (*d.yearLabel)->setObjectName(QLatin1String(d.year));
        QFont big = (*d.yearLabel)->font();
        big.setPixelSize(18);
        (*d.yearLabel)->setFont(big);
    }

    lblAttendere = Style::caption(p, QStringLiteral("Caricamento riepilogo in corso. Attendere..."),
                                  {40, 492, 915, 28}, true);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere->setAlignment(Qt::AlignCenter);
    lblAttendere->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(Style::crimson.name()));
    lblAttendere->hide();

    btnVisualizza = Style::button(p, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza riepilogo"),
                                  {372, 540, 250, 44});

    lblDataInizio = handOverField(p, QStringLiteral("lblDataInizio"));
    lblDataFine = handOverField(p, QStringLiteral("lblDataFine"));
    lblFile = handOverField(p, QStringLiteral("lblFile"), QStringLiteral("FilePath"));
}
