#pragma once

#include "dbe/AliasTable.h"

#include <QAbstractTableModel>

namespace vq::dbe {

// The alias list as a read-only table for lookup boxes and grids: one row per alias, the
// columns "NAME", "PHYNAME" and "DBTYPE" (the header texts). Qt::DisplayRole gives the texts.
class AliasListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit AliasListModel(QObject *parent = nullptr);

    // Shows these aliases.
    void setAliases(const QList<Alias> &aliases);
    // Reads the alias table at AliasTable::defaultConfigPath() again. Throws VortiqError when
    // the file cannot be read.
    void reload();
    const QList<Alias> &aliases() const { return m_aliases; }

    // The column of a list field name ("NAME", "PHYNAME", "DBTYPE", letter case ignored), or
    // -1; and the row whose field equals `value` without regard to case, or -1.
    static int column(const QString &fieldName);
    int findRow(const QString &fieldName, const QString &value) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<Alias> m_aliases;
};

} // namespace vq::dbe
