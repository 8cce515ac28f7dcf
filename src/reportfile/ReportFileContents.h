#pragma once

#include "kernel/stream/ObjectRecord.h"
#include "reportfile/ReportFileDataSet.h"

#include <QList>

namespace vq {

// Everything a report file holds, as stored and without any class knowledge: the dataset
// section exactly as written (the filter grid as its 36 column copies) and the report's
// object record. The report-file reader and writer, `vortiq-cli dump` and `build` and the
// fuzz target work on it.
struct ReportFileContents
{
    // Kind 1 stores every grid column once per visible row: 4 columns of 9 cells, 9 times.
    static constexpr int filterBlobCount = FilterGrid::ColumnCount * FilterGrid::RowCount;

    quint8 dataSetKind = ReportFileDataSet::NoDataSet;
    QList<QStringList> filterBlobs; // kind 1: column 0 nine times, then column 1...
    QStringList spareFilterRow;     // kind 1: row 9, one cell per column
    QString databaseName;           // kinds 1 and 2
    QStringList sql;                // kind 1
    QString tableName;              // kind 2
    stream::ObjectRecord report;

    // The dataset as a document takes it: the blobs replace the grid's columns in file order
    // and the spare row fills row 9, empty items becoming a single space.
    ReportFileDataSet dataSet() const;
    // Stores a dataset the way the writer does (each column written nine times).
    void setDataSet(const ReportFileDataSet &dataSet);

    bool operator==(const ReportFileContents &other) const = default;
};

} // namespace vq
