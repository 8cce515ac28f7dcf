/*
 * Shows a DataSet in a view through a cursor of its own, read in batches of batchSize. reload()
 * starts over: it opens the cursor, takes its field definitions and reads the first batch. It runs
 * when the dataset is set, when the dataset's stateChanged signal fires and when the dataset is
 * destroyed. fetchMore() adds further batches until a short batch shows that the cursor has run
 * out. A read error stops the reading, and its message stays in m_error.
 */
#include "dbe/DataSetModel.h"

#include "dbe/Cursor.h"
#include "dbe/DataSet.h"
#include "dbe/DbeError.h"
#include "dbe/FieldValues.h"

namespace vq::dbe {

DataSetModel::DataSetModel(QObject *parent) : QAbstractTableModel(parent) {}

DataSetModel::~DataSetModel() = default;

void DataSetModel::setDataSet(DataSet *dataSet)
{
    if (dataSet == m_dataSet)
        return;
    // The old dataset's signals are cut first, so they cannot reload a model that now shows
    // another dataset.
    disconnect(m_stateConnection);
    disconnect(m_destroyedConnection);
    m_dataSet = dataSet;
    if (dataSet) {
        m_stateConnection = connect(dataSet, &DataSet::stateChanged, this, &DataSetModel::reload);
        // The QPointer becomes null as well; the explicit reset and reload() clear the rows and
        // columns.
        m_destroyedConnection = connect(dataSet, &QObject::destroyed, this, [this] {
            m_dataSet = nullptr;
            reload();
        });
    }
    reload();
}

void DataSetModel::reload()
{
    beginResetModel();
    m_cursor.reset();
    m_fields.clear();
    m_rows.clear();
    m_error.clear();
    if (m_dataSet && m_dataSet->isActive()) {
        try {
            m_cursor = m_dataSet->openCursor();
            m_fields = m_cursor->fields();
        } catch (const DbeError &error) {
            m_cursor.reset();
            m_fields = m_dataSet->fieldDefs();
            m_error = error.message();
        }
    }
    m_rows = readBatch();
    endResetModel();
}

QList<QList<QVariant>> DataSetModel::readBatch()
{
    QList<QList<QVariant>> batch;
    if (!m_cursor)
        return batch;
    try {
        QList<QVariant> values;
        while (batch.size() < batchSize && m_cursor->fetch(values))
            batch.append(values);
        // A short batch means the cursor has run out, so it is dropped, which frees its session
        // and ends canFetchMore(). With 600 records the batches are 256, 256 and 88; with exactly
        // 512, the third call reads nothing and the cursor is dropped then.
        if (batch.size() < batchSize)
            m_cursor.reset();
    } catch (const DbeError &error) {
        m_cursor.reset();
        m_error = error.message();
    }
    return batch;
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_fields.size())
        return {};
    const FieldKind kind = m_fields.at(index.column()).kind;
    const QVariant &value = m_rows.at(index.row()).at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(kind, value);
    case Qt::EditRole:
        return value;
    case Qt::TextAlignmentRole:
        return isNumericKind(kind) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Row headers count from 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < m_fields.size() ? QVariant(m_fields.at(section).name) : QVariant();
}

bool DataSetModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_cursor != nullptr;
}

void DataSetModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    const QList<QList<QVariant>> batch = readBatch();
    // An empty batch inserts nothing, because beginInsertRows() needs a range with first not above
    // last.
    if (batch.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + batch.size()) - 1);
    m_rows.append(batch);
    endInsertRows();
}

} // namespace vq::dbe
