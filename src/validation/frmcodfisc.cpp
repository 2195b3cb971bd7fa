#include "frmcodfisc.h"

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
constexpr int maxLength = 16;
}

TfrmCodFisc::TfrmCodFisc(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmCodFisc"), QStringLiteral(" Controllo codice fiscale"), QSize(520, 246),
                   ScreenCentre) {
    buildLayout();
    auto *conventions = new FormConventions(this);
    conventions->enterChain({"txtCodFisc", "btnControlla"});
    conventions->transform({"txtCodFisc"}, FormConventions::Transform::TrimUpper);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    // Once the text fits again the field keeps to its own limit.
    connect(txtCodFisc, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.size() <= maxLength)
            txtCodFisc->setMaxLength(maxLength);
    });
}

void TfrmCodFisc::buildLayout() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Style::panelBack);
    setPalette(pal);

    auto *banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("imgBanner"));
    banner->setGeometry(0, 0, 520, 72);
    banner->setPixmap(QIcon(QStringLiteral(":/dialogs/codfisc.svg")).pixmap(banner->size(), devicePixelRatioF()));

    auto *prompt = Style::caption(this, QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                                  QRect(20, 90, 480, 20));
    prompt->setAlignment(Qt::AlignCenter);

    txtCodFisc = new QLineEdit(this);
    txtCodFisc->setObjectName(QStringLiteral("txtCodFisc"));
    txtCodFisc->setMaxLength(maxLength);
    QFont mono(QStringLiteral("Courier New"));
    mono.setPixelSize(26); // 20 points at 96 dpi
    txtCodFisc->setFont(mono);
    txtCodFisc->setGeometry(44, 122, 300, 42);
    btnControlla = Style::button(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"),
                                 QRect(356, 122, 118, 42));
    btnChiudi = Style::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(201, 188, 118, 34));
}

void TfrmCodFisc::setCode(const QString &text) {
    txtCodFisc->setMaxLength(qMax(maxLength, int(text.size())));
    txtCodFisc->setText(text);
}

void TfrmCodFisc::open(QWidget *owner, const QString &text) {
    openDialog<TfrmCodFisc>(owner, [&](TfrmCodFisc &dialog) { dialog.setCode(Text::trimmed(text)); });
}

void TfrmCodFisc::showEvent(QShowEvent *event) {
    DialogScreen::showEvent(event);
    txtCodFisc->setFocus();
}

void TfrmCodFisc::btnControllaClick() {
    const QString code = Text::asciiUpper(txtCodFisc->text());
    txtCodFisc->setText(code);
    if (code.size() != maxLength) {
        Messages::warning(this, QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        txtCodFisc->setFocus();
        return;
    }
    // A character outside "0".."Z" is never looked up: the code counts as wrong.
    if (Checks::codiceFiscaleValido(code))
        Messages::information(this, QStringLiteral("Il codice fiscale digitato \u00E8 VALIDO."));
    else
        Messages::warning(this, QStringLiteral("Attenzione: il codice fiscale digitato \u00E8 ERRATO."));
    accept();
}
