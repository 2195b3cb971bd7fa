/*
 * Builds the help dialog: a white title band with the logo and the topic title, a read-only text
 * area, and a link to the shipped PDF guide. showHelp is the entry point. It looks up the page for
 * a topic and passes a callback to openDialog that writes the page's title and text into the
 * dialog. Until that happens, lblTitolo shows only its placeholder text.
 */
#include "frmguida.h"

#include "helptopics.h"
#include "gui/linklabel.h"
#include "gui/picturebutton.h"
#include "gui/shippeddocument.h"
#include "gui/style.h"

#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TfrmGuida::TfrmGuida(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmGuida"), QStringLiteral(" Guida all'utilizzo del software"),
                   QSize(670, 572), ScreenCentre) {
    buildLayout();
    connect(lnkWeb, &LinkLabel::activated, this, &TfrmGuida::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmGuida::buildLayout() {
    Style::paintPanel(this);

    // Created before the logo and the title, so both are drawn over the white band. Its bottom
    // border uses the section line colour.
    auto *band = new QLabel(this);
    band->setGeometry(0, 0, width(), 76);
    band->setStyleSheet(QStringLiteral("QLabel { background-color: white; border-bottom: 1px solid %1; }")
                            .arg(Style::sectionLine.name()));

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(18, 12, 52, 52);
    imgLogo->setPixmap(QIcon(QStringLiteral(":/shell/logo.svg")).pixmap(QSize(52, 52)));

    // Placeholder title, replaced by showHelp with the chosen topic's title.
    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setGeometry(84, 14, 570, 48);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(21);
    title.setBold(true);
    lblTitolo->setFont(title);
    lblTitolo->setWordWrap(true);
    lblTitolo->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(Style::crimson.name()));

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setGeometry(18, 92, 634, 410);
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont text(QStringLiteral("Verdana"));
    text.setPixelSize(13);
    text.setBold(true);
    txtGuida->setFont(text);
    txtGuida->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: #2b3440;"
                                           " border: 1px solid %1; padding: 6px 4px; }")
                                .arg(Style::sectionLine.name()));

    imgPDF = Style::picture(this, QStringLiteral("imgPDF"), QStringLiteral(":/shell/pdf.svg"), {16, 514, 42, 42});
    lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"), this);
    // The width comes from sizeHint, so the link's area matches its text.
    lnkWeb->setGeometry(64, 524, lnkWeb->sizeHint().width(), 24);
    lnkWeb->attach(imgPDF);

    btnChiudi = Style::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), {532, 518, 120, 34});
}

// Opens the PDF guide by its file name, Guida.pdf.
void TfrmGuida::lnkWebClick() { ShippedDocument::open(this, QStringLiteral("Guida.pdf")); }

// The page is looked up before the dialog opens, so the callback only copies its title and text
// into the controls.
void showHelp(QWidget *owner, HelpTopic topic) {
    const HelpPage page = helpPage(topic);
    openDialog<TfrmGuida>(owner, [&](TfrmGuida &d) {
        d.lblTitolo->setText(page.title);
        d.txtGuida->setPlainText(page.text());
    });
}
