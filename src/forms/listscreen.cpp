/*
 * Base of the list screens. A Design gives the captions and options. On each show that Qt itself
 * sends, the subclass's build fills the lines, and the model resets the view. Trova runs
 * ListFind::next with the remembered search text. Stampa passes the lines through the printout
 * hook to ListPrintout. Opening a line hands it to open and closes the screen. Every close empties
 * the list.
 */
#include "listscreen.h"

#include "formconventions.h"
#include "listprintout.h"

#include "gui/messages.h"
#include "platform/errors.h"
#include "gui/style.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

// The lines as the list view shows them: Courier New 12, each item 1600
// pixels wide so that long lines scroll sideways.
class ListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const ListLines &lines() const { return m_lines; }
    // A reset, so the view drops its rows, current item and selection together with the old lines.
    void setLines(ListLines lines) {
        beginResetModel();
        m_lines = std::move(lines);
        endResetModel();
    }

    // A flat list: only the invisible root has children.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_lines.size()); }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= int(m_lines.size()))
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return m_lines[size_t(index.row())].text;
        case Qt::SizeHintRole:
            // Every row reports 1600 pixels wide. With uniform item sizes, the view takes this as
            // the scroll width.
            return QSize(1600, 20);
        default:
            return {};
        }
    }

private:
    ListLines m_lines;
};

ListScreen::ListScreen(QWidget *owner, const Design &d)
    : DialogScreen(owner, QLatin1String(d.objectName), QString::fromUtf8(d.caption), QSize(920, 640), ScreenCentre),
      m_model(new ListModel(this)), m_printTitle(QString::fromUtf8(d.printTitle)),
      m_keptFind(d.keptFind) {
    Style::paintPanel(this);
    Style::staticPicture(this, QStringLiteral("imgBanner"), QStringLiteral(":/dialogs/elenco.svg"),
                         QRect(0, 0, 920, 64));
    QLabel *title = Style::caption(this, m_printTitle, QRect(88, 14, 800, 36), true);
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(Style::navy.name()));
    Style::caption(this,
                   QStringLiteral("Immettere una o pi\u00F9 parole consecutive presenti nella scheda in elenco da "
                                  "cercare e premere il pulsante Trova."),
                   QRect(16, 76, 888, 18));
    Style::caption(this,
                   QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare "
                                  "di nuovo clic su Trova."),
                   QRect(16, 94, 888, 18));
    Style::staticPicture(this, QStringLiteral("imgTrova"), QStringLiteral(":/toolbar/trova.svg"),
                         QRect(16, 122, 30, 30));
    txtTrova = Style::edit(this, QStringLiteral("txtTrova"), 100, QRect(54, 122, 660, 30));
    btnTrova = Style::button(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"), QRect(724, 122, 180, 30));

    lstRecords = new QListView(this);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setGeometry(16, 164, 888, 382);
    lstRecords->setModel(m_model);
    lstRecords->setUniformItemSizes(true);
    lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setStyleSheet(QStringLiteral("QListView { background: white; color: black; }"));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(16); // 12 points at 96 dpi
    lstRecords->setFont(mono);

    QLabel *doubleClick = Style::caption(
        this, QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
        QRect(16, 552, 888, 18));
    doubleClick->setObjectName(QStringLiteral("lblDoppioClic"));
    // The double-click hint shows only on screens whose lines open.
    doubleClick->setVisible(d.opensLines);
    btnChiudi = Style::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(16, 588, 200, 36));
    btnStampa = Style::button(this, QStringLiteral("btnStampa"), QString::fromUtf8(d.printCaption), QRect(704, 588, 200, 36));

    auto *conventions = new FormConventions(this);
    conventions->highlight({"txtTrova"});
    // Without enterMovesToFind, Enter in txtTrova gets no chaining to Trova.
    if (d.enterMovesToFind)
        conventions->enterChain({"txtTrova", "btnTrova"});

    connect(btnTrova, &QPushButton::clicked, this, &ListScreen::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ListScreen::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    if (d.opensLines) {
        connect(lstRecords, &QListView::doubleClicked, this, &ListScreen::openLine);
        // The filter below turns Enter on the current line into openLine.
        lstRecords->installEventFilter(this); // Enter on a line opens it too
    }
}

void ListScreen::openLine(const QModelIndex &index) {
    // An invalid or out-of-range index opens nothing, but the screen still closes.
    if (index.isValid() && index.row() < int(lines().size())) {
        const ListLine line = lines()[size_t(index.row())];
        open(line);
    }
    accept();
}

bool ListScreen::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lstRecords && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter with no current item is passed on to the base filter.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && lstRecords->currentIndex().isValid()) {
            openLine(lstRecords->currentIndex());
            return true;
        }
    }
    return DialogScreen::eventFilter(watched, event);
}

const ListLines &ListScreen::lines() const { return m_model->lines(); }

void ListScreen::setLines(ListLines lines) { m_model->setLines(std::move(lines)); }

int ListScreen::selectedRow() const {
    const QModelIndex current = lstRecords->currentIndex();
    return current.isValid() && lstRecords->selectionModel()->isSelected(current) ? current.row() : -1;
}

void ListScreen::selectRow(int row) {
    const QModelIndex index = m_model->index(row, 0);
    lstRecords->setCurrentIndex(index);
    lstRecords->scrollTo(index);
}

void ListScreen::btnTrovaClick() {
    int selected = selectedRow();
    // next updates the selection and the remembered text, and returns false only for an empty
    // list.
    if (!ListFind::next(lines(), selected, txtTrova->text(), remembered())) {
        Messages::plain(this, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    selectRow(selected);
}

void ListScreen::btnStampaClick() {
    QStringList texts;
    texts.reserve(int(lines().size()));
    for (const ListLine &line : lines())
        texts << line.text;
    QString title = m_printTitle;
    // The printout hook may change the title and lines; false prints nothing. Here it returns true
    // and changes nothing.
    if (!printout(title, texts))
        return;
    // A failure while printing is reported by Messages::guarded instead of leaving the screen.
    Messages::guarded(this, [&] { ListPrintout::print(this, title, texts); });
}

bool ListScreen::printout(QString &, QStringList &) { return true; }

void ListScreen::showEvent(QShowEvent *event) {
    DialogScreen::showEvent(event);
    // Window-system shows, such as restoring a minimised window, keep the lines, search text and
    // selection.
    if (event->spontaneous())
        return;
    txtTrova->clear();
    if (!m_keptFind)
        m_remembered.clear();
    ListLines lines;
    QString failure;
    try {
        build(lines);
    } catch (const Failure &e) {
        // Lines that build added before the failure are still shown.
        failure = e.text();
    }
    setLines(std::move(lines));
    txtTrova->setFocus();
    if (!failure.isEmpty()) // once the screen is up, so the user sees what the message is about
        QTimer::singleShot(0, this, [this, failure] { Messages::error(this, failure); });
}

void ListScreen::done(int result) {
    setLines({}); // closing empties the list
    DialogScreen::done(result);
}
