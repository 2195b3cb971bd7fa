/*
 * Builds the main menu from SVG pictures on the panel and connects each clickable picture to one
 * action. The Clienti, Contratti and Interventi columns each have a picture, a button and a note,
 * and all three open the same working screen, which is looked up by name. The other pictures open
 * the reports, the info and splash dialogs, help and the maker's web page, or end the run.
 * buildLayout must run before the connections, because they read the pointers it fills. Ending the
 * run always goes through Program::terminate, which only counts the request while a
 * TerminationRecorder exists.
 */
#include "frmavvio.h"

#include "frminfo.h"
#include "frmsplash.h"
#include "helptopics.h"
#include "maker.h"
#include "gui/picturebutton.h"
#include "gui/style.h"

#include "gui/desktopopen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>

SingleScreen<TfrmAvvio> frmAvvio{"frmAvvio"};

namespace {
// A picture that does not react to clicks: the SVG is rendered at the geometry's size, and mouse
// events pass to whatever widget lies beneath the label.
QLabel *decoration(QWidget *parent, const QString &name, const QString &picture, const QRect &geometry) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setPixmap(QIcon(picture).pixmap(geometry.size()));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The order of kColumns must match the order of the pointer arrays in buildLayout, because they
// are paired by index.
struct Column {
    const char *area;    // Clienti, Contratti, Interventi
    const char *picture; // file stem below :/menu/
};
constexpr Column kColumns[] = {{"Clienti", "clienti"}, {"Contratti", "contratti"}, {"Interventi", "interventi"}};
// Column i starts at 35 + i * 315, giving x = 35, 350 and 665. The last column ends at 960.
constexpr int kColumnLeft = 35;
constexpr int kColumnWidth = 295;
constexpr int kColumnGap = 20;
}

TfrmAvvio::TfrmAvvio() : WorkingScreen(QStringLiteral("frmAvvio"), QStringLiteral(" Ordivo")) {
    buildLayout();

    // The picture, the button and the note of one column all lead to the same screen.
    for (PictureButton *b : {imgContratti, btnContratti, infContratti})
        connect(b, &PictureButton::clicked, this, [this] { openArea("frmContratto"); });
    for (PictureButton *b : {imgClienti, btnClienti, infClienti})
        connect(b, &PictureButton::clicked, this, [this] { openArea("frmClienti"); });
    for (PictureButton *b : {imgInterventi, btnInterventi, infInterventi})
        connect(b, &PictureButton::clicked, this, [this] { openArea("frmMenuLavoro"); });
    connect(imgRapporti, &PictureButton::clicked, this, [this] { openArea("frmRapporto"); });
    connect(imgInfo, &PictureButton::clicked, this, [this] { openDialog<TfrmInfo>(this); });
    connect(imgGuida, &PictureButton::clicked, this, [this] { showHelp(this, HelpTopic::General); });
    connect(imgSito, &PictureButton::clicked, this, [this] { DesktopOpen::open(this, Maker::webAddress); });
    connect(imgCopyright, &PictureButton::clicked, this, [this] { openDialog<TfrmSplash>(this); });
    connect(imgEsci, &PictureButton::clicked, this, [] { Program::terminate(); });
}

// The background is created first and covers the panel's current rect, so every later sibling is
// stacked above it.
void TfrmAvvio::buildLayout() {
    QWidget *p = panel();
    decoration(p, QStringLiteral("imgSfondo"), QStringLiteral(":/menu/sfondo.svg"), p->rect());

    imgTitolo = decoration(p, QStringLiteral("imgTitolo"), QStringLiteral(":/menu/titolo.svg"), {297, 14, 400, 72});
    imgSottotitolo =
        decoration(p, QStringLiteral("imgSottotitolo"), QStringLiteral(":/menu/sottotitolo.svg"), {197, 88, 600, 26});
    imgInfo = Style::picture(p, QStringLiteral("imgInfo"), QStringLiteral(":/menu/info.svg"), {18, 18, 44, 44});
    imgGuida = Style::picture(p, QStringLiteral("imgGuida"), QStringLiteral(":/menu/guida.svg"), {933, 18, 44, 44});
    imgDitta = Style::picture(p, QStringLiteral("imgDitta"), QStringLiteral(":/menu/ditta.svg"), {70, 18, 44, 44});

    PictureButton **pictures[] = {&imgClienti, &imgContratti, &imgInterventi};
    PictureButton **buttons[] = {&btnClienti, &btnContratti, &btnInterventi};
    PictureButton **notes[] = {&infClienti, &infContratti, &infInterventi};
    // Each widget is inset 12 px on both sides, so its width is 295 - 24 = 271. For i = 1, x = 350
    // and the widgets sit at x = 362, at y = 161, 382 and 447.
    for (int i = 0; i < 3; ++i) {
        const Column &c = kColumns[i];
        const int x = kColumnLeft + i * (kColumnWidth + kColumnGap);
        const QString area = QLatin1String(c.area);
        const QString stem = QStringLiteral(":/menu/") + QLatin1String(c.picture);
        // Picture buttons keep a 3-pixel margin around their picture.
        *pictures[i] = Style::picture(p, QStringLiteral("img") + area, stem + QStringLiteral(".svg"),
                                      {x + 12, 161, kColumnWidth - 24, 212});
        *buttons[i] = Style::picture(p, QStringLiteral("btn") + area, stem + QStringLiteral("_btn.svg"),
                                     {x + 12, 382, kColumnWidth - 24, 56});
        *notes[i] = Style::picture(p, QStringLiteral("inf") + area, stem + QStringLiteral("_inf.svg"),
                                   {x + 12, 447, kColumnWidth - 24, 146});
    }

    imgCopyright =
        Style::picture(p, QStringLiteral("imgCopyright"), QStringLiteral(":/menu/copyright.svg"), {18, 636, 250, 40});
    imgSito = Style::picture(p, QStringLiteral("imgSito"), QStringLiteral(":/menu/sito.svg"), {362, 636, 270, 40});
    imgEsci = Style::picture(p, QStringLiteral("imgEsci"), QStringLiteral(":/shell/esci.svg"), {925, 630, 52, 52});
    // The fourth area lies in the bottom band, leaving the three columns as they were.
    imgRapporti =
        Style::picture(p, QStringLiteral("imgRapporti"), QStringLiteral(":/menu/rapporti.svg"), {640, 631, 276, 50});
}

// If no screen is registered under the name, the click does nothing.
void TfrmAvvio::openArea(const char *screen) {
    if (QWidget *target = ScreenRegistry::find(QLatin1String(screen)))
        switchTo(target);
}

// Closing the menu window ends the whole run instead of only hiding the menu.
void TfrmAvvio::closeEvent(QCloseEvent *event) {
    event->accept();
    Program::terminate();
}

namespace Program {
namespace {
// A function-local static, so the pointer is null before any recorder exists, and terminate and
// the recorder share it. Only one recorder is active: a newer one replaces the older, and
// destroying either clears it.
TerminationRecorder *&currentRecorder() {
    static TerminationRecorder *recorder = nullptr;
    return recorder;
}
}

// Under a recorder, a request only raises its count and the application keeps running.
void terminate() {
    if (TerminationRecorder *r = currentRecorder()) {
        ++r->requests;
        return;
    }
    // exit(), not quit(): the hidden working screens refuse to close, and
    // nothing may hold up the end of the run.
    QCoreApplication::exit(0);
}

// The destructor clears the pointer without checking that it still points to this recorder.
TerminationRecorder::TerminationRecorder() { currentRecorder() = this; }
TerminationRecorder::~TerminationRecorder() { currentRecorder() = nullptr; }
}
