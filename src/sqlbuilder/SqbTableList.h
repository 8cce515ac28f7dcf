#pragma once

#include <QListWidget>

namespace vq {

// The builder's list of the database's tables (SQBTables): its items are dragged onto the
// model area to place a table box.
class SqbTableList : public QListWidget
{
    Q_OBJECT

public:
    explicit SqbTableList(QWidget *parent = nullptr);

    void setTableNames(const QStringList &names);
    QStringList tableNames() const;

    // The data a drag of these items carries (the first item's table); caller owns it.
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;

protected:
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
};

} // namespace vq
