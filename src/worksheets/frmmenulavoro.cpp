/*
 * The year menu in front of the work sheets: it asks for a year either to open the card over that
 * year's archive or to open the cost summary filter. Each show resets both years to the current
 * one and lblMemory to "avvio". An "Apri" button checks the year, writes the archive path (the
 * program folder, the year and ".lav") into the target screen, records the destination in
 * lblMemory and closes. closeEvent reads lblMemory to pick the next screen, so a destination must
 * be stored before close() is called.
 */
#include "frmmenulavoro.h"

#include "costsummary.h"
#include "frmlavoro.h"
#include "frmmenuriepcosti.h"

#include "platform/clock.h"
#include "gui/messages.h"
#include "platform/programfolder.h"
#include "platform/text.h"
#include "forms/formconventions.h"
#include "shell/helptopics.h"
#include "gui/picturebutton.h"
#include "gui/style.h"

#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The single menu instance.
SingleScreen<TfrmMenuLavoro> frmMenuLavoro{"frmMenuLavoro"};

TfrmMenuLavoro::TfrmMenuLavoro()
    : WorkingScreen(QStringLiteral("frmMenuLavoro"), QStringLiteral(" Ordivo - Emissione Schede di Lavoro")) {
    buildLayout();

    auto *conventions = new FormConventions(this);
    // Both year fields accept digits only; Enter in each goes to its own "Apri" button.
    conventions->filter({"txtAnnoLavoro", "txtAnnoRiepLavoro"}, FormConventions::KeyFilter::Digits);
    conventions->enterChain({"txtAnnoLavoro", "btnApriLavoro"});
    conventions->enterChain({"txtAnnoRiepLavoro", "btnApriRiepLavoro"});

    connect(btnApriLavoro, &QPushButton::clicked, this, &TfrmMenuLavoro::btnApriLavoroClick);
    connect(btnApriRiepLavoro, &QPushButton::clicked, this, &TfrmMenuLavoro::btnApriRiepLavoroClick);
    connect(imgGuida, &PictureButton::clicked, this, [this] { showHelp(this, HelpTopic::WorkSheets); });
    connect(imgEsci, &PictureButton::clicked, this, &QWidget::close);
}

void TfrmMenuLavoro::buildLayout() {
    QWidget *p = panel();
    Style::paintPanel(p);

    Style::titleBand(p, QStringLiteral("Emissione Schede di Lavoro"));
    // Placed from the panel's width as it is now: the guide icon spans width−114 to width−66 and
    // Esci spans width−58 to width−10, leaving an 8 px gap.
    imgGuida = Style::picture(p, QStringLiteral("imgGuida"), QStringLiteral(":/menu/guida.svg"), {p->width() - 114, 8, 48, 48});
    imgEsci = Style::picture(p, QStringLiteral("imgEsci"), QStringLiteral(":/shell/esci.svg"), {p->width() - 58, 8, 48, 48});

    auto *info = Style::caption(p,
                                QStringLiteral("In questo ambiente è possibile emettere Schede di Lavoro per registrare "
                                               "gli interventi tecnici eseguiti sugli impianti e visualizzare i riepiloghi."),
                                {40, 88, 915, 44});
    info->setWordWrap(true);
    QFont infoFont = info->font();
    infoFont.setPixelSize(15);
    info->setFont(infoFont);

    // The pixmap is rendered from the SVG at size(), so the geometry must be set first to get
    // 400×400.
    auto *picture = new QLabel(p);
    picture->setObjectName(QStringLiteral("imgInterventi"));
    picture->setGeometry(60, 190, 400, 400);
    picture->setPixmap(QIcon(QStringLiteral(":/menu/interventi.svg")).pixmap(picture->size()));
    picture->setAlignment(Qt::AlignCenter);

    // Holds addresses of the member pointers, so the loop fills txtAnno… and btnApri… directly.
    struct Choice {
        const char *frame;
        const char *title;
        const char *field;
        const char *button;
        QLineEdit **edit;
        QPushButton **open;
        int top;
    };
    // Frames at y 200 and 360, 120 tall with 40 px between them; the invoices frame at 520 keeps
    // the same spacing.
    const Choice choices[] = {
        {"fraLavoro", "Archivio Schede di Lavoro:", "txtAnnoLavoro", "btnApriLavoro", &txtAnnoLavoro, &btnApriLavoro, 200},
        {"fraRiepLavoro", "Riepilogo Schede di Lavoro emesse:", "txtAnnoRiepLavoro", "btnApriRiepLavoro",
         &txtAnnoRiepLavoro, &btnApriRiepLavoro, 360},
    };
    // All offsets are relative to the frame; for the first, the year edit lands at (610, 262) and
    // "Apri" at (790, 262).
    for (const Choice &c : choices) {
        const QRect frame(520, c.top, 420, 120);
        Style::section(p, QLatin1String(c.frame), QString(), frame);
        Style::caption(p, QString::fromUtf8(c.title), {frame.left() + 24, frame.top() + 18, 370, 24}, true);
        Style::caption(p, QStringLiteral("Anno:"), {frame.left() + 24, frame.top() + 68, 60, 24});
        *c.edit = Style::edit(p, QLatin1String(c.field), 4, {frame.left() + 90, frame.top() + 62, 110, 34});
        (*c.edit)->setAlignment(Qt::AlignCenter);
        *c.open = Style::button(p, QLatin1String(c.button), QStringLiteral("Apri"),
                                {frame.left() + 270, frame.top() + 62, 120, 34});
    }

    const QRect invoices(520, 520, 420, 120);
    Style::section(p, QStringLiteral("fraFatture"), QString(), invoices);
    Style::caption(p, QStringLiteral("Fatture elettroniche emesse:"),
                   {invoices.left() + 24, invoices.top() + 18, 370, 24}, true);
    // Placed here but not connected in this class.
    cmdFatture = Style::button(p, QStringLiteral("cmdFatture"), QStringLiteral("Fatture emesse"),
                               {invoices.left() + 190, invoices.top() + 62, 200, 34});

    // "avvio" until a choice is made, so plain closing returns to the start screen.
    lblMemory = handOverField(p, QStringLiteral("lblMemory"), QStringLiteral("avvio"));
}

