#pragma once

#include "dbe/AliasTable.h"
#include "dbe/DbeError.h"
#include "dbe/FieldDef.h"
#include "dbe/SqlScanner.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;

namespace vq::dbe {

class Cursor;

// One open database: what datasets and catalogue calls on the same database share. The
// session makes and keeps them; cursors and open datasets hold them while they need them.
// Statements run on read-only sessions, one per running statement (kept for reuse): a
// report's SQL or filter never changes data, and each statement sees the data as it is when
// it starts (a server's rows, a local table loaded again) rather than as an earlier,
// still-running statement on the same session saw it.
class Connection : public std::enable_shared_from_this<Connection>
{
public:
    // Called by each row copy with a row to fill; returns false when there are no more rows.
    using RowSource = std::function<bool(QList<QVariant> &values)>;

    explicit Connection(Alias alias);
    virtual ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    const Alias &alias() const { return m_alias; }
    virtual bool isServer() const { return false; }
    virtual SqlScanner::Dialect dialect() const { return SqlScanner::Dialect::Standard; }

    // The tables and views (and the system tables when asked for), sorted, each once.
    // `withExtensions` matters only where tables are files.
    virtual QStringList tableNames(bool systemTables, bool withExtensions);
    // The stored name of a table given in any letter case (a file name's extension is
    // accepted where tables are files). Throws DbeError for a table that does not exist.
    virtual QString resolveTable(const QString &name);
    // `name` as an identifier of this database's SQL.
    virtual QString quoteName(const QString &name) const;

    // `sql` as one query without trailing semicolons. Throws DbeError for anything but one
    // SELECT, WITH or VALUES statement.
    QString checkedStatement(const QString &sql) const;
    // Runs one query (SELECT, WITH or VALUES) and returns a cursor on its first row.
    // Throws DbeError for anything else, for a second statement and for the driver's errors.
    std::unique_ptr<Cursor> openCursor(const QString &sql);
    // The number of rows `sql` gives, or nothing when the database cannot tell.
    std::optional<qint64> countRows(const QString &sql);

    // Creates table `name` with `fields` and fills it from `rows`. Throws DbeError when the
    // table exists or the copy fails; a failed copy leaves no table behind (it runs in one
    // transaction on a session of its own that may write). Exceptions from `rows` pass through.
    virtual void createTable(const QString &name, const QList<FieldDef> &fields,
                             const RowSource &rows);

    // Error texts that name this database.
    QString databaseLabel() const;
    DbeError sqlError(const QString &driverText) const;
    DbeError missingTable(const QString &table) const;
    DbeError existingTable(const QString &table) const;

    // Cursors hand back the session they ran on; one left in the middle of its rows is
    // abandoned first.
    void releaseHandle(int handle);
    virtual void abandonHandle(int handle) { Q_UNUSED(handle); }

protected:
    // The statement actually sent for `sql` (local tables are loaded on the way).
    virtual QString prepareStatement(const QString &sql) { return sql; }
    // Readies the session `handle` for the statement prepareStatement() last returned (local
    // tables are attached to it). Throws DbeError.
    virtual void prepareSession(int handle) { Q_UNUSED(handle); }
    // The error for a statement the database refused with `driverText`.
    virtual DbeError statementError(const QString &driverText) const;
    // Opens a new session under the given Qt connection name: a read-only one for statements,
    // or one that may write for createTable. Throws DbeError and leaves nothing registered
    // under the name.
    virtual QSqlDatabase openHandle(const QString &connectionName, bool readOnly) = 0;
    // Runs `statement` on the session `handle` and returns the cursor that reads it (and hands
    // the session back). Throws DbeError (see statementError); the caller then hands the
    // session back.
    virtual std::unique_ptr<Cursor> runStatement(int handle, const QString &statement);
    virtual FieldDef columnDef(const QSqlQuery &query, int column) const = 0;
    // The column type createTable declares for a field.
    virtual QString columnType(const FieldDef &field) const = 0;
    // A value as createTable hands it to the driver.
    virtual QVariant storedValue(const QVariant &value) const { return value; }

    // A session for a new statement: a free one, or a new one. Throws DbeError.
    int acquireHandle();
    // Closes every session; for subclasses whose destructor removes what sessions use.
    void closeHandles();
    QSqlDatabase handle(int index) const { return m_handles.at(index).db; }
    // Closes a session; the next statement that gets it opens a new one.
    void closeHandle(int index);
    QString newConnectionName();
    // Closes `db` and removes its Qt connection name; `db` is left invalid.
    static void discard(QSqlDatabase &db);

    static QString quoteStandard(const QString &name);
    // A unique table name among `tables`, letter case ignored.
    static std::optional<QString> findName(const QStringList &tables, const QString &name);

private:
    struct Handle
    {
        QSqlDatabase db;
        bool busy = false;
    };

    Alias m_alias;
    QList<Handle> m_handles;
    int m_nameCounter = 0;
};

} // namespace vq::dbe
