/*
 * Adds a driver picture to the name column of the alias list, and leaves every other role and
 * column to the source model.
 */
#include "data/AliasPictureModel.h"

#include "data/DriverPicture.h"
#include "dbe/AliasListModel.h"

namespace vq {

QVariant AliasPictureModel::data(const QModelIndex &index, int role) const
{
    const int nameColumn = dbe::AliasListModel::column(QStringLiteral("NAME"));
    if (role != Qt::DecorationRole || index.column() != nameColumn)
        return QIdentityProxyModel::data(index, role);
    // A row with a blank name gets no picture; otherwise the DBTYPE column of the same row picks
    // the picture.
    if (index.data(Qt::DisplayRole).toString().isEmpty())
        return {};
    const int typeColumn = dbe::AliasListModel::column(QStringLiteral("DBTYPE"));
    const QString type = index.siblingAtColumn(typeColumn).data(Qt::DisplayRole).toString();
    return driverPixmap(driverPicture(type));
}

} // namespace vq