void TfrmMenuLavoro::showEvent(QShowEvent *event) {
    WorkingScreen::showEvent(event);
    const QString year = Clock::today().toString(QStringLiteral("yyyy"));
    txtAnnoLavoro->setText(year);
    txtAnnoRiepLavoro->setText(year);
    // Reset on every show, so a destination left from an earlier visit cannot redirect the next
    // close.
    lblMemory->setText(QStringLiteral("avvio"));
    txtAnnoLavoro->setFocus(Qt::OtherFocusReason);
}

// Returns empty on failure and focuses the field again; callers treat an empty result as "stop".
QString TfrmMenuLavoro::yearOf(QLineEdit *field) {
    if (!CostSummary::isYear(field->text())) {
        Messages::warning(this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        field->setFocus(Qt::OtherFocusReason);
        return QString();
    }
    return Text::trimmed(field->text());
}

void TfrmMenuLavoro::btnApriLavoroClick() {
    const QString year = yearOf(txtAnnoLavoro);
    if (!year.isEmpty())
        openYear(year);
}

void TfrmMenuLavoro::openYear(const QString &year) {
    // With no card instance, nothing changes and the menu stays open.
    if (!frmLavoro)
        return;
    // Concatenated as is; no separator is added between the folder and the year.
    frmLavoro->lblFile->setText(ProgramFolder::path() + year + QStringLiteral(".lav"));
    frmLavoro->setWindowTitle(QStringLiteral(" Ordivo - Archivio Schede di Lavoro anno ") + year);
    // Must be set before close(), because closeEvent reads it to switch to the card.
    lblMemory->setText(QStringLiteral("lavoro"));
    close();
}

void TfrmMenuLavoro::btnApriRiepLavoroClick() {
    const QString year = yearOf(txtAnnoRiepLavoro);
    if (year.isEmpty() || !frmMenuRiepCosti)
        return;
    frmMenuRiepCosti->lblFile->setText(ProgramFolder::path() + year + QStringLiteral(".lav"));
    frmMenuRiepCosti->setWindowTitle(QStringLiteral(" Ordivo - Riepilogo Schede di Lavoro anno ") + year);
    // The year labels are also set directly below rather than left to txtAnno's change handler.
    frmMenuRiepCosti->txtAnno->setText(year);
    frmMenuRiepCosti->lblAnnoInizio->setText(year);
    frmMenuRiepCosti->lblAnnoFine->setText(year);
    lblMemory->setText(QStringLiteral("rieplavoro"));
    close();
}

void TfrmMenuLavoro::closeEvent(QCloseEvent *event) {
    const QString memory = Text::trimmed(lblMemory->text());
    QWidget *next = nullptr;
    // Compared after trimming; any other value leaves next null.
    if (memory == QLatin1String("avvio"))
        next = ScreenRegistry::find(QStringLiteral("frmAvvio"));
    else if (memory == QLatin1String("lavoro"))
        next = frmLavoro;
    else if (memory == QLatin1String("rieplavoro"))
        next = frmMenuRiepCosti;
    // An unknown memory or a screen that is not found lets the close go through normally.
    if (!next) {
        event->accept(); // only the window's own closing
        return;
    }
    // The close is refused and this screen hands over to the next one instead; a hidden menu only
    // refuses it.
    event->ignore();
    if (isVisible())
        switchTo(next);
}
