#pragma once
// The import of customers and installations from a spreadsheet: the file,
// the column of the card each column goes to, the first rows, the dry run
// with its report of rows, then the writing, asked once.
#include "customerimport.h"

#include "forms/screens.h"

#include <optional>

class PictureButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;
class QTableWidget;

class TfrmImportaClienti : public DialogScreen {
    Q_OBJECT
public:
    explicit TfrmImportaClienti(QWidget *owner);

    QLineEdit *txtFile;
    QPushButton *btnSfoglia;
    QLabel *lblOrigine;
    QTableWidget *grdColonne;   // per column of the sheet: header, example, field (a list)
    QTableWidget *grdAnteprima; // the first rows
    QCheckBox *chkDuplicati;
    QListView *lstRighe;        // the report of rows
    QLabel *lblEsito;
    QPushButton *btnVerifica, *btnImporta, *btnStampa, *btnSalva, *btnAnnulla;
    PictureButton *cmdGuida;
    QLabel *panInfo;

    static constexpr int PreviewRows = 20;
    static const QString reportFileName;

    // Reads `path` and shows it; false (and the user told) when it cannot be read.
    bool load(const QString &path);
    // The field list of column `column` (grdColonne's third cell).
    QComboBox *fieldList(int column) const;
    // Sets column `column` to the field named ("Cliente"; empty: not imported).
    void setTarget(int column, const QString &fieldName);
    const ColumnMapping &mapping() const { return m_mapping; }
    QStringList reportLines() const;

    void btnSfogliaClick();
    bool btnVerificaClick(); // false when nothing could be checked
    void btnImportaClick();
    void btnStampaClick();
    void btnSalvaClick();

private:
    void buildLayout();
    bool dryRun();
    void showColumns();
    void showPreview();
    void mappingChanged();
    void showReport(const QStringList &lines, const QString &outcome);

    QString m_path;
    SheetTable m_table;
    ColumnMapping m_mapping;
    std::optional<ImportPlan> m_plan;
    QStringListModel *m_report;
};
