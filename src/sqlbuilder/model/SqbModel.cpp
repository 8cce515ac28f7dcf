/*
 * Holds the builder's table boxes with their check list items, the links between items and the
 * column grid, and emits a signal after each change. Columns follow ticks: ticking an item appends
 * a column, and unticking removes the columns of that field. Removing a column unticks its item
 * when no other column shows the field. The bold "linked" marks on items come from the links and
 * are recomputed by refreshLinkedMarks after every link change. box() throws VortiqError for a
 * table not in the model, and most index-based edits silently ignore an index out of range.
 */
#include "sqlbuilder/model/SqbModel.h"

#include "kernel/VortiqError.h"

#include <algorithm>

namespace vq {

// Aliases in box order, parallel to the boxes.
QStringList SqbModel::aliases() const
{
    QStringList result;
    for (const SqbTableBox &box : m_tables)
        result.append(box.alias);
    return result;
}

SqbModel::SqbModel(QObject *parent) : QObject(parent) {}

// Linear search by exact, case-sensitive name; -1 when absent.
int SqbModel::tableIndex(const QString &tableName) const
{
    for (int i = 0; i < m_tables.size(); ++i)
        if (m_tables.at(i).tableName == tableName)
            return i;
    return -1;
}

// The pointer points into m_tables and is valid only until the list of boxes changes.
const SqbTableBox *SqbModel::table(const QString &tableName) const
{
    const int i = tableIndex(tableName);
    return i < 0 ? nullptr : &m_tables.at(i);
}

SqbTableBox &SqbModel::box(const QString &tableName)
{
    const int i = tableIndex(tableName);
    if (i < 0)
        throw VortiqError(QStringLiteral("Tabela %1 não está no modelo.").arg(tableName));
    return m_tables[i];
}

// Item 0 ("*") never counts. For a box with 4 items, only 1 to 3 are real.
bool SqbModel::isRealItem(const QString &tableName, int item) const
{
    const SqbTableBox *t = table(tableName);
    return t && item > 0 && item < t->items.size();
}

// Adding a table name that is already in the model throws. The items start unticked and unlinked.
void SqbModel::addTable(const QString &tableName, const QString &alias, const QStringList &items,
                        QPoint position)
{
    if (tableIndex(tableName) >= 0)
        throw VortiqError(QStringLiteral("Tabela já inserida."));
    SqbTableBox t{tableName, alias, position, {}};
    for (const QString &name : items)
        t.items.append({name, false, false});
    m_tables.append(t);
    emit tableAdded(tableName);
}

void SqbModel::removeTable(const QString &tableName)
{
    const int i = tableIndex(tableName);
    if (i < 0)
        return;
    // The link count before removal tells whether any links went, and so whether marks and
    // linksChanged are needed.
    const auto oldLinks = m_links.size();
    m_links.removeIf(
        [&](const SqbLink &l) { return l.table1 == tableName || l.table2 == tableName; });
    removeColumnsWhere([&](const SqbColumn &c) { return c.table == tableName; });
    // The box goes only after its links and columns, so their signals come before tableRemoved.
    m_tables.removeAt(i);
    if (m_links.size() != oldLinks) {
        // Items of other boxes that were linked to this table lose their linked mark here.
        refreshLinkedMarks();
        emit linksChanged();
    }
    emit tableRemoved(tableName);
}

// An unknown table throws through box(); an unchanged position emits nothing.
void SqbModel::moveTable(const QString &tableName, QPoint position)
{
    SqbTableBox &t = box(tableName);
    if (t.position == position)
        return;
    t.position = position;
    emit tableChanged(tableName);
}

void SqbModel::setTicked(const QString &tableName, int item, bool ticked)
{
    SqbTableBox &t = box(tableName);
    // An out-of-range item or an unchanged tick does nothing and emits no signal.
    if (item < 0 || item >= t.items.size() || t.items.at(item).ticked == ticked)
        return;
    t.items[item].ticked = ticked;
    const QString field = t.items.at(item).name;
    if (ticked) {
        m_columns.append({field, tableName});
        emit columnsChanged();
    } else {
        // Removes every column whose field has this name.
        removeColumnsWhere([&](const SqbColumn &c) { return c.field == field; });
    }
    emit tableChanged(tableName);
}

// Only the first min(items, ticks) entries are set; for example, 5 items and 3 ticks set items 0
// to 2. Columns are not touched and only tableChanged is emitted.
void SqbModel::setTicks(const QString &tableName, const QList<bool> &ticks)
{
    SqbTableBox &t = box(tableName);
    const int n = std::min<int>(t.items.size(), ticks.size());
    for (int i = 0; i < n; ++i)
        t.items[i].ticked = ticks.at(i);
    emit tableChanged(tableName);
}

void SqbModel::selectAll(const QString &tableName)
{
    SqbTableBox &t = box(tableName);
    // Starts at 1, skipping "*". Each real item is ticked and gets a new column appended, whether
    // or not it was ticked before.
    for (int i = 1; i < t.items.size(); ++i) {
        t.items[i].ticked = true;
        m_columns.append({t.items.at(i).name, tableName});
    }
    emit columnsChanged();
    emit tableChanged(tableName);
}

void SqbModel::deselectAll(const QString &tableName)
{
    SqbTableBox &t = box(tableName);
    // "*" is unticked too: its column goes with the others, so a tick would be left orphaned.
    for (SqbItem &item : t.items)
        item.ticked = false;
    removeColumnsWhere([&](const SqbColumn &c) { return c.table == tableName; });
    emit tableChanged(tableName);
}

// Nothing removed means no mark refresh and no signal.
void SqbModel::unlinkTable(const QString &tableName)
{
    const auto old = m_links.size();
    m_links.removeIf(
        [&](const SqbLink &l) { return l.table1 == tableName || l.table2 == tableName; });
    if (m_links.size() == old)
        return;
    refreshLinkedMarks();
    emit linksChanged();
}

// Two different items of the same box may be linked; only an item linked to itself and item 0 are
// refused.
bool SqbModel::canLink(const QString &table1, int item1, const QString &table2, int item2) const
{
    return isRealItem(table1, item1) && isRealItem(table2, item2)
           && !(table1 == table2 && item1 == item2);
}

void SqbModel::addLink(const QString &table1, int item1, const QString &table2, int item2)
{
    if (!canLink(table1, item1, table2, item2))
        throw VortiqError(QStringLiteral("Ligação inválida."));
    // joins compares both orders, so a link from A item 1 to B item 2 and one from B item 2 to A
    // item 1 count as the same link.
    for (const SqbLink &l : std::as_const(m_links))
        if (l.joins(table1, item1, table2, item2))
            throw VortiqError(QStringLiteral("Tabela já ligada."));
    SqbLink link;
    link.table1 = table1;
    link.item1 = item1;
    link.table2 = table2;
    link.item2 = item2;
    // Field names are copied at link time; canLink above ensures both boxes and items exist.
    link.field1 = table(table1)->items.at(item1).name;
    link.field2 = table(table2)->items.at(item2).name;
    // A new link starts with operator 0 ("=") and an Inner join.
    m_links.append(link);
    refreshLinkedMarks();
    emit linksChanged();
}

void SqbModel::removeLink(int index)
{
    if (index < 0 || index >= m_links.size())
        return;
    m_links.removeAt(index);
    refreshLinkedMarks();
    emit linksChanged();
}

void SqbModel::setLinkOptions(int index, int operatorIndex, int joinType)
{
    // Unlike the other index-based edits, bad options throw: the operator must be 0 to 5 and the
    // join type 0 to 3.
    if (index < 0 || index >= m_links.size() || operatorIndex < 0
        || operatorIndex >= SqbLink::operatorTexts().size() || joinType < SqbLink::Inner
        || joinType > SqbLink::FullOuter)
        throw VortiqError(QStringLiteral("Opções de ligação inválidas."));
    m_links[index].operatorIndex = operatorIndex;
    m_links[index].joinType = joinType;
    emit linksChanged();
}

void SqbModel::insertColumn(int position, const SqbColumn &column)
{
    // The position is clamped: -1 inserts first, and anything past the end appends.
    m_columns.insert(std::clamp<int>(position, 0, m_columns.size()), column);
    emit columnsChanged();
}

// Unlike setTicked, this inserts a column at a chosen grid position and does so even if the item
// is already ticked; item 0 is allowed too.
void SqbModel::dropItemOnGrid(const QString &tableName, int item, int position)
{
    SqbTableBox &t = box(tableName);
    if (item < 0 || item >= t.items.size())
        return;
    t.items[item].ticked = true;
    insertColumn(position, {t.items.at(item).name, tableName});
    emit tableChanged(tableName);
}

void SqbModel::removeColumn(int index)
{
    if (index < 0 || index >= m_columns.size())
        return;
    // columnsChanged is emitted before the item is unticked, so listeners see the column gone
    // first.
    const SqbColumn gone = m_columns.takeAt(index);
    emit columnsChanged();
    const bool fieldStillShown =
        std::any_of(m_columns.cbegin(), m_columns.cend(),
                    [&](const SqbColumn &c) { return c.field == gone.field; });
    const int t = tableIndex(gone.table);
    if (fieldStillShown || t < 0)
        return;
    // Looks up the item of that field name in the column's box; the tick is cleared only if the
    // item is found and ticked.
    const int item = m_tables.at(t).indexOf(gone.field);
    if (item >= 0 && m_tables.at(t).items.at(item).ticked) {
        m_tables[t].items[item].ticked = false;
        emit tableChanged(gone.table);
    }
}

void SqbModel::moveColumn(int from, int to)
{
    // Out-of-range indexes or from == to do nothing. Otherwise the column ends up at index to, for
    // example a move from 0 to 2 in A B C gives B C A.
    if (from < 0 || from >= m_columns.size() || to < 0 || to >= m_columns.size() || from == to)
        return;
    m_columns.move(from, to);
    emit columnsChanged();
}

void SqbModel::setColumnShown(int index, bool shown)
{
    if (index < 0 || index >= m_columns.size())
        return;
    m_columns[index].shown = shown;
    emit columnsChanged();
}

void SqbModel::setColumnSort(int index, SqbSort sort)
{
    if (index < 0 || index >= m_columns.size())
        return;
    m_columns[index].sort = sort;
    emit columnsChanged();
}

void SqbModel::setColumnFunction(int index, SqbFunction function)
{
    if (index < 0 || index >= m_columns.size())
        return;
    m_columns[index].function = function;
    emit columnsChanged();
}

void SqbModel::setColumnGrouped(int index, bool grouped)
{
    if (index < 0 || index >= m_columns.size())
        return;
    m_columns[index].grouped = grouped;
    emit columnsChanged();
}

void SqbModel::setColumnWidth(int index, int width)
{
    // Widths follow the grid and are not part of what the builder generates: no signal.
    if (index >= 0 && index < m_columns.size())
        m_columns[index].width = width;
}

// Only the cleared signal is emitted, with no per-table, link or column signals.
void SqbModel::clear()
{
    m_tables.clear();
    m_links.clear();
    m_columns.clear();
    emit cleared();
}

void SqbModel::removeColumnsWhere(const std::function<bool(const SqbColumn &)> &test)
{
    // removeIf returns the number removed, so the signal is emitted only when a column actually
    // went.
    if (m_columns.removeIf(test) > 0)
        emit columnsChanged();
}

// Compares each item of each box against all links. tableChanged is emitted only for boxes where
// some mark actually flipped.
void SqbModel::refreshLinkedMarks()
{
    for (SqbTableBox &t : m_tables) {
        bool changed = false;
        for (int i = 0; i < t.items.size(); ++i) {
            const bool linked =
                std::any_of(m_links.cbegin(), m_links.cend(),
                            [&](const SqbLink &l) { return l.uses(t.tableName, i); });
            if (t.items.at(i).linked != linked) {
                t.items[i].linked = linked;
                changed = true;
            }
        }
        if (changed)
            emit tableChanged(t.tableName);
    }
}

} // namespace vq
