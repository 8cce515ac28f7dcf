#pragma once

#include "reportfile/FilterGrid.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vq::dbe {
class DataSet;
}

namespace vq {

// The dataset a report file describes, and the record filter grid that travels with a
// query: what a document needs from a file besides its report.
struct ReportFileDataSet
{
    // The kind byte of report files; other values read from a file mean no dataset.
    enum Kind : quint8 { NoDataSet = 0, QueryDataSet = 1, TableDataSet = 2 };

    quint8 kind = NoDataSet;
    QString databaseName;  // alias name or directory (query and table)
    QStringList sql;       // query
    QString tableName;     // table
    FilterGrid filterGrid; // query only; as read, empty cells that were stored hold " "

    bool hasDataSet() const { return kind == QueryDataSet || kind == TableDataSet; }

    // A document's dataset as a file stores it: a dbe::Query or a dbe::Table (nullptr or any
    // other dataset: none), with the grid for a query.
    static ReportFileDataSet describe(const dbe::DataSet *dataSet, const FilterGrid &filterGrid);
    // Creates the described query or table and opens it; nullptr when there is none. Throws
    // the database engine's error when it cannot be opened (nothing is left behind).
    std::unique_ptr<dbe::DataSet> openDataSet() const;
};

} // namespace vq
