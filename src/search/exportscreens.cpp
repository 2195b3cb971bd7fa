/*
 * Shows one archive file in a read-only grid and writes it out as a spreadsheet file in the
 * program folder. ExportModel wraps an ExportTable built from the screen's design. The table is
 * filled on each program-issued show of the screen, and the model also records whether the archive
 * was read to its end. cmdEsportaClick writes the file from that same table through
 * WholeFile::write and ExportWriter. It asks for extra confirmation when the read was partial, and
 * afterwards offers to open the file. Each subclass pairs a Config constant with its archive path.
 */
#include "exportscreens.h"

#include "forms/formconventions.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "gui/style.h"
#include "platform/programfolder.h"
#include "gui/desktopopen.h"
#include "platform/wholefile.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <algorithm>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableView>

// The grid over the table: a model, so a large archive costs no widget items.
class ExportModel : public QAbstractTableModel {
public:
    // The table starts empty; rows appear only after reload().
    ExportModel(const ExportDesign &design, QObject *parent) : QAbstractTableModel(parent), m_table(design) {}

    ExportTable &table() { return m_table; }
    bool reload(const ArchiveFile &archive) {
        // The reset brackets the clear and the read, so attached views drop their old rows before
        // the table changes.
        beginResetModel();
        m_table.clear();
        // This is false when the read stopped before the archive's end; whatever rows were read
        // stay in the table.
        const bool whole = m_table.read(archive);
        endResetModel();
        return whole;
    }

    // The model is flat: only the invisible root has rows.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_table.rowCount(); }
    int columnCount(const QModelIndex &parent) const override {
        // One extra leading column holds the row number.
        return parent.isValid() ? 0 : m_table.columnCount() + 1;
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        if (index.column() == 0)
            return QString::number(index.row() + 1);
        return m_table.text(index.row(), index.column() - 1);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        if (section == 0)
            return QStringLiteral("N.");
        // Section 0 is the "N." column, so section 1 maps to design column 0.
        return QString::fromUtf8(m_table.design().columns[size_t(section - 1)].gridHeader);
    }

private:
    ExportTable m_table;
};

// Shown whenever WholeFile::write reports failure.
const QString ExportScreen::exportFailedMessage =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel "
                   "non sia gi\u00E0 aperto.");

