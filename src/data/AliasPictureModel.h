#pragma once

#include <QIdentityProxyModel>

namespace vq {

// The engine's alias list with each alias's driver picture on its "NAME" column, for the alias
// box of the database connection dialog.
class AliasPictureModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

} // namespace vq
