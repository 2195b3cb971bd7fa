#include "frmpartitaiva.h"

#include "checks.h"
#include "platform/messages.h"
#include "platform/text.h"
#include "shell/formconventions.h"
#include "shell/style.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int maxLength = 11;
}

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmPartitaIva"), QStringLiteral(" Controllo partita IVA"), QSize(520, 246),
                   ScreenCentre) {
    buildLayout();
    auto *conventions = new FormConventions(this);
    conventions->enterChain({"txtPartitaIva", "btnControlla"});
    conventions->filter({"txtPartitaIva"}, FormConventions::KeyFilter::Digits);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    // Once the text fits again the field keeps to its own limit.
    connect(txtPartitaIva, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.size() <= maxLength)
            txtPartitaIva->setMaxLength(maxLength);
    });
}

void TfrmPartitaIva::buildLayout() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Style::panelBack);
    setPalette(pal);

    auto *banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("imgBanner"));
    banner->setGeometry(0, 0, 520, 72);
    banner->setPixmap(QIcon(QStringLiteral(":/dialogs/partitaiva.svg")).pixmap(banner->size(), devicePixelRatioF()));

    auto *prompt = Style::caption(this, QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                                  QRect(20, 90, 480, 20));
    prompt->setAlignment(Qt::AlignCenter);

    txtPartitaIva = new QLineEdit(this);
    txtPartitaIva->setObjectName(QStringLiteral("txtPartitaIva"));
    txtPartitaIva->setMaxLength(maxLength);
    QFont mono(QStringLiteral("Courier New"));
    mono.setPixelSize(26); // 20 points at 96 dpi
    txtPartitaIva->setFont(mono);
    txtPartitaIva->setGeometry(60, 122, 270, 42);
    btnControlla = Style::button(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"),
                                 QRect(342, 122, 118, 42));
    btnChiudi = Style::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(201, 188, 118, 34));
}

void TfrmPartitaIva::setNumber(const QString &text) {
    txtPartitaIva->setMaxLength(qMax(maxLength, int(text.size())));
    txtPartitaIva->setText(text);
}

void TfrmPartitaIva::open(QWidget *owner, const QString &text) {
    openDialog<TfrmPartitaIva>(owner, [&](TfrmPartitaIva &dialog) { dialog.setNumber(Text::trimmed(text)); });
}

void TfrmPartitaIva::showEvent(QShowEvent *event) {
    DialogScreen::showEvent(event);
    txtPartitaIva->setFocus();
}

void TfrmPartitaIva::btnControllaClick() {
    const QString number = Text::asciiUpper(txtPartitaIva->text());
    if (number.size() != maxLength) {
        Messages::warning(this, QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        txtPartitaIva->setFocus();
        return;
    }
    if (Checks::partitaIvaValida(number))
        Messages::information(this, QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                                   "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                                        Checks::ufficioIva(number) + u'.');
    else
        Messages::warning(this, QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                               "Non \u00E8 quindi possibile fornire informazioni relative "
                                               "all'Ufficio IVA che lo ha rilasciato."));
    accept();
}
