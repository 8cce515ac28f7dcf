#pragma once

#include "dbe/DataSet.h"
#include "dbe/FieldDef.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <memory>

namespace vq::dbe {

class Cursor;
class DataSet;

// A read-only table model over an open dataset, for result grids: one column per field
// (headed by its name), one row per record, cells showing the display text (Qt::EditRole gives
// the typed value), numbers aligned right. Records are read in batches as the view scrolls,
// through a pass of the model's own, so the dataset's current record stays where it is. The
// model follows the dataset: it starts over when the dataset opens, closes or takes a new
// filter, and is empty while there is none.
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int batchSize = 256;

    explicit DataSetModel(QObject *parent = nullptr);
    ~DataSetModel() override;

    DataSet *dataSet() const { return m_dataSet; }
    // The dataset is not owned; a destroyed one leaves the model empty.
    void setDataSet(DataSet *dataSet);

    // The database's message when reading stopped on an error; empty otherwise.
    const QString &errorText() const { return m_error; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    void fetchMore(const QModelIndex &parent = {}) override;

private:
    void reload();
    // Up to batchSize more records; a read error ends the reading and is kept.
    QList<QList<QVariant>> readBatch();

    QPointer<DataSet> m_dataSet;
    QMetaObject::Connection m_stateConnection;
    QMetaObject::Connection m_destroyedConnection;
    std::unique_ptr<Cursor> m_cursor;
    QList<FieldDef> m_fields;
    QList<QList<QVariant>> m_rows;
    QString m_error;
};

} // namespace vq::dbe
