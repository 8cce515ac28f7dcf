/*
 * Free functions that answer catalogue questions and copy dataset records. Each one asks the
 * Session singleton for the named database's connection and hands the work to it. fieldDefs learns
 * a table's columns from a query that returns no rows. copyToTable and copyToFile open a cursor on
 * the source dataset and feed its rows, one fetch per call, to createTable or writeCsvFile.
 */
#include "dbe/Catalog.h"

#include "dbe/Connection.h"
#include "dbe/CsvWriter.h"
#include "dbe/Cursor.h"
#include "dbe/DataSet.h"
#include "dbe/Session.h"

namespace vq::dbe {

QStringList tableNames(const QString &databaseName, bool systemTables, bool withExtensions)
{
    return Session::instance().connection(databaseName)->tableNames(systemTables, withExtensions);
}

QList<FieldDef> fieldDefs(const QString &databaseName, const QString &tableName)
{
    auto connection = Session::instance().connection(databaseName);
    // Maps any letter case to the stored name, and throws when the table does not exist.
    const QString table = connection->resolveTable(tableName.trimmed());
    // The condition 1 = 0 gives the columns without reading a single row.
    auto cursor =
        connection->openCursor(QStringLiteral("SELECT * FROM ") + connection->quoteName(table)
                               + QStringLiteral(" WHERE 1 = 0"));
    QList<QVariant> none;
    cursor->fetch(none); // reads to the end, so the session is free again at once
    return cursor->fields();
}

QStringList fieldNames(const QString &databaseName, const QString &tableName)
{
    QStringList names;
    for (const FieldDef &f : fieldDefs(databaseName, tableName))
        names << f.name;
    return names;
}

bool isServerDatabase(const QString &databaseName)
{
    return Session::instance().connection(databaseName)->isServer();
}

void copyToTable(const DataSet &source, const QString &databaseName, const QString &tableName)
{
    auto target = Session::instance().connection(databaseName);
    std::unique_ptr<Cursor> cursor = source.openCursor();
    // Each call fills the next row; when it returns false at the end, the copy stops. The cursor
    // stays alive until createTable returns.
    target->createTable(tableName, cursor->fields(),
                        [&](QList<QVariant> &values) { return cursor->fetch(values); });
}

void copyToFile(const DataSet &source, const QString &filePath)
{
    std::unique_ptr<Cursor> cursor = source.openCursor();
    // The cursor is captured by reference, so it must outlive writeCsvFile, which it does because
    // both live in this scope.
    writeCsvFile(filePath, cursor->fields(),
                 [&cursor](QList<QVariant> &values) { return cursor->fetch(values); });
}

} // namespace vq::dbe
