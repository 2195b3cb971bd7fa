/*
 * Edits the start number of one numbering, chosen by the mode in lblMemory: "contratti", "lavoro"
 * or "fatture" pick a settings section. Each show reloads the stored start, or 1. Leaving the
 * field turns its text into a whole number. Applica writes that text under the section's start key
 * and closes. An unknown mode has no section: nothing is loaded or written, and Applica just
 * closes.
 */
#include "frmnumerazione.h"

#include "gui/messages.h"
#include "platform/text.h"
#include "storage/settings.h"
#include "formconventions.h"
#include "gui/style.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <cmath>

TfrmNumerazione::TfrmNumerazione(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmNumerazione"), QStringLiteral(" Impostazione inizio numerazione"),
                   QSize(460, 326), OwnerCentre) {
    buildLayout();
    auto *conventions = new FormConventions(this);
    // Enter in txtInizio moves on to btnApplica, the field takes digits only, and leaving it runs
    // txtInizioExit.
    conventions->highlight({"txtInizio"});
    conventions->enterChain({"txtInizio", "btnApplica"});
    conventions->filter({"txtInizio"}, FormConventions::KeyFilter::Digits);
    conventions->onLeave("txtInizio", [this] { txtInizioExit(); });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
}

void TfrmNumerazione::buildLayout() {
    Style::paintPanel(this);

    Style::staticPicture(this, QStringLiteral("imgIstruzioni"), QStringLiteral(":/dialogs/numerazione.svg"), QRect(0, 0, 460, 150));

    Style::section(this, QStringLiteral("grpInizio"), QStringLiteral(" Inizia numerazione da: "),
                   QRect(20, 174, 420, 74));
    txtInizio = Style::edit(this, QStringLiteral("txtInizio"), 5, QRect(160, 194, 140, 34));
    txtInizio->setAlignment(Qt::AlignCenter);
    txtInizio->setText(QStringLiteral("1"));

    btnAnnulla = Style::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(20, 272, 120, 34));
    btnApplica = Style::button(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"),
                               QRect(290, 272, 150, 34));
    lblMemory = handOverField(this, QStringLiteral("lblMemory"));
}

// An unknown mode still goes into lblMemory but keeps the generic caption.
void TfrmNumerazione::open(QWidget *owner, const QString &mode) {
    openDialog<TfrmNumerazione>(owner, [&](TfrmNumerazione &screen) {
        screen.lblMemory->setText(mode);
        if (mode == QLatin1String("contratti"))
            screen.setWindowTitle(QStringLiteral(" Impostazione inizio numerazione contratti"));
        else if (mode == QLatin1String("lavoro"))
            screen.setWindowTitle(QStringLiteral(" Impostazione inizio numerazione Schede di Lavoro"));
        else if (mode == QLatin1String("fatture"))
            screen.setWindowTitle(QStringLiteral(" Impostazione inizio numerazione Fatture"));
    });
}

// The comparisons are exact and case-sensitive, so "Contratti" is an unknown mode.
QString TfrmNumerazione::section() const {
    const QString mode = lblMemory->text();
    if (mode == QLatin1String("contratti"))
        return Settings::contractNumbering;
    if (mode == QLatin1String("lavoro"))
        return Settings::worksheetNumbering;
    if (mode == QLatin1String("fatture"))
        return Settings::invoiceNumbering;
    return QString();
}

void TfrmNumerazione::showEvent(QShowEvent *event) {
    DialogScreen::showEvent(event);
    QString start = QStringLiteral("1");
    if (!section().isEmpty())
        Messages::guarded(this, [&] { start = Settings::numberingStart(section()); });
    txtInizio->setText(start);
    txtInizio->setFocus();
}

// A start that is not a whole number is rounded half up; what cannot be
// read as a number becomes 1.
void TfrmNumerazione::txtInizioExit() {
    const QString text = Text::trimmed(txtInizio->text());
    QLocale decimalComma(QLocale::Italian, QLocale::Italy);
    // Comma is the decimal mark and a grouping dot is refused. So "12,6" reads as 12.6 and becomes
    // 13, while "1.000" fails and becomes 1. An empty text also fails and becomes 1.
    decimalComma.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = decimalComma.toDouble(text, &ok);
    // Adding 0.5 and truncating rounds half up for positive values: 4.5 gives trunc(5.0) = 5, and
    // 4.49 gives trunc(4.99) = 4.
    const double rounded = std::trunc(value + 0.5);
    // The 1e15 bound keeps the value well inside qint64 and within the range where a double holds
    // whole numbers exactly.
    if (!ok || !std::isfinite(rounded) || std::fabs(rounded) > 1e15)
        txtInizio->setText(QStringLiteral("1"));
    else
        txtInizio->setText(QString::number(qint64(rounded)));
}

void TfrmNumerazione::btnApplicaClick() {
    const QString key = section();
    // The field's text is written as it stands, normally already normalised by txtInizioExit when
    // focus left the field.
    const QString value = Text::trimmed(txtInizio->text());
    // Writing the settings is not the screen's to guard: a failure goes to
    // the general report and the screen stays open.
    const bool written =
        key.isEmpty() || Messages::guarded(this, [&] { Settings::file().write(key, Settings::startKey, value); });
    if (written)
        accept();
}
