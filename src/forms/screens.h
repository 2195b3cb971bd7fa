#pragma once
// The two kinds of screen. Working screens are single instances, maximised,
// their controls in a fixed 995 x 692 panel centred in the window; dialogs are
// fixed windows without title-bar buttons, created afresh by their opener.
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;

class WorkingScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 995;
    static constexpr int PanelHeight = 692;

    WorkingScreen(const QString &objectName, const QString &caption);
    QWidget *panel() const { return m_panel; }

    // Shows `target` first, then hides this screen: never a moment without a window.
    void switchTo(QWidget *target);
    // As switchTo, and leaving `target` brings this screen back as it was
    // left, not the main menu.
    void handOver(WorkingScreen *target);
    void returnToMenu();
    // What closing a working screen does: the screen that handed over to it
    // comes back, or else the main menu.
    void goBack();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The screen is hidden, never destroyed, and goes back.
    void closeEvent(QCloseEvent *event) override;
    // Tab and Shift+Tab reach controls on pages not shown, showing their page.
    bool focusNextPrevChild(bool next) override;
    // A show that starts a new visit: not the window manager restoring the
    // window, nor this screen coming back from one it handed over to.
    bool newVisit(const QShowEvent *event) const;

private:
    void bringForward(QWidget *target);

    QWidget *m_panel;
    QPointer<WorkingScreen> m_opener; // set while a screen that handed over waits
    bool m_comingBack = false;
};

class DialogScreen : public QDialog {
    Q_OBJECT
public:
    enum Placement { ScreenCentre, OwnerCentre };
    DialogScreen(QWidget *owner, const QString &objectName, const QString &caption, QSize size,
                 Placement placement);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Placement m_placement;
};

// A hidden hand-over field (lblMemory, lblPosizione, lblFile01...).
QLabel *handOverField(QWidget *parent, const QString &name, const QString &text = QString());

// The single-instance screens, by their instance names ("frmContratto").
// Start-up declares how each is made and makes only the login screen; any
// other is made the first time it is asked for, and only once.
namespace ScreenRegistry {
// Each working and access screen enters itself as it is made.
void add(QWidget *screen);
// How the screen of that name is made when first asked for.
void declare(const QString &objectName, std::function<QWidget *()> make);
// The screen of that name, made now if it is declared and not made yet.
QWidget *find(const QString &objectName);
// The screen of that name if it has been made; never makes it.
QWidget *made(const QString &objectName);
// Sets the screen of that name (null: none), as a test does with its own.
void put(const QString &objectName, QWidget *screen);
// Forgets every screen and declaration (end of the run).
void clear();
}

// The global instance of a single-instance screen (frmContratto): reads as
// the pointer it stands for, the screen being made on first use.
template <class Screen>
class SingleScreen {
public:
    explicit constexpr SingleScreen(const char *objectName) : m_name(objectName) {}
    Screen *get() const { return qobject_cast<Screen *>(ScreenRegistry::find(QLatin1String(m_name))); }
    Screen *operator->() const { return get(); }
    operator Screen *() const { return get(); }
    bool made() const { return ScreenRegistry::made(QLatin1String(m_name)); }
    const char *name() const { return m_name; }
    SingleScreen &operator=(Screen *screen) {
        ScreenRegistry::put(QLatin1String(m_name), screen);
        return *this;
    }

private:
    const char *m_name;
};

// Opens a dialog as every opener does: a fresh instance owned by the opener,
// prepared, shown modally, destroyed when it returns.
template <class Dialog, class Prepare>
int openDialog(QWidget *owner, Prepare prepare) {
    auto *dialog = new Dialog(owner);
    prepare(*dialog);
    const int result = dialog->exec();
    delete dialog;
    return result;
}
template <class Dialog>
int openDialog(QWidget *owner) {
    return openDialog<Dialog>(owner, [](Dialog &) {});
}
