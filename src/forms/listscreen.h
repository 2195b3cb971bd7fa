#pragma once
// The one list screen: fixed-pitch lines, "Trova" walking the matches, a
// printout of the lines, and a double click that opens the record a line
// was built from. A list states its lines, its title and what opening does.
#include "listlines.h"
#include "screens.h"

class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class ListModel;

class ListScreen : public DialogScreen {
    Q_OBJECT
public:
    struct Design {
        const char *objectName;
        const char *caption;
        const char *printTitle;
        const char *printCaption = "Stampa";
        bool enterMovesToFind = true; // Enter in txtTrova moves the focus to "Trova"
        // Where the last text searched is kept when it outlives the screen
        // (for the whole run); null: forgotten on every show.
        QString *keptFind = nullptr;
        // False for a list whose lines open nothing: a double click does
        // nothing and the screen stays open.
        bool opensLines = true;
    };
    ListScreen(QWidget *owner, const Design &design);

    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    QListView *lstRecords;
    QPushButton *btnChiudi;
    QPushButton *btnStampa;

    const ListLines &lines() const;
    int selectedRow() const; // -1: none
    void selectRow(int row);

    void btnTrovaClick();
    void btnStampaClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    // Adds the lines, built afresh each time the screen is shown. A Failure
    // (an archive that cannot be read) keeps the lines added so far and is
    // shown to the user; the screen stays usable.
    virtual void build(ListLines &lines) = 0;
    // A double click on `line`, when the list opens its lines; the screen
    // closes afterwards.
    virtual void open(const ListLine &line) = 0;
    // Before printing: may change the title and the lines, or return false
    // to print nothing. By default the lines go out unchanged.
    virtual bool printout(QString &title, QStringList &lines);
    // Replaces the lines shown (a screen that lists on demand, not on show).
    void setLines(ListLines lines);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a double click or Enter on a line does, when the list opens its lines.
    void openLine(const QModelIndex &index);

    ListModel *m_model;
    QString m_printTitle;
    QString m_remembered; // the last text searched, folded
    QString *m_keptFind;
    QString &remembered() { return m_keptFind ? *m_keptFind : m_remembered; }
};
