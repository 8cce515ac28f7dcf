#pragma once

#include "dbe/FieldDef.h"

#include <QList>
#include <QStringList>

// What a database holds, and copying records out of it. Database names are alias names or
// directories (see Session::resolve). Everything here throws DbeError on failure.
namespace vq::dbe {

class DataSet;

// The database's tables and views, sorted without regard to letter case. `systemTables` adds
// the database's own catalogue tables; `withExtensions` gives local tables with their file
// extension ("CLIENTES.csv"), which server tables never have.
QStringList tableNames(const QString &databaseName, bool systemTables = false,
                       bool withExtensions = false);
// A table's fields in order (table names as for Table::setTableName).
QList<FieldDef> fieldDefs(const QString &databaseName, const QString &tableName);
QStringList fieldNames(const QString &databaseName, const QString &tableName);
// True for databases on a server (their table names carry no extensions).
bool isServerDatabase(const QString &databaseName);

// Copies every record of an open dataset (filter applied, current record untouched) into a
// new table: a CSV file in a local database's directory ("NAME", "NAME.csv" or "NAME.txt"),
// a new table elsewhere. An existing table is never replaced; a failed copy leaves none.
void copyToTable(const DataSet &source, const QString &databaseName, const QString &tableName);
// Writes every record of an open dataset as CSV (header first) to a file, which is replaced
// only once the copy is complete.
void copyToFile(const DataSet &source, const QString &filePath);

} // namespace vq::dbe
