#pragma once
// The two kinds of screen. Working screens are single instances, maximised,
// their controls in a fixed 995 x 692 panel centred in the window; dialogs are
// fixed windows without title-bar buttons, created afresh by their opener.
#include <QDialog>
#include <QWidget>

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
    // What closing a working screen does: the main menu comes back.
    void returnToMenu();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_panel;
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

// Looks a working screen up by its instance name ("frmContratto").
namespace ScreenRegistry {
void add(QWidget *screen);
QWidget *find(const QString &objectName);
}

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
