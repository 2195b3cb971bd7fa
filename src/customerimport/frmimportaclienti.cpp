/*
 * Drives the import of customers from a spreadsheet. A chosen file is read into a table, and the
 * mapping of columns to fields is recalled from earlier runs. The column grid lets each column get
 * a field, and the preview greys the columns left out. Verifica runs the dry run and shows its
 * report. Importa reruns it, asks for confirmation and writes through CustomerImport::write.
 * Loading a file, changing the mapping or toggling the duplicates box drops m_plan and the report,
 * so a stale report is not left on screen.
 */
#include "frmimportaclienti.h"

#include "mappingmemory.h"

#include "forms/formconventions.h"
#include "forms/listprintout.h"
#include "gui/filedialogs.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "platform/errors.h"
#include "platform/programfolder.h"
#include "platform/wholefile.h"
#include "shell/helptopics.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringListModel>
#include <QTableWidget>

namespace {

// A new ArchiveFile for Clienti.pro in the program folder is made on each call, for the dry run
// and for the write alike.
ArchiveFile customers() { return ArchiveFile(ProgramFolder::file(QStringLiteral("Clienti.pro")), Layouts::cliente()); }

// This is the first entry of each field list. Its data is -1, the same value the mapping uses for
// a column with no target.
const QString kLeftOut = QStringLiteral("(non importare)");

// A busy cursor for the length of a scope.
struct Busy {
    // Each Busy pushes one override cursor and its destructor pops it. The cursor therefore comes
    // back even when the read or the plan throws.
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
};

}

const QString TfrmImportaClienti::reportFileName = QStringLiteral("Importazione_Clienti.txt");