// m_config is kept as a reference, so config must outlive the screen. The Config objects passed by
// the subclasses below are namespace-scope constants.
ExportScreen::ExportScreen(QWidget *owner, const Config &config, QString archivePath)
    : DialogScreen(owner, QLatin1String(config.objectName), QString::fromUtf8(config.caption), QSize(920, 640),
                   ScreenCentre),
      m_config(config), m_archivePath(std::move(archivePath)), m_model(new ExportModel(config.design(), this)) {
    Style::paintPanel(this);
    Style::staticPicture(this, QStringLiteral("imgBanner"), QStringLiteral(":/dialogs/elenco.svg"),
                         QRect(0, 0, 920, 64));
    // Trimming removes the leading space that every caption in the Config constants carries.
    QLabel *title = Style::caption(this, QString::fromUtf8(config.caption).trimmed(), QRect(88, 14, 580, 36), true);
    QFont titleFont = title->font();
    titleFont.setPixelSize(18);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(Style::navy.name()));
    cmdEsporta = Style::picture(this, QStringLiteral("cmdEsporta"), QStringLiteral(":/toolbar/esporta.svg"),
                                QRect(672, 6, 72, 52), QStringLiteral("Esporta"));
    cmdGuida = Style::picture(this, QStringLiteral("cmdGuida"), QStringLiteral(":/toolbar/guida.svg"),
                              QRect(752, 6, 72, 52), QStringLiteral("Guida"));
    cmdEsci = Style::picture(this, QStringLiteral("cmdEsci"), QStringLiteral(":/toolbar/esci.svg"),
                             QRect(832, 6, 72, 52), QStringLiteral("Esci"));

    grdRecords = new QTableView(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setGeometry(8, 72, 904, 532);
    grdRecords->setModel(m_model);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->horizontalHeader()->setDefaultSectionSize(160);
    // Column 0 is narrow because it holds only the row number.
    grdRecords->setColumnWidth(0, 56);
    // The file's widths, narrowed for the screen, but never hiding a header.
    const QFontMetrics metrics(grdRecords->horizontalHeader()->font());
    const auto &columns = config.design().columns;
    // Each design column shows at four fifths of its file width, but never narrower than its
    // header text plus 24 pixels. For example, a width of 200 gives 160 unless the header needs
    // more.
    for (size_t i = 0; i < columns.size(); ++i)
        grdRecords->setColumnWidth(int(i) + 1,
                                   std::max(columns[i].width * 4 / 5,
                                            metrics.horizontalAdvance(QString::fromUtf8(columns[i].gridHeader)) + 24));
    grdRecords->setStyleSheet(
        QStringLiteral("QTableView { background: white; alternate-background-color: #eef2f8; color: black; }"));

    panInfo = Style::statusLine(this, QStringLiteral("Esportazione archivio in Microsoft Excel."));
    panInfo->setGeometry(0, 612, 920, 28);

    auto *conventions = new FormConventions(this, panInfo);
    // The hint keys are the object names given to the buttons above; renaming a button means
    // renaming its key too.
    conventions->hints({
        {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questo ambiente di lavoro."},
    });

    connect(cmdEsporta, &QAbstractButton::clicked, this, &ExportScreen::cmdEsportaClick);
    connect(cmdGuida, &QAbstractButton::clicked, this, [this] { showHelp(this, m_config.help); });
    connect(cmdEsci, &QAbstractButton::clicked, this, &QDialog::reject);
}

const ExportTable &ExportScreen::table() const { return m_model->table(); }

void ExportScreen::showEvent(QShowEvent *event) {
    DialogScreen::showEvent(event);
    // Spontaneous shows come from the window system, for example when the window is restored.
    // Skipping them means the archive is reread only when the program itself shows the screen.
    if (event->spontaneous())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The archive is parsed with the record layout from the same design that defines the grid
    // columns.
    m_whole = m_model->reload(ArchiveFile(m_archivePath, m_config.design().layout));
    QApplication::restoreOverrideCursor();
    // An archive read only in part would be exported as if it were whole.
    if (!m_whole)
        Messages::error(this, ArchiveError::message());
}

// Written whole or not at all: a file held by the spreadsheet program stays
// as it was, and no half-written file is left behind.
void ExportScreen::cmdEsportaClick() {
    if (!Messages::confirm(this, QStringLiteral("L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a "
                                                "seconda del numero di schede presenti in archivio.\r\n\r\nSi vuole "
                                                "esportare i dati adesso?")))
        return;
    // The output file name comes from the design, inside the program folder.
    const QString path = ProgramFolder::file(QString::fromUtf8(m_config.design().fileName));
    // A grid read only in part never replaces an earlier export unless the
    // user, told so, asks for it.
    if (!m_whole) {
        // This is the number of records actually read, which is shown to the user in the warning.
        const QString count = QString::number(table().rowCount());
        const QString partial =
            QFileInfo::exists(path)
                ? QStringLiteral("L'archivio non \u00E8 stato letto per intero: l'esportazione sarebbe parziale (schede "
                                 "lette: %1) e sostituirebbe il file di Excel esportato in precedenza.\r\n\r\nSi vuole "
                                 "esportare comunque i dati letti?")
                : QStringLiteral("L'archivio non \u00E8 stato letto per intero: l'esportazione sarebbe parziale (schede "
                                 "lette: %1).\r\n\r\nSi vuole esportare comunque i dati letti?");
        if (!Messages::confirm(this, partial.arg(count)))
            return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The lambda's return value, taken from ExportWriter::write, is passed back to
    // WholeFile::write. The writer reads the same table the grid shows, so partial rows are
    // exported as they are.
    const bool written = WholeFile::write(path, [this](QIODevice &out) { return ExportWriter::write(out, table()); });
    QApplication::restoreOverrideCursor();
    if (!written) {
        Messages::plain(this, exportFailedMessage);
        return;
    }
    // A partial export repeats how many records were written, so the user knows the file is
    // incomplete.
    const QString done =
        m_whole ? QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il "
                                 "file di Excel?")
                : QStringLiteral("L'esportazione \u00E8 parziale: sono state esportate soltanto le schede lette "
                                 "dall'archivio (%1).\r\n\r\nSi vuole aprire il file di Excel?")
                      .arg(table().rowCount());
    if (Messages::confirm(this, done))
        DesktopOpen::open(this, QLatin1Char('"') + path + QLatin1Char('"'));
}

namespace {
// Each Config pairs an object name, a caption, the design accessor and a help topic. The captions
// start with a space that the title label trims.
const ExportScreen::Config contractsExport{"frmExpContratti", " Esporta archivio contratti in Microsoft Excel",
                                           ExportDesign::contracts, HelpTopic::ExportContracts};
const ExportScreen::Config customersExport{"frmExpClienti", " Esporta archivio clienti e impianti in Microsoft Excel",
                                           ExportDesign::customers, HelpTopic::ExportCustomers};
const ExportScreen::Config workSheetsExport{"frmExpLavoro", " Esporta archivio Schede di Lavoro in Microsoft Excel",
                                            ExportDesign::workSheets, HelpTopic::ExportWorkSheets};
const ExportScreen::Config reportsExport{"frmExpRapporti",
                                         " Esporta archivio Rapporti di Controllo in Microsoft Excel",
                                         ExportDesign::reports, HelpTopic::ExportReports};
const ExportScreen::Config invoicesExport{"frmExpFatture", " Esporta archivio Fatture emesse in Microsoft Excel",
                                          ExportDesign::invoices, HelpTopic::ExportInvoices};
}

// Four screens read a fixed archive file in the program folder; TfrmExpLavoro instead takes its
// path from the caller.
TfrmExpContratti::TfrmExpContratti(QWidget *owner)
    : ExportScreen(owner, contractsExport, ProgramFolder::file(QStringLiteral("Contratti.pro"))) {}

TfrmExpClienti::TfrmExpClienti(QWidget *owner)
    : ExportScreen(owner, customersExport, ProgramFolder::file(QStringLiteral("Clienti.pro"))) {}

TfrmExpLavoro::TfrmExpLavoro(QWidget *owner, const QString &archivePath)
    : ExportScreen(owner, workSheetsExport, archivePath) {}

TfrmExpRapporti::TfrmExpRapporti(QWidget *owner)
    : ExportScreen(owner, reportsExport, ProgramFolder::file(QStringLiteral("Rapporti.pro"))) {}

TfrmExpFatture::TfrmExpFatture(QWidget *owner)
    : ExportScreen(owner, invoicesExport, ProgramFolder::file(QStringLiteral("Fatture.pro"))) {}
