/*
 * Shows a list of Alias values as a flat, read-only Qt table model. setAliases replaces the list
 * inside a model reset, and reload reads the alias table through AliasTable and passes the result
 * to setAliases. The columns follow Alias::fieldNames(), and each cell is the alias's fieldValue
 * for that column's name.
 */
#include "dbe/AliasListModel.h"

namespace vq::dbe {

AliasListModel::AliasListModel(QObject *parent) : QAbstractTableModel(parent) {}

void AliasListModel::setAliases(const QList<Alias> &aliases)
{
    // The reset brackets tell attached views to drop cached rows and query again.
    beginResetModel();
    m_aliases = aliases;
    endResetModel();
}

void AliasListModel::reload()
{
    AliasTable table;
    table.load();
    setAliases(table.aliases());
}

int AliasListModel::column(const QString &fieldName)
{
    // The comparison ignores case, so "phyname" finds the same column as "PHYNAME".
    const QStringList &names = Alias::fieldNames();
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int AliasListModel::findRow(const QString &fieldName, const QString &value) const
{
    // An unknown field name returns -1 at once, without scanning any rows.
    if (column(fieldName) < 0)
        return -1;
    for (int row = 0; row < m_aliases.size(); ++row)
        if (m_aliases.at(row).fieldValue(fieldName).compare(value, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

int AliasListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent index has no children.
    return parent.isValid() ? 0 : int(m_aliases.size());
}

int AliasListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(Alias::fieldNames().size());
}

QVariant AliasListModel::data(const QModelIndex &index, int role) const
{
    // Out-of-range rows or columns and roles other than DisplayRole give an empty QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_aliases.size()
        || index.column() >= columnCount())
        return {};
    return m_aliases.at(index.row()).fieldValue(Alias::fieldNames().at(index.column()));
}

QVariant AliasListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers have text; vertical sections give an empty QVariant.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0
        || section >= columnCount())
        return {};
    return Alias::fieldNames().at(section);
}

} // namespace vq::dbe
