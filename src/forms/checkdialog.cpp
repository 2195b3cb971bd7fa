/*
 * Builds the shared check dialog from a Design: banner, centred prompt, an input sized to its
 * maximum length, and two buttons, with the Enter, filter and transform conventions taken from
 * FormConventions. The input's limit stays at m_maxLength, except while a longer text handed over
 * by setInput is in it. setInput widens the limit to fit, and the textChanged handler restores it
 * once the text is short enough. Subclasses supply check and call refuse to warn the user and give
 * focus back to the input.
 */
#include "checkdialog.h"

#include "gui/messages.h"
#include "gui/style.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

CheckDialog::CheckDialog(QWidget *owner, const Design &d)
    : DialogScreen(owner, QLatin1String(d.objectName), QString::fromUtf8(d.caption), QSize(520, 246), ScreenCentre),
      m_maxLength(d.maxLength) {
    Style::paintPanel(this);
    Style::staticPicture(this, QStringLiteral("imgBanner"), QLatin1String(d.banner), QRect(0, 0, 520, 72));

    auto *prompt = Style::caption(this, QString::fromUtf8(d.prompt), QRect(20, 90, 480, 20));
    prompt->setAlignment(Qt::AlignCenter);

    m_input = new QLineEdit(this);
    m_input->setObjectName(QLatin1String(d.input));
    m_input->setMaxLength(m_maxLength);
    QFont mono(QStringLiteral("Courier New"));
    mono.setPixelSize(26); // 20 points at 96 dpi
    m_input->setFont(mono);
    // Wide enough for the longest input at this size.
    const int width = qMin(400, 40 + QFontMetrics(mono).horizontalAdvance(QString(m_maxLength, u'W')));
    const int inputWidth = qBound(240, width, 330);
    // The input, a 12-pixel gap and the 118-pixel button are centred together: a 330-pixel input
    // gives (520 − 330 − 12 − 118) / 2 = 30.
    const int left = (520 - inputWidth - 12 - 118) / 2;
    m_input->setGeometry(left, 122, inputWidth, 42);
    btnControlla = Style::button(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"),
                                 QRect(left + inputWidth + 12, 122, 118, 42));
    // "Chiudi" is centred: (520 − 118) / 2 = 201.
    btnChiudi = Style::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(201, 188, 118, 34));

    auto *conventions = new FormConventions(this);
    conventions->enterChain({d.input, "btnControlla"});
    if (d.filter != FormConventions::KeyFilter::None)
        conventions->filter({d.input}, d.filter);
    if (d.transform != FormConventions::Transform::None)
        conventions->transform({d.input}, d.transform);
    connect(btnControlla, &QPushButton::clicked, this, [this] { check(m_input->text()); });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    // The input's key filter would swallow Esc before the dialog saw it.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QDialog::reject);
    // Once the text fits again the field keeps to its own limit.
    connect(m_input, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Qt truncates a line edit's text when its limit drops below the text's length, so the
        // limit returns only once the text fits and a handed-over text is never cut.
        if (text.size() <= m_maxLength)
            m_input->setMaxLength(m_maxLength);
    });
}

void CheckDialog::setInput(const QString &text) {
    // A limit of 16 with an 18-character text becomes 18 until the text shrinks again.
    m_input->setMaxLength(qMax(m_maxLength, int(text.size())));
    m_input->setText(text);
}

void CheckDialog::showEvent(QShowEvent *event) {
    DialogScreen::showEvent(event);
    // The focus goes to the input on every show, not only the first.
    m_input->setFocus();
}

void CheckDialog::refuse(const QString &warning) {
    Messages::warning(this, warning);
    m_input->setFocus();
}
