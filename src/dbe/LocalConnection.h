#pragma once

#include "dbe/SqliteConnection.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>

namespace vq::dbe {

// The local-table driver ("STANDARD"): a directory whose *.csv files are its tables (the file
// name without extension is the table name). A table is loaded into a private SQLite cache the
// first time a statement names it and again only when its file changes, so SQLite's SQL runs
// on it and a large file is parsed once, not per query. The cache lives in a temporary folder
// removed with the connection.
class LocalConnection : public SqliteConnection
{
public:
    // Throws DbeError when the directory does not exist or the cache cannot be made.
    explicit LocalConnection(Alias alias);
    ~LocalConnection() override;

    QStringList tableNames(bool systemTables, bool withExtensions) override;
    QString resolveTable(const QString &name) override;
    // Writes the rows as a new CSV file in the directory (`name` may end in ".csv" or ".txt").
    void createTable(const QString &name, const QList<FieldDef> &fields,
                     const RowSource &rows) override;

protected:
    QString prepareStatement(const QString &sql) override;
    // A statement that fails on a table whose file could not be loaded reports the file's
    // problem rather than a missing table.
    DbeError statementError(const QString &driverText) const override;

private:
    struct TableFile
    {
        QString name;
        QString path;
    };
    struct Loaded
    {
        qint64 size = -1;
        QDateTime modified;
    };

    // The directory's tables by lower-case name; tables whose files went away are dropped.
    QMap<QString, TableFile> scanTables();
    void ensureLoaded(const TableFile &table);

    QTemporaryDir m_cacheDir;
    QString m_writerName;
    QHash<QString, Loaded> m_loaded;
    // Tables the last statement names whose files failed to load: lower-case name -> error.
    QHash<QString, DbeError> m_failedLoads;
};

} // namespace vq::dbe
