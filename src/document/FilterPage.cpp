/*
 * Shows a FilterGrid as an editable table and keeps the two in step. showGrid rebuilds every table
 * item from the grid while m_showing is set. The cellChanged handler copies each user edit back
 * into the grid and reports it through onEdited. OK hands the grid's filter text to onApply. The
 * current row is stored in the run's shared state, and the "Excluir" menu action reads it to clear
 * a row.
 */
#include "document/FilterPage.h"

#include "document/DocumentRunState.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vq {

namespace {

// Field and operator cells are chosen from lists; the header row is never edited.
class FilterCellDelegate : public QStyledItemDelegate
{
public:
    FilterCellDelegate(const QStringList &fieldNames, QObject *parent)
        : QStyledItemDelegate(parent), m_fieldNames(fieldNames)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        // Returning no editor keeps row 0, the header titles, read-only even under
        // AllEditTriggers.
        if (index.row() == 0)
            return nullptr;
        if (index.column() == FilterGrid::FieldName || index.column() == FilterGrid::Operator) {
            auto *box = new QComboBox(parent);
            const bool fields = index.column() == FilterGrid::FieldName;
            // Only the field box is editable, so a name missing from the offered list can still be
            // typed; an operator must come from the list.
            box->setEditable(fields);
            box->addItems(fields ? m_fieldNames : FilterGrid::operators());
            return box;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            const QString text = index.data().toString();
            // findText gives -1 for text that is not in the list, leaving no entry chosen; the
            // editable field box then shows the text anyway.
            box->setCurrentIndex(box->findText(text));
            if (box->isEditable())
                box->setEditText(text);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            // Passing through an operator cell chooses nothing and must leave it as it was.
            if (!box->isEditable() && box->currentIndex() < 0)
                return;
            model->setData(index, box->currentText());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    // A reference to the page's list, so names set later through setFieldNames appear in every
    // editor opened after that.
    const QStringList &m_fieldNames;
};

} // namespace

FilterPage::FilterPage(DocumentRunState &state, QWidget *parent)
    : QWidget(parent), m_state(state),
      m_table(new QTableWidget(FilterGrid::RowCount, FilterGrid::ColumnCount, this)),
      m_ok(new QPushButton(tr("OK"), this))
{
    m_table->setObjectName(QStringLiteral("StringGrid1"));
    m_ok->setObjectName(QStringLiteral("BitBtn1"));
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    for (int c = 0; c < FilterGrid::ColumnCount; ++c)
        m_table->setColumnWidth(c, 130);
    m_table->setStyleSheet(
        QStringLiteral("QTableWidget { background-color: rgb(255, 255, 223); }"));
    m_table->setItemDelegate(new FilterCellDelegate(m_fieldNames, m_table));
    m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *remove = menu->addAction(QStringLiteral("Excluir"));
    remove->setObjectName(QStringLiteral("Excluir1"));
    connect(remove, &QAction::triggered, this, &FilterPage::deleteSelectedRow);
    connect(m_table, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint &pos) {
        menu->popup(m_table->viewport()->mapToGlobal(pos));
    });

    // Only the new row is used. It goes to the shared run state, so "Excluir" clears that row
    // index in whichever document's menu is used.
    connect(m_table, &QTableWidget::currentCellChanged, this,
            [this](int row) { m_state.selectedFilterRow = row; });
    connect(m_table, &QTableWidget::cellChanged, this, [this](int row, int column) {
        // setItem in showGrid also emits cellChanged; without this guard every redraw would write
        // the grid back into itself and call onEdited.
        if (m_showing)
            return;
        // FilterGrid takes the column before the row, the reverse of the table's order.
        m_grid.setCell(column, row, m_table->item(row, column)->text());
        if (onEdited)
            onEdited();
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (onApply)
            onApply(m_grid.filterText());
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    showGrid();
}

void FilterPage::setGrid(const FilterGrid &grid)
{
    m_grid = grid;
    showGrid();
}

void FilterPage::refreshHeaders()
{
    m_grid.writeHeaders();
    // A throwaway combo box gives the height the field and operator editors need, so the rows are
    // sized to fit them.
    QComboBox probe;
    for (int r = 0; r < FilterGrid::RowCount; ++r)
        m_table->setRowHeight(r, probe.sizeHint().height());
    showGrid();
}

void FilterPage::deleteSelectedRow()
{
    // The header row holds the column titles, never a condition.
    if (m_state.selectedFilterRow < 1)
        return;
    m_grid.clearRow(m_state.selectedFilterRow);
    showGrid();
    if (onEdited)
        onEdited();
}

void FilterPage::showGrid()
{
    m_showing = true;
    for (int r = 0; r < FilterGrid::RowCount; ++r) {
        for (int c = 0; c < FilterGrid::ColumnCount; ++c) {
            auto *item = new QTableWidgetItem(m_grid.cell(c, r));
            if (r == 0) {
                // Only ItemIsEnabled is set, so header cells can be neither selected nor edited;
                // the button colour sets them apart.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().button());
            }
            m_table->setItem(r, c, item);
        }
    }
    m_showing = false;
}

} // namespace vq
