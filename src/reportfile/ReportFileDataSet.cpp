/*
 * Links the database engine's datasets to their file description: describe reads the settings of a
 * live dbe::Query or dbe::Table, and openDataSet creates a new one from those settings and opens
 * it.
 */
#include "reportfile/ReportFileDataSet.h"

#include "dbe/Query.h"
#include "dbe/Table.h"

namespace vq {

ReportFileDataSet ReportFileDataSet::describe(const dbe::DataSet *dataSet,
                                              const FilterGrid &filterGrid)
{
    ReportFileDataSet description;
    // A null pointer fails both casts and yields NoDataSet; the filter grid is kept only for a
    // query.
    if (const auto *query = dynamic_cast<const dbe::Query *>(dataSet)) {
        description.kind = QueryDataSet;
        description.databaseName = query->databaseName();
        description.sql = query->sql();
        description.filterGrid = filterGrid;
    } else if (const auto *table = dynamic_cast<const dbe::Table *>(dataSet)) {
        description.kind = TableDataSet;
        description.databaseName = table->databaseName();
        description.tableName = table->tableName();
    }
    return description;
}

std::unique_ptr<dbe::DataSet> ReportFileDataSet::openDataSet() const
{
    if (kind == QueryDataSet) {
        auto query = std::make_unique<dbe::Query>();
        query->setDatabaseName(databaseName);
        query->setSql(sql);
        // If open throws, the unique_ptr destroys the new query during unwinding; the table branch
        // below works the same way.
        query->open();
        return query;
    }
    if (kind == TableDataSet) {
        auto table = std::make_unique<dbe::Table>();
        table->setDatabaseName(databaseName);
        table->setTableName(tableName);
        table->open();
        return table;
    }
    return nullptr;
}

} // namespace vq