TfrmImportaClienti::TfrmImportaClienti(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmImportaClienti"),
                   QStringLiteral(" Importa Clienti e impianti da foglio di calcolo"), QSize(920, 690), ScreenCentre),
      m_report(new QStringListModel(this)) {
    buildLayout();

    auto *conventions = new FormConventions(this, panInfo);
    conventions->hints({
        {"btnSfoglia", "Sceglie il foglio di calcolo da importare."},
        {"grdColonne", "Per ogni colonna del foglio, il campo della scheda in cui va; due colonne nello stesso campo "
                       "vengono unite."},
        {"grdAnteprima", "Le prime righe del foglio, come sono state lette."},
        {"chkDuplicati", "Importa anche le righe che sembrano riferite a Clienti gi\u00E0 in archivio."},
        {"lstRighe", "Le righe che perdono dati, hanno avvisi o vengono saltate, con il numero di riga del foglio."},
        {"btnVerifica", "Controlla tutte le righe senza scrivere nulla in archivio."},
        {"btnImporta", "Controlla le righe e, dopo la conferma, le aggiunge all'archivio Clienti."},
        {"btnStampa", "Stampa il rapporto delle righe."},
        {"btnSalva", "Salva il rapporto delle righe in un file di testo nella cartella del programma."},
        {"btnAnnulla", "Chiude questa finestra senza importare."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    });

    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmImportaClienti::btnSfogliaClick);
    connect(btnVerifica, &QPushButton::clicked, this, &TfrmImportaClienti::btnVerificaClick);
    connect(btnImporta, &QPushButton::clicked, this, &TfrmImportaClienti::btnImportaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmImportaClienti::btnStampaClick);
    connect(btnSalva, &QPushButton::clicked, this, &TfrmImportaClienti::btnSalvaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // Toggling the box drops the plan and the report, because the choice between skipping and
    // warning on look-alikes was made from this box.
    connect(chkDuplicati, &QCheckBox::toggled, this, [this] { showReport({}, QString()); });
    connect(cmdGuida, &QAbstractButton::clicked, this, [this] { showHelp(this, HelpTopic::ImportCustomers); });
    showReport({}, QString());
}

void TfrmImportaClienti::btnSfogliaClick() {
    const QString path = FileDialogs::openFile(
        this, QStringLiteral("Selezionare il foglio di calcolo da importare:"),
        {QStringLiteral("Fogli di calcolo (*.csv *.ods *.xlsx)"), QStringLiteral("Tutti i file (*)")});
    if (!path.isEmpty())
        load(path);
}

// The file is read and tables with fewer than two rows (a header plus at least one data row) are
// rejected. Only after that are the path, table and mapping replaced, so a failed load leaves the
// previous file in place. Returns whether the new file was taken.
bool TfrmImportaClienti::load(const QString &path) {
    SheetTable table;
    try {
        Busy busy;
        table = SheetReader::read(path);
    } catch (const Failure &e) {
        Messages::error(this, QStringLiteral("Attenzione: il file %1 non pu\u00F2 essere importato: %2.")
                                  .arg(QDir::toNativeSeparators(path), e.text()));
        return false;
    }
    if (table.rows.size() < 2) {
        Messages::warning(this, QStringLiteral("Attenzione: il file %1 non contiene righe da importare.\n\r\n\rLa "
                                               "prima riga del foglio deve contenere i nomi delle colonne, le "
                                               "successive i dati dei Clienti.")
                                    .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    m_path = path;
    m_table = std::move(table);
    // resize makes one target per sheet column. Columns beyond the recalled mapping get -1 (left
    // out), and any surplus targets are dropped.
    m_mapping = MappingMemory::recall(CustomerImport::headers(m_table));
    m_mapping.targets.resize(size_t(m_table.columnCount()), -1);
    txtFile->setText(QDir::toNativeSeparators(path));
    lblOrigine->setText(QStringLiteral("%1 - %2 righe di dati, %3 colonne")
                            .arg(m_table.source)
                            .arg(m_table.rows.size() - 1)
                            .arg(m_table.columnCount()));
    showColumns();
    showPreview();
    // Importa is enabled by a successful load and disabled again after a complete import.
    btnImporta->setEnabled(true);
    showReport({}, QString());
    return true;
}

void TfrmImportaClienti::showColumns() {
    const QStringList headers = CustomerImport::headers(m_table);
    // The first data row supplies the sample value shown beside each header.
    const QStringList first = m_table.rows.size() > 1 ? m_table.rows[1].cells : QStringList();
    const auto &fields = ImportFields::all();
    grdColonne->setRowCount(int(m_mapping.targets.size()));
    for (int c = 0; c < int(m_mapping.targets.size()); ++c) {
        const QString header = c < headers.size() ? headers.at(c) : QString();
        // A blank header is shown by its 1-based position, e.g. the third column as "(colonna 3)".
        grdColonne->setItem(c, 0, new QTableWidgetItem(header.isEmpty() ? QStringLiteral("(colonna %1)").arg(c + 1)
                                                                         : header.simplified()));
        grdColonne->setItem(c, 1, new QTableWidgetItem(c < first.size() ? first.at(c).simplified() : QString()));
        auto *list = new QComboBox;
        list->setObjectName(QStringLiteral("cboCampo%1").arg(c + 1));
        // Item data is an index into ImportFields::all(), or -1. If a mapping target matches no
        // entry, findData gives -1 and no entry is selected.
        list->addItem(kLeftOut, -1);
        for (size_t f = 0; f < fields.size(); ++f)
            list->addItem(QString::fromUtf8(fields[f].label), int(f));
        list->setMaxVisibleItems(20);
        list->setCurrentIndex(list->findData(m_mapping.targets[size_t(c)]));
        // The slot is connected after the initial setCurrentIndex, so setting the recalled choice
        // does not fire it. A user's choice is written straight into the mapping and then
        // refreshes colours and drops any plan.
        connect(list, &QComboBox::currentIndexChanged, this, [this, c, list] {
            m_mapping.targets[size_t(c)] = list->currentData().toInt();
            mappingChanged();
        });
        grdColonne->setCellWidget(c, 2, list);
    }
}

void TfrmImportaClienti::showPreview() {
    const int columns = int(m_mapping.targets.size());
    // This shows at most PreviewRows data rows, and fewer for a short sheet. The +1 below skips
    // the header row.
    const int rows = std::min<int>(PreviewRows, int(m_table.rows.size()) - 1);
    grdAnteprima->clear();
    grdAnteprima->setColumnCount(columns);
    grdAnteprima->setRowCount(rows);
    QStringList numbers;
    for (int r = 0; r < rows; ++r) {
        const SheetRow &row = m_table.rows[size_t(r) + 1];
        numbers << QString::number(row.number);
        for (int c = 0; c < columns && c < row.cells.size(); ++c)
            grdAnteprima->setItem(r, c, new QTableWidgetItem(row.cells.at(c).simplified()));
    }
    grdAnteprima->setVerticalHeaderLabels(numbers);
    // clear() removes all items and headers, so the colours and header tooltips are reapplied
    // here.
    mappingChanged();
}

// In the preview the columns left out are greyed; a report made under
// another mapping no longer holds.
void TfrmImportaClienti::mappingChanged() {
    const QStringList headers = CustomerImport::headers(m_table);
    const auto &fields = ImportFields::all();
    for (int c = 0; c < int(m_mapping.targets.size()); ++c) {
        const int f = m_mapping.targets[size_t(c)];
        auto *header = new QTableWidgetItem(c < headers.size() ? headers.at(c).simplified() : QString());
        // f indexes ImportFields::all() only when it is non-negative. A -1 shows the left-out
        // label instead.
        header->setToolTip(f < 0 ? kLeftOut : QString::fromUtf8(fields[size_t(f)].label));
        header->setForeground(f < 0 ? Qt::gray : Qt::black);
        grdAnteprima->setHorizontalHeaderItem(c, header);
        for (int r = 0; r < grdAnteprima->rowCount(); ++r)
            if (QTableWidgetItem *item = grdAnteprima->item(r, c))
                item->setForeground(f < 0 ? Qt::gray : Qt::black);
    }
    // The report is cleared only when a plan exists, since that report was made under the earlier
    // mapping.
    if (m_plan)
        showReport({}, QString());
}

QComboBox *TfrmImportaClienti::fieldList(int column) const {
    return qobject_cast<QComboBox *>(grdColonne->cellWidget(column, 2));
}

// Nothing happens for a column with no field list. Changing the index fires the same slot as a
// user's choice, so the mapping follows.
void TfrmImportaClienti::setTarget(int column, const QString &fieldName) {
    if (QComboBox *list = fieldList(column))
        list->setCurrentIndex(list->findData(ImportFields::indexOf(fieldName)));
}

void TfrmImportaClienti::showReport(const QStringList &lines, const QString &outcome) {
    // A call with no lines and no outcome doubles as the reset of the plan. Loading, mapping
    // changes and the duplicates box all go through it.
    if (lines.isEmpty() && outcome.isEmpty())
        m_plan.reset();
    m_report->setStringList(lines);
    // With no outcome and a file loaded, the label prompts for Verifica. Before any file is loaded
    // it is left blank.
    lblEsito->setText(outcome.isEmpty() && !m_path.isEmpty()
                          ? QStringLiteral("premere Verifica per controllare le righe prima dell'importazione")
                          : outcome);
    btnStampa->setEnabled(!lines.isEmpty());
    btnSalva->setEnabled(!lines.isEmpty());
}

// The report is read back from the list model, so it includes any outcome line prepended after an
// import.
QStringList TfrmImportaClienti::reportLines() const { return m_report->stringList(); }

// The user's own dry run also keeps the mapping for the next time.
bool TfrmImportaClienti::btnVerificaClick() {
    if (!dryRun())
        return false;
    // This runs only after a successful dry run, so a mapping that fails the checks is not
    // remembered.
    Messages::guarded(this, [this] { MappingMemory::remember(CustomerImport::headers(m_table), m_mapping); });
    return true;
}

bool TfrmImportaClienti::dryRun() {
    if (m_path.isEmpty()) {
        Messages::warning(this, QStringLiteral("Attenzione: scegliere prima, con il pulsante Sfoglia, il foglio di "
                                               "calcolo da importare."));
        return false;
    }
    // The name field is the one required target. It is checked before the archive is read.
    if (m_mapping.columnsOf(ImportFields::indexOf(QStringLiteral("Cliente"))).empty()) {
        Messages::warning(this, QStringLiteral("Attenzione: nessuna colonna va nel campo \"Cognome e nome o ragione "
                                               "sociale\".\n\r\n\rIndicare nella tabella delle colonne quella che "
                                               "contiene il nome del Cliente."));
        return false;
    }
    try {
        Busy busy;
        // The plan is kept for Importa and for mappingChanged. On failure the report is cleared,
        // which also drops any older plan.
        m_plan = CustomerImport::plan(m_table, m_mapping, customers(), chkDuplicati->isChecked());
    } catch (const Failure &e) {
        showReport({}, QString());
        Messages::error(this, e.text());
        return false;
    }
    QStringList lines = m_plan->reportLines();
    // A clean run still gets a line, so Stampa and Salva stay enabled after it.
    if (lines.isEmpty())
        lines << QStringLiteral("Tutte le righe possono essere importate senza perdite n\u00E9 avvisi.");
    showReport(lines, m_plan->summary());
    return true;
}

// Nothing at all is written until the user confirms.
void TfrmImportaClienti::btnImportaClick() {
    if (!dryRun())
        return;
    // The plan is copied so the rest of the method does not depend on m_plan staying set.
    const ImportPlan plan = *m_plan;
    if (plan.imported() == 0) {
        Messages::warning(this, QStringLiteral("Attenzione: nessuna riga del foglio pu\u00F2 essere importata.\n\r\n\r"
                                               "I motivi sono elencati nel rapporto delle righe."));
        return;
    }
    // Nothing is written if the user declines. The mapping is remembered only after confirmation.
    if (!Messages::confirm(this, QStringLiteral("Verranno aggiunte all'archivio Clienti %1 nuove schede (righe "
                                                "saltate: %2; righe con avvisi: %3).\r\n\r\nSi vuole procedere con "
                                                "l'importazione?")
                                     .arg(plan.imported())
                                     .arg(plan.skipped())
                                     .arg(plan.warned())))
        return;
    Messages::guarded(this, [this] { MappingMemory::remember(CustomerImport::headers(m_table), m_mapping); });

    QProgressDialog progress(QStringLiteral("Importazione delle schede in corso..."), QString(), 0, plan.imported(),
                             this);
    progress.setWindowTitle(QStringLiteral(" Importazione Clienti"));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only if writing takes longer than half a second. It has no cancel button,
    // so a write cannot be stopped midway.
    progress.setMinimumDuration(500);
    progress.setCancelButton(nullptr);
    CustomerImport::Written written;
    {
        Busy busy;
        // The callback ignores the total, which was already given as the dialog's maximum.
        written = CustomerImport::write(customers(), plan, [&](int done, int) { progress.setValue(done); });
    }
    progress.reset();

    // The dry-run report stays below the outcome line prepended to it.
    QStringList lines = reportLines();
    if (!written.failure.isEmpty()) {
        // written.records counts only whole records on disk. With 300 of 600 written, those 300
        // stay in the archive and Importa stays enabled.
        const QString text = QStringLiteral("L'importazione si \u00E8 interrotta: sono state scritte in archivio %1 "
                                            "delle %2 schede da importare.")
                                 .arg(written.records)
                                 .arg(plan.imported());
        lines.prepend(text);
        showReport(lines, text);
        Messages::error(this, written.failure + QStringLiteral("\n\r\n\r") + text);
        return;
    }
    const QString done = QStringLiteral("Importazione terminata: %1 schede importate, %2 righe saltate, %3 righe "
                                        "importate con avvisi.")
                             .arg(written.records)
                             .arg(plan.skipped())
                             .arg(plan.warned());
    lines.prepend(done);
    showReport(lines, done);
    btnImporta->setEnabled(false); // the same rows once only
    Messages::information(this, done);
}

void TfrmImportaClienti::btnStampaClick() {
    const QString title = QStringLiteral("Importazione Clienti da %1").arg(QFileInfo(m_path).fileName());
    const QStringList lines = reportLines();
    Messages::guarded(this, [&] { ListPrintout::print(this, title, lines); });
}

void TfrmImportaClienti::btnSalvaClick() {
    // The report goes to one fixed name in the program folder, whatever sheet it came from.
    const QString path = ProgramFolder::file(reportFileName);
    // The header lines are the source path, the outcome shown in the label, and a blank line
    // before the row report.
    QStringList lines = {QStringLiteral("Importazione Clienti da %1").arg(QDir::toNativeSeparators(m_path)),
                         lblEsito->text(), QString()};
    lines << reportLines();
    QString reason;
    // UTF-8 with its mark, CR LF: what any editor of the desktop opens as it is.
    const QByteArray bytes = "\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    if (!WholeFile::write(path, bytes, &reason)) {
        Messages::error(this, QStringLiteral("Attenzione: il rapporto non pu\u00F2 essere salvato nel file %1 (%2).")
                                  .arg(QDir::toNativeSeparators(path), reason));
        return;
    }
    Messages::information(this, QStringLiteral("Il rapporto delle righe \u00E8 stato salvato nel file %1.")
                                    .arg(QDir::toNativeSeparators(path)));
}
