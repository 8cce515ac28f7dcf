/*
 * Mirrors the model's columns in a six-row table and turns grid gestures into model calls. Syncing
 * happens whenever the model reports columnsChanged or cleared. Header resizes and drags, per-row
 * context menus and field drops each change the model, and the grid is rebuilt when the model
 * reports the change. m_syncing marks changes the grid makes itself, so header signals from a
 * rebuild or an undone move are not sent back to the model. m_empty marks the single blank column
 * shown when the model has no columns.
 */
#include "sqlbuilder/TSQBGrid.h"

#include "sqlbuilder/SqbMime.h"
#include "sqlbuilder/model/SqbModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace vq {

TSQBGrid::TSQBGrid(SqbModel &model, QWidget *parent) : QTableWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("TSQBGrid"));
    // One row per Row value, in the enum's order, so a row number can be compared with FieldRow
    // and the others.
    setRowCount(6);
    setVerticalHeaderLabels({QStringLiteral("Campo"), QStringLiteral("Tabela"),
                             QStringLiteral("Exibir"), QStringLiteral("Organizar"),
                             QStringLiteral("Função"), QStringLiteral("Grupo")});
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Only drops are taken, and they arrive on the viewport, which therefore accepts drops too.
    setDragDropMode(QAbstractItemView::DropOnly);

    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &TSQBGrid::onSectionMoved);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int width) {
                // Widths set while syncing, and the width of the blank column, are not written to
                // the model.
                if (!m_syncing && !m_empty)
                    m_model.setColumnWidth(logical, width);
            });
    connect(&m_model, &SqbModel::columnsChanged, this, &TSQBGrid::syncFromModel);
    connect(&m_model, &SqbModel::cleared, this, &TSQBGrid::syncFromModel);
    syncFromModel();
}

int TSQBGrid::defaultWidth(const QString &field, const QString &table) const
{
    const QFontMetrics fm(font());
    return std::max(fm.horizontalAdvance(field), fm.horizontalAdvance(table)) + 8;
}

void TSQBGrid::syncFromModel()
{
    m_syncing = true;
    // clearContents keeps the row titles; the column count and headers are then rebuilt to "1" to
    // "n", or to one blank column when the model is empty.
    const QList<SqbColumn> &columns = m_model.columns();
    m_empty = columns.isEmpty();
    clearContents();
    setColumnCount(m_empty ? 1 : columns.size());
    QStringList numbers;
    for (int c = 0; c < columns.size(); ++c)
        numbers.append(QString::number(c + 1));
    setHorizontalHeaderLabels(m_empty ? QStringList{QString()} : numbers);
    for (int c = 0; c < columns.size(); ++c) {
        const SqbColumn &col = columns.at(c);
        const QStringList texts{col.field,
                                col.table,
                                shownText(col.shown),
                                sortText(col.sort),
                                functionText(col.function),
                                groupText(col.grouped)};
        for (int r = 0; r < texts.size(); ++r) {
            auto *item = new QTableWidgetItem(texts.at(r));
            item->setFlags(Qt::ItemIsEnabled);
            setItem(r, c, item);
        }
        // A column without a width gets the default stored in the model first, and the width is
        // then read back from the model so the stored value is the one applied.
        if (col.width <= 0)
            m_model.setColumnWidth(c, defaultWidth(col.field, col.table));
        setColumnWidth(c, m_model.columns().at(c).width);
    }
    m_syncing = false;
}

// The grid follows once the model reports the moved column.
void TSQBGrid::onSectionMoved(int, int oldVisual, int newVisual)
{
    if (m_syncing)
        return;
    // The header only shows the model's order: undo its own move and let the model move.
    m_syncing = true;
    // m_syncing is set so this undo move does not re-enter onSectionMoved.
    horizontalHeader()->moveSection(newVisual, oldVisual);
    m_syncing = false;
    if (!m_empty)
        m_model.moveColumn(oldVisual, newVisual);
}

void TSQBGrid::fillMenu(QMenu &menu, int column, int row)
{
    // columnAt and rowAt give -1 outside the cells; a negative column gives no menu, and a row of
    // -1 falls to the default case.
    if (m_empty || column < 0 || column >= m_model.columns().size())
        return;
    const SqbColumn &col = m_model.columns().at(column);
    // A "*" column offers only the "Remove" menu on the field row.
    if (row != FieldRow && col.field == QStringLiteral("*"))
        return;
    // Each choice is a checked or unchecked action whose handler captures the column and value as
    // they were when the menu was built.
    auto addChoice = [&](const QString &text, bool current, auto &&apply) {
        QAction *a = menu.addAction(text, this, apply);
        a->setCheckable(true);
        a->setChecked(current);
    };
    switch (row) {
    case FieldRow:
        menu.addAction(QStringLiteral("Remove"), this,
                       [this, column] { m_model.removeColumn(column); });
        break;
    case ShowRow:
        addChoice(QStringLiteral("Exibir"), col.shown,
                  [this, column, shown = col.shown] { m_model.setColumnShown(column, !shown); });
        break;
    case SortRow: {
        const QList<std::pair<QString, SqbSort>> choices{
            {QStringLiteral("Limpar"), SqbSort::None},
            {QStringLiteral("Ascending"), SqbSort::Asc},
            {QStringLiteral("Descending"), SqbSort::Desc}};
        for (const auto &[text, sort] : choices)
            addChoice(text, col.sort == sort,
                      [this, column, sort = sort] { m_model.setColumnSort(column, sort); });
        break;
    }
    case FunctionRow: {
        const QList<std::pair<QString, SqbFunction>> choices{
            {QStringLiteral("Limpar"), SqbFunction::None},
            {QStringLiteral("Average"), SqbFunction::Avg},
            {QStringLiteral("Count"), SqbFunction::Count},
            {QStringLiteral("Maximum"), SqbFunction::Max},
            {QStringLiteral("Minimum"), SqbFunction::Min},
            {QStringLiteral("Sum"), SqbFunction::Sum}};
        for (const auto &[text, function] : choices)
            addChoice(text, col.function == function, [this, column, function = function] {
                m_model.setColumnFunction(column, function);
            });
        break;
    }
    case GroupRow:
        addChoice(QStringLiteral("Grupo"), col.grouped, [this, column, grouped = col.grouped] {
            m_model.setColumnGrouped(column, !grouped);
        });
        break;
    default:
        break;
    }
}

void TSQBGrid::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint at = event->pos(); // viewport coordinates, as for every scroll area event
    QMenu menu;
    fillMenu(menu, columnAt(at.x()), rowAt(at.y()));
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

// With three columns, a drop right of the last one finds no column (-1) and returns 3, which
// appends. An empty grid always inserts at 0.
int TSQBGrid::dropPosition(QPoint pos) const
{
    if (m_empty)
        return 0;
    const int column = columnAt(pos.x());
    return column < 0 ? int(m_model.columns().size()) : column;
}

void TSQBGrid::dragEnterEvent(QDragEnterEvent *event)
{
    // Drags are accepted only when they carry a field that fieldFromMime can decode.
    if (fieldFromMime(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TSQBGrid::dragMoveEvent(QDragMoveEvent *event)
{
    if (fieldFromMime(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TSQBGrid::dropEvent(QDropEvent *event)
{
    const auto field = fieldFromMime(event->mimeData());
    // A field whose table is not in the model is left unaccepted, and the grid does not change.
    if (!field || !m_model.table(field->table))
        return;
    event->acceptProposedAction();
    m_model.dropItemOnGrid(field->table, field->item, dropPosition(event->position().toPoint()));
}

} // namespace vq
