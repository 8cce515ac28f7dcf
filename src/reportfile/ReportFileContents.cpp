/*
 * Converts between the dataset as a document uses it, with one FilterGrid, and the dataset section
 * as the file stores it, with 36 column copies plus the spare row. For the query and table kinds,
 * dataSet reads back what setDataSet stored; other kinds carry no section data.
 */
#include "reportfile/ReportFileContents.h"

namespace vq {

ReportFileDataSet ReportFileContents::dataSet() const
{
    ReportFileDataSet description;
    description.kind = dataSetKind;
    if (dataSetKind == ReportFileDataSet::QueryDataSet) {
        // Blob i replaces column i / 9, so blobs 0 to 8 all target column 0 and the last copy
        // wins; a shorter list leaves the later columns empty.
        for (int i = 0; i < filterBlobs.size() && i < filterBlobCount; ++i)
            description.filterGrid.replaceColumn(i / FilterGrid::RowCount, filterBlobs.at(i));
        description.filterGrid.replaceSpareRow(spareFilterRow);
        description.databaseName = databaseName;
        description.sql = sql;
    } else if (dataSetKind == ReportFileDataSet::TableDataSet) {
        description.databaseName = databaseName;
        description.tableName = tableName;
    }
    return description;
}

void ReportFileContents::setDataSet(const ReportFileDataSet &dataSet)
{
    dataSetKind = dataSet.kind;
    // Every field is cleared first, so a change of kind leaves no stale text from the previous
    // dataset.
    filterBlobs.clear();
    spareFilterRow.clear();
    databaseName.clear();
    sql.clear();
    tableName.clear();
    if (dataSet.kind == ReportFileDataSet::QueryDataSet) {
        for (int column = 0; column < FilterGrid::ColumnCount; ++column)
            for (int copy = 0; copy < FilterGrid::RowCount; ++copy)
                filterBlobs.append(dataSet.filterGrid.column(column));
        spareFilterRow = dataSet.filterGrid.spareRow();
        databaseName = dataSet.databaseName;
        sql = dataSet.sql;
    } else if (dataSet.kind == ReportFileDataSet::TableDataSet) {
        databaseName = dataSet.databaseName;
        tableName = dataSet.tableName;
    }
}

} // namespace vq
