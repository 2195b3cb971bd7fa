/*
 * Builds the readings table and keeps it in step with one hidden line edit per cell, each named
 * txt followed by the cell's field. A typed cell passes its trimmed text to the hidden edit
 * through itemChanged. Text set on a hidden edit reaches the cell through textChanged, with the
 * table's signals blocked, so neither direction echoes back. NumberDelegate screens what the user
 * types, and ReadingsTable lets Tab leave the table at its ends.
 */
#include "readingsgrid.h"

#include "decimals.h"
#include "reportrecord.h"

#include "gui/messages.h"
#include "gui/style.h"
#include "platform/text.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

namespace ReadingsGrid {

namespace {

const char *const kHeaders[columns] = {"T fumi\n\u00B0C", "T aria\n\u00B0C", "O\u2082\n%", "CO\u2082\n%",
                                       "CO\nppm", "Rendim.\n%", "Bacharach\n"};

// A cell's editor takes a sign, digits and one comma. What still cannot be
// read as a number (a lone sign) is refused when the cell is left: the cell
// keeps what it had and the user is told, once the editor has closed.
class NumberDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override {
        auto *editor = qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(parent, option, index));
        if (editor) {
            // A lone sign or comma fits this pattern but does not pass Decimals::read, hence the
            // second check in setModelData.
            static const QRegularExpression number(QStringLiteral("-?[0-9]{0,5}(,[0-9]{0,4})?"));
            editor->setValidator(new QRegularExpressionValidator(number, editor));
            editor->setMaxLength(10);
        }
        return editor;
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override {
        auto *edit = qobject_cast<QLineEdit *>(editor);
        const QString text = edit ? Text::trimmed(edit->text()) : QString();
        // Returning without calling the base class leaves the model untouched, so the cell keeps
        // its previous value.
        if (text.isEmpty() || Efficiency::Decimals::read(text)) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        const QPointer<QWidget> view(qobject_cast<QWidget *>(parent()));
        // The warning waits for the event loop, after the editor has closed; the QPointer skips it
        // if the table has gone in the meantime.
        QTimer::singleShot(0, view, [view] {
            if (view)
                Messages::warning(view, QStringLiteral("Attenzione: il valore indicato non \u00E8 un numero.\n\r\n\r"
                                                       "Indicare le cifre con la virgola per i decimali, ad esempio "
                                                       "88,5."));
        });
    }
};

// Tab goes from cell to cell and, past the last (Shift+Tab: before the
// first), on to the next control rather than round the table again.
class ReadingsTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    bool focusNextPrevChild(bool next) override {
        const bool atEdge = next ? currentRow() == rowCount() - 1 && currentColumn() == columnCount() - 1
                                 : currentRow() <= 0 && currentColumn() <= 0;
        // At the edge with no cell being edited, QWidget's version passes focus to the next
        // control; in every other case the table moves between its cells.
        if (atEdge && state() != EditingState)
            return QWidget::focusNextPrevChild(next);
        return QTableWidget::focusNextPrevChild(next);
    }
};

}

QString field(int row, int column) {
    // Rows go module by module. With three readings per module, row 4 is module 2, reading 2. Its
    // column 2 is Quantity(2) of that reading, and column 6, past the six quantities, is the
    // module's Bacharach2.
    const int module = row / Efficiency::readings + 1, reading = row % Efficiency::readings + 1;
    if (column < Efficiency::quantities)
        return Efficiency::readingField(module, reading, Efficiency::Quantity(column));
    return Efficiency::moduleField(module, QByteArray("Bacharach" + QByteArray::number(reading)).constData());
}

void focusCell(QTableWidget *grid, int row, int column) {
    grid->setCurrentCell(row, column);
    grid->setFocus();
}

QTableWidget *place(QWidget *page, const QRect &geometry) {
    const int rows = Efficiency::modules * Efficiency::readings;
    auto *grid = new ReadingsTable(rows, columns, page);
    grid->setObjectName(QStringLiteral("grdLetture"));
    grid->setGeometry(geometry);
    grid->setFont(Style::fieldFont());
    grid->setItemDelegate(new NumberDelegate(grid));
    // Any key starts editing, so typing over a selected cell replaces its content without a double
    // click.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList headers, rowNames;
    for (const char *h : kHeaders)
        headers << QString::fromUtf8(h);
    for (int r = 0; r < rows; ++r)
        rowNames << QStringLiteral("Modulo %1 - lettura %2").arg(r / Efficiency::readings + 1).arg(r % Efficiency::readings + 1);
    grid->setHorizontalHeaderLabels(headers);
    grid->setVerticalHeaderLabels(rowNames);
    QFont headerFont = Style::labelFont();
    grid->horizontalHeader()->setFont(headerFont);
    grid->verticalHeader()->setFont(headerFont);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->setDefaultSectionSize(21);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(r, c, item);
            auto *hidden = new QLineEdit(page);
            // The hidden edit is a child of the page, not the table, and carries the field name
            // the record binding looks for.
            hidden->setObjectName(QStringLiteral("txt") + field(r, c));
            hidden->hide();
            QObject::connect(hidden, &QLineEdit::textChanged, grid, [grid, r, c](const QString &text) {
                QTableWidgetItem *cell = grid->item(r, c);
                // Comparing first skips a write when the cell already shows the text. The blocker
                // keeps this write from raising itemChanged, which would write the hidden edit
                // back.
                if (cell && cell->text() != text) {
                    const QSignalBlocker quiet(grid);
                    cell->setText(text);
                }
            });
        }
    }
    QObject::connect(grid, &QTableWidget::itemChanged, grid, [grid, page](QTableWidgetItem *item) {
        // Because the text is trimmed here, an untrimmed cell then differs from its hidden edit.
        // The edit's textChanged therefore writes the trimmed text back into the cell as well.
        const QString text = Text::trimmed(item->text());
        // The edit is found by name at each change, from the cell's own row and column, so each
        // cell reaches the edit made for its field.
        auto *hidden = page->findChild<QLineEdit *>(QStringLiteral("txt") + field(item->row(), item->column()));
        if (hidden && hidden->text() != text)
            hidden->setText(text);
    });
    return grid;
}

}
