/*
 * Builds the two screen kinds and the registry of single working screens. A working screen enters
 * itself in the registry under its object name when built. handOver records the current screen as
 * the target's opener, so closing the target brings the opener back; a close becomes goBack, so
 * working screens are only hidden. The registry makes a declared screen on its first find.
 */
#include "screens.h"

#include "formconventions.h"

#include <QCloseEvent>

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>

#include "gui/style.h"

WorkingScreen::WorkingScreen(const QString &objectName, const QString &caption)
    : QWidget(nullptr), m_panel(new QWidget(this)) {
    setObjectName(objectName);
    setWindowTitle(caption);
    m_panel->setObjectName(QStringLiteral("panel"));
    Style::paintPanel(this); // the margins around the panel match it
    m_panel->setFixedSize(PanelWidth, PanelHeight);
    m_panel->setMouseTracking(true);
    setMinimumSize(PanelWidth, PanelHeight);
    resize(PanelWidth, PanelHeight);
    setWindowState(Qt::WindowMaximized);
    ScreenRegistry::add(this);
}

void WorkingScreen::bringForward(QWidget *target) {
    if (target) {
        target->setWindowState(target->windowState() | Qt::WindowMaximized);
        target->show();
        target->raise();
        target->activateWindow();
    }
    hide();
}

void WorkingScreen::switchTo(QWidget *target) {
    // Reached another way, a screen no longer goes back to whoever handed over to it before.
    if (auto *screen = qobject_cast<WorkingScreen *>(target))
        screen->m_opener = nullptr;
    bringForward(target);
}

void WorkingScreen::handOver(WorkingScreen *target) {
    switchTo(target);
    // Set after switchTo, because switchTo clears the target's opener. A screen handing over to
    // itself records no opener.
    if (target && target != this)
        target->m_opener = this;
}

void WorkingScreen::closeEvent(QCloseEvent *event) {
    // Ignored, so the window is never closed or destroyed; a close on an already hidden screen
    // does nothing.
    event->ignore();
    if (isVisible())
        goBack();
}

void WorkingScreen::returnToMenu() { switchTo(ScreenRegistry::find(QStringLiteral("frmAvvio"))); }

void WorkingScreen::goBack() {
    // Copied and cleared first, so a screen is returned to only once. The QPointer is null if the
    // opener was destroyed, and then the menu is shown instead.
    const QPointer<WorkingScreen> opener = m_opener;
    m_opener = nullptr;
    if (!opener) {
        returnToMenu();
        return;
    }
    // Its own way back stays as it was.
    opener->m_comingBack = true;
    bringForward(opener);
    if (opener)
        opener->m_comingBack = false;
}

// Spontaneous shows come from the window system, for example restoring a minimised window, and not
// from the program calling show.
bool WorkingScreen::newVisit(const QShowEvent *event) const { return !event->spontaneous() && !m_comingBack; }

bool WorkingScreen::focusNextPrevChild(bool next) {
    return FormConventions::tabAcrossPages(this, next) || QWidget::focusNextPrevChild(next);
}

void WorkingScreen::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Without a window manager nobody maximises the window: fill the screen ourselves.
    QTimer::singleShot(0, this, [this] {
        const QScreen *s = screen();
        if (!s || !isVisible())
            return;
        const QRect area = s->availableGeometry();
        if (frameGeometry().width() < area.width() - 40 || frameGeometry().height() < area.height() - 80)
            setGeometry(area);
    });
}

void WorkingScreen::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Centres the panel and pins it to the top-left when the window is smaller. Example: a
    // 1280-wide window puts it at x = (1280 - 995) / 2 = 142.
    m_panel->move(qMax(0, (width() - PanelWidth) / 2), qMax(0, (height() - PanelHeight) / 2));
}

DialogScreen::DialogScreen(QWidget *owner, const QString &objectName, const QString &caption, QSize size,
                           Placement placement)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_placement(placement) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(size);
    setModal(true);
}

void DialogScreen::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    QRect area;
    // Without an owner, or with ScreenCentre, the primary screen's available area is used. If
    // there is neither, the dialog stays where the system placed it.
    if (m_placement == OwnerCentre && parentWidget())
        area = parentWidget()->window()->frameGeometry();
    else if (QScreen *s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

QLabel *handOverField(QWidget *parent, const QString &name, const QString &text) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setVisible(false);
    label->setAttribute(Qt::WA_DontShowOnScreen, true);
    return label;
}

namespace ScreenRegistry {
namespace {
QHash<QString, QPointer<QWidget>> &screens() {
    static QHash<QString, QPointer<QWidget>> all;
    return all;
}
QHash<QString, std::function<QWidget *()>> &makers() {
    static QHash<QString, std::function<QWidget *()>> all;
    return all;
}
QSet<QString> &making() {
    static QSet<QString> names;
    return names;
}
}
void add(QWidget *screen) { screens().insert(screen->objectName(), screen); }
void declare(const QString &objectName, std::function<QWidget *()> make) { makers().insert(objectName, make); }
QWidget *made(const QString &objectName) { return screens().value(objectName); }
QWidget *find(const QString &objectName) {
    if (QWidget *screen = made(objectName))
        return screen;
    const auto maker = makers().constFind(objectName);
    // A screen asking for itself while it is being made gets what is there.
    if (maker == makers().cend() || making().contains(objectName))
        return nullptr;
    making().insert(objectName);
    QWidget *screen = (*maker)();
    making().remove(objectName);
    screens().insert(objectName, screen);
    return screen;
}
void put(const QString &objectName, QWidget *screen) {
    if (screen)
        screens().insert(objectName, screen);
    else
        screens().remove(objectName);
}
void clear() {
    // Forgets the pointers and makers only; the screens themselves are not deleted here.
    screens().clear();
    makers().clear();
}
}
