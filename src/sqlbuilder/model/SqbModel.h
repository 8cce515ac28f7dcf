#pragma once

#include "sqlbuilder/model/SqbColumn.h"
#include "sqlbuilder/model/SqbLink.h"
#include "sqlbuilder/model/SqbTableBox.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace vq {

// The builder's model: table boxes in box order, links in link order and the column grid.
// Plain data and the editing rules of the builder; windows observe it through the signals.
// Operations that the user can get wrong throw VortiqError with the message to show and
// leave the model unchanged.
class SqbModel : public QObject
{
    Q_OBJECT

public:
    explicit SqbModel(QObject *parent = nullptr);

    const QList<SqbTableBox> &tables() const { return m_tables; }
    // The aliases of the placed tables.
    QStringList aliases() const;
    const QList<SqbLink> &links() const { return m_links; }
    const QList<SqbColumn> &columns() const { return m_columns; }
    bool isEmpty() const { return m_tables.isEmpty() && m_columns.isEmpty(); }

    int tableIndex(const QString &tableName) const; // -1 when there is no such box
    const SqbTableBox *table(const QString &tableName) const;

    // Table boxes. items are the check list's texts, "*" first (or none when the table's
    // fields could not be read). Throws "Tabela já inserida." when the table has a box.
    void addTable(const QString &tableName, const QString &alias, const QStringList &items,
                  QPoint position);
    // Removes the box's links, every column of that table and the box.
    void removeTable(const QString &tableName);
    void moveTable(const QString &tableName, QPoint position);

    // Ticking adds a column at the end; unticking removes every column whose field name is
    // the item's text, whatever its table.
    void setTicked(const QString &tableName, int item, bool ticked);
    // Sets ticks without touching the columns (reading model files); extra values are ignored.
    void setTicks(const QString &tableName, const QList<bool> &ticks);
    // Ticks every item but "*" and adds a column for each, ticked before or not.
    void selectAll(const QString &tableName);
    // Unticks every item and removes every column of the table.
    void deselectAll(const QString &tableName);
    // Removes every link of the box.
    void unlinkTable(const QString &tableName);

    // Links. canLink tells whether a dragged item may be dropped on another: both real
    // fields (not "*") and not the same item. addLink makes an "=" Inner link and marks both
    // fields linked; throws "Tabela já ligada." when the pair is linked in either direction.
    bool canLink(const QString &table1, int item1, const QString &table2, int item2) const;
    void addLink(const QString &table1, int item1, const QString &table2, int item2);
    // Removes the link and clears the linked marks that no other link uses.
    void removeLink(int index);
    void setLinkOptions(int index, int operatorIndex, int joinType);

    // Columns, indexed from 0 (the grid numbers them from 1).
    // Inserts at position, clamped to the grid's ends.
    void insertColumn(int position, const SqbColumn &column);
    // An item dropped on the grid: ticks it and inserts its column at position.
    void dropItemOnGrid(const QString &tableName, int item, int position);
    // Removes the column and unticks its field in its box unless another column has the
    // same field name.
    void removeColumn(int index);
    void moveColumn(int from, int to);
    void setColumnShown(int index, bool shown);
    void setColumnSort(int index, SqbSort sort);
    void setColumnFunction(int index, SqbFunction function);
    void setColumnGrouped(int index, bool grouped);
    void setColumnWidth(int index, int width);

    // Removes every box, link and column.
    void clear();

signals:
    void tableAdded(const QString &tableName);
    void tableRemoved(const QString &tableName);
    void tableChanged(const QString &tableName); // ticks, linked marks or position
    void linksChanged();
    void columnsChanged();
    void cleared();

private:
    SqbTableBox &box(const QString &tableName);
    bool isRealItem(const QString &tableName, int item) const;
    void removeColumnsWhere(const std::function<bool(const SqbColumn &)> &test);
    void refreshLinkedMarks();

    QList<SqbTableBox> m_tables;
    QList<SqbLink> m_links;
    QList<SqbColumn> m_columns;
};

} // namespace vq
