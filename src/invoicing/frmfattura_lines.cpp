/*
 * InvoiceLines is a sheet-like table of invoice rows, and each column gets its own editor.
 * Description, quantity and price use line edits, and the VAT rate and Natura use editable
 * drop-down lists. Text goes in and out through cell() and setCell(), which trim on reading and
 * create items on demand. lines() and setLines() convert whole rows to and from Invoicing::Line,
 * turning the Natura list item into its code and back. Bulk changes run with signals blocked and
 * then emit linesChanged once; user edits reach linesChanged through the itemChanged handler.
 */
#include "frmfattura_lines.h"

#include "frmfattura_choices.h"

#include "forms/amount.h"
#include "gui/singlelinevalidator.h"
#include "gui/style.h"
#include "platform/text.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace {

// The exchange system takes up to 1,000 characters of description.
constexpr int kDescriptionLength = 1000;

// A plain line editor: single line, a length, and for the figures only
// digits and one comma.
class TextDelegate : public QStyledItemDelegate {
public:
    // Each instance serves one column: maxLength caps the editor's characters, and figure chooses
    // the digits-and-comma validator over the single-line one.
    TextDelegate(QObject *parent, int maxLength, bool figure)
        : QStyledItemDelegate(parent), m_maxLength(maxLength), m_figure(figure) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override {
        auto *edit = new QLineEdit(parent);
        edit->setMaxLength(m_maxLength);
        edit->setFrame(false);
        if (m_figure) {
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The pattern allows up to nine digits, then optionally a comma and up to eight
            // decimals. So "12,5" is accepted while "12.5" or "-3" are refused, and the editor's
            // length cap can cut further.
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]{0,9}(,[0-9]{0,8})?")), edit));
        } else {
            edit->setValidator(new SingleLineValidator(edit));
        }
        return edit;
    }

private:
    int m_maxLength;
    bool m_figure;
};

// An editable list: an item is picked or a text typed.
class ChoiceDelegate : public QStyledItemDelegate {
public:
    ChoiceDelegate(QObject *parent, const QStringList &items, int maxLength)
        : QStyledItemDelegate(parent), m_items(items), m_maxLength(maxLength) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override {
        auto *list = new QComboBox(parent);
        list->setEditable(true);
        // NoInsert keeps typed text out of the list, so the choices stay those given at
        // construction.
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setCompleter(nullptr);
        list->addItems(m_items);
        list->lineEdit()->setMaxLength(m_maxLength);
        list->setMaxVisibleItems(21);
        // A pick is written into the cell at once, not only when the cell is left.
        connect(list, qOverload<int>(&QComboBox::activated), list, [this, list] {
            // commitData belongs to the delegate and createEditor is const, hence the cast; the
            // editor stays open after the pick.
            emit const_cast<ChoiceDelegate *>(this)->commitData(list);
        });
        return list;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override {
        auto *list = static_cast<QComboBox *>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // Text equal to an item selects that item; any other text, such as a rate typed by hand,
        // is shown as edit text so it is not lost.
        const int at = list->findText(text);
        if (at >= 0)
            list->setCurrentIndex(at);
        else
            list->setEditText(text);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override {
        model->setData(index, Text::trimmed(static_cast<QComboBox *>(editor)->currentText()), Qt::EditRole);
    }

private:
    QStringList m_items;
    int m_maxLength;
};

struct ColumnPlace {
    const char *title;
    int width;
};
// This is indexed by Column, so its order must follow the enum. The widths add to 666 pixels, and
// the last column stretches over what is left.
constexpr ColumnPlace kColumns[InvoiceLines::ColumnCount] = {
    {"Descrizione", 290}, {"Quantit\u00E0", 66}, {"Prezzo unitario", 104}, {"IVA %", 56}, {"Natura", 150},
};

// It is true when the program's amount rule can read the text at all; focusLine uses it to find
// the first unreadable cell.
bool readsAsFigure(const QString &text) { return Amount::read(text).has_value(); }

}

InvoiceLines::InvoiceLines(QWidget *parent, const QRect &geometry) : QTableWidget(0, ColumnCount, parent) {
    setObjectName(QStringLiteral("grdRighe"));
    setGeometry(geometry);
    setFont(Style::labelFont());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setTabKeyNavigation(true);
    verticalHeader()->setDefaultSectionSize(26);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    QStringList titles;
    for (int c = 0; c < ColumnCount; ++c) {
        titles << QString::fromUtf8(kColumns[c].title);
        setColumnWidth(c, kColumns[c].width);
    }
    setHorizontalHeaderLabels(titles);
    horizontalHeader()->setStretchLastSection(true); // the columns fill the width: no sideways scrolling
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegates are parented to the table, which owns them. Their limits are 1,000 characters
    // for description, 12 for quantity, 18 for unit price, 5 for rate and 60 for Natura.
    setItemDelegateForColumn(Description, new TextDelegate(this, kDescriptionLength, false));
    setItemDelegateForColumn(Quantity, new TextDelegate(this, 12, true));
    setItemDelegateForColumn(UnitPrice, new TextDelegate(this, 18, true));
    setItemDelegateForColumn(Rate, new ChoiceDelegate(this, InvoiceChoices::vatRates(), 5));
    setItemDelegateForColumn(Natura, new ChoiceDelegate(this, InvoiceChoices::naturaItems(), 60));

    // setLines, addLine and removeCurrentLine block signals, so none of their writes reach this
    // handler; each sends its own linesChanged.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // A long description is cut in its cell: the whole shows over it.
        if (item->column() == Description && item->toolTip() != item->text()) {
            item->setToolTip(item->text());
            return; // told again by the tooltip's change
        }
        // Only a line at 0 % has a "Natura": a rate above it clears the code.
        if (item->column() == Rate && Amount::read(item->text()).value_or(QString()) != QLatin1String("0,00") &&
            !Text::trimmed(item->text()).isEmpty())
            setCell(item->row(), Natura, QString());
        emit linesChanged();
    });
}

