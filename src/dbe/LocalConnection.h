#pragma once

#include "dbe/SqliteConnection.h"
#include "dbe/TableCache.h"

#include <QHash>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

namespace vq::dbe {

// The local-table driver ("STANDARD"): a directory whose *.csv files are its tables (the file
// name without extension is the table name). A table is imported into an SQLite copy the first
// time a statement names it, kept in the user's cache folder (see TableCache) so later runs and
// other processes read it without importing again, and imported again only when its file
// changes. Each statement's session attaches the copies of the tables it names.
//
// When the cache folder cannot be written the copies go to a private temporary folder, removed
// with the connection, and a warning says so once per process.
class LocalConnection : public SqliteConnection
{
public:
    // Throws DbeError when the directory does not exist or no cache folder can be made.
    explicit LocalConnection(Alias alias);
    ~LocalConnection() override;

    QStringList tableNames(bool systemTables, bool withExtensions) override;
    QString resolveTable(const QString &name) override;
    // Writes the rows as a new CSV file in the directory (`name` may end in ".csv" or ".txt").
    void createTable(const QString &name, const QList<FieldDef> &fields,
                     const RowSource &rows) override;

    // Where the copies of this connection's tables are kept.
    const QString &cacheFolder() const { return m_cache->folder(); }

protected:
    QString prepareStatement(const QString &sql) override;
    void prepareSession(int handle) override;
    // A statement that fails on a table whose file could not be loaded reports the file's
    // problem rather than a missing table.
    DbeError statementError(const QString &driverText) const override;

private:
    struct TableFile
    {
        QString name;
        QString path;
    };

    // The directory's tables by lower-case name.
    QMap<QString, TableFile> scanTables() const;
    // The path of the table's copy, imported when missing or out of date.
    QString ensureLoaded(const TableFile &table);

    std::unique_ptr<QTemporaryDir> m_privateDir; // only when the cache folder is not writable
    std::unique_ptr<TableCache> m_cache;
    // The copies the last prepared statement needs: lower-case table name -> copy.
    QHash<QString, QString> m_statementCopies;
    // What each session has attached: connection name -> (lower-case table name -> copy).
    QHash<QString, QHash<QString, QString>> m_attached;
    // The copies each session holds in TEMP tables, for statements naming more tables than
    // SQLite attaches: connection name -> (lower-case table name -> copy and table name).
    struct CopiedTable
    {
        QString copy;
        QString table;
    };
    QHash<QString, QHash<QString, CopiedTable>> m_copiedIn;
    // Tables the last statement names whose files failed to load: lower-case name -> error.
    QHash<QString, DbeError> m_failedLoads;
};

} // namespace vq::dbe