QString InvoiceLines::cell(int row, int column) const {
    const QTableWidgetItem *it = item(row, column);
    // A missing item reads as empty text, so a row without items reads as blank in every column.
    return it ? Text::trimmed(it->text()) : QString();
}

void InvoiceLines::setCell(int row, int column, const QString &text) {
    QTableWidgetItem *it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        // Items are created on first write, and quantity, price and rate are right-aligned to
        // match their editors.
        if (column == Quantity || column == UnitPrice || column == Rate)
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, column, it);
    }
    // Writing only a changed text avoids an itemChanged, and so a linesChanged, for a write that
    // changes nothing.
    if (it->text() != text)
        it->setText(text);
    // The tooltip is set here too, because writes under a QSignalBlocker never reach the handler
    // that keeps it.
    if (column == Description)
        it->setToolTip(text);
}

// Every row is returned in table order, blank ones included. The Natura cell holds a list item
// such as "N2.2 Non soggette - altri casi" and is turned back into its code.
std::vector<Invoicing::Line> InvoiceLines::lines() const {
    std::vector<Invoicing::Line> out;
    for (int r = 0; r < rowCount(); ++r)
        out.push_back({cell(r, Description), cell(r, Quantity), cell(r, UnitPrice), cell(r, Rate),
                       InvoiceChoices::naturaCode(cell(r, Natura))});
    return out;
}

void InvoiceLines::setLines(const std::vector<Invoicing::Line> &lines) {
    {
        const QSignalBlocker quiet(this);
        setRowCount(0);
        for (const Invoicing::Line &l : lines) {
            const int r = rowCount();
            insertRow(r);
            setCell(r, Description, l.description);
            setCell(r, Quantity, l.quantity);
            setCell(r, UnitPrice, l.unitPrice);
            setCell(r, Rate, l.vatRate);
            // A stored code is shown as its list item, the inverse of naturaCode in lines().
            setCell(r, Natura, l.natura.isEmpty() ? QString() : InvoiceChoices::naturaItem(l.natura));
        }
    }
    emit linesChanged();
}

bool InvoiceLines::addLine(const QString &rate, const QString &natura) {
    // Invoicing::maxLines is 20, so a 21st row is refused and the table is left as it was.
    if (rowCount() >= Invoicing::maxLines)
        return false;
    const int r = rowCount();
    {
        const QSignalBlocker quiet(this);
        insertRow(r);
        for (int c = 0; c < ColumnCount; ++c)
            setCell(r, c, QString());
        setCell(r, Quantity, QStringLiteral("1"));
        setCell(r, Rate, rate);
        setCell(r, Natura, natura.isEmpty() ? QString() : InvoiceChoices::naturaItem(natura));
    }
    setCurrentCell(r, Description);
    emit linesChanged();
    return true;
}

void InvoiceLines::removeCurrentLine() {
    // With no current row the last row goes. On an empty table nothing happens and no signal is
    // sent.
    const int r = currentRow() >= 0 ? currentRow() : rowCount() - 1;
    if (r < 0)
        return;
    {
        const QSignalBlocker quiet(this);
        // The last remaining row is blanked instead of removed, so this method never empties a
        // table that has rows.
        if (rowCount() > 1) {
            removeRow(r);
        } else {
            for (int c = 0; c < ColumnCount; ++c)
                setCell(r, c, QString());
        }
    }
    // Removing row 2 of 3 leaves rows 0 and 1, and min(2, 1) selects row 1.
    setCurrentCell(std::min(r, rowCount() - 1), Description);
    emit linesChanged();
}

void InvoiceLines::focusLine(int row) {
    setFocus();
    if (row < 0 || row >= rowCount()) { // the lines as a whole: their amounts
        setCurrentCell(0, UnitPrice);
        return;
    }
    int column = Description;
    const QString quantity = cell(row, Quantity), price = cell(row, UnitPrice), rate = cell(row, Rate);
    // The checks run in column order and stop at the first failure. Description "Tinteggiatura",
    // quantity "" and price "abc" lands on UnitPrice, since a blank quantity passes but a blank
    // price does not.
    if (cell(row, Description).isEmpty())
        column = Description;
    else if (!quantity.isEmpty() && !readsAsFigure(quantity))
        column = Quantity;
    else if (price.isEmpty() || !readsAsFigure(price))
        column = UnitPrice;
    else if (rate.isEmpty() || !readsAsFigure(rate))
        column = Rate;
    else if (Amount::read(rate) == QStringLiteral("0,00") && InvoiceChoices::naturaCode(cell(row, Natura)).isEmpty())
        column = Natura;
    setCurrentCell(row, column);
}

void InvoiceLines::commitEdit() {
    // Moving the current cell away and back commits its editor.
    const QModelIndex current = currentIndex();
    if (state() != QAbstractItemView::EditingState)
        return;
    // Clearing the current index closes the editor, which writes its text into the model;
    // restoring it puts the cursor back on the same cell.
    setCurrentIndex(QModelIndex());
    setCurrentIndex(current);
}
