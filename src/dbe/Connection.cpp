/*
 * The shared base of a database connection built on Qt SQL. It keeps a pool of read-only sessions,
 * each a QSqlDatabase with a busy flag. acquireHandle gives each statement a free session, and
 * releaseHandle takes it back. openCursor checks that the SQL is one query, lets the subclass
 * rewrite the statement and prepare the session, then runStatement executes it forward-only and
 * wraps it in a Cursor, which receives a shared pointer to this connection. createTable works on a
 * writable session of its own inside a transaction. Subclasses supply openHandle, columnDef and
 * columnType.
 */
#include "dbe/Connection.h"

#include "dbe/Cursor.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vq::dbe {

Connection::Connection(Alias alias) : m_alias(std::move(alias)) {}

Connection::~Connection()
{
    // Closing every session also removes its Qt connection name.
    closeHandles();
}

void Connection::closeHandles()
{
    for (Handle &h : m_handles)
        discard(h.db);
    m_handles.clear();
}

void Connection::discard(QSqlDatabase &db)
{
    // The name is read first because db is invalid after the reset. Dropping this copy before
    // removeDatabase means this function no longer holds the connection when Qt removes it.
    const QString name = db.connectionName();
    db.close();
    db = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

QString Connection::databaseLabel() const
{
    return u'"' + m_alias.name + u'"';
}

DbeError Connection::sqlError(const QString &driverText) const
{
    return DbeError(QStringLiteral("Erro de SQL no banco de dados %1").arg(databaseLabel()),
                    driverText);
}

// By default this is the same as sqlError; subclasses can word it differently.
DbeError Connection::statementError(const QString &driverText) const
{
    return sqlError(driverText);
}

DbeError Connection::missingTable(const QString &table) const
{
    return DbeError(QStringLiteral("Tabela \"%1\" não encontrada no banco de dados %2.")
                        .arg(table, databaseLabel()));
}

DbeError Connection::existingTable(const QString &table) const
{
    return DbeError(QStringLiteral("A tabela \"%1\" já existe no banco de dados %2.")
                        .arg(table, databaseLabel()));
}

QString Connection::resolveTable(const QString &name)
{
    // System tables are included so that their names resolve too. The names are compared without
    // file extensions.
    if (auto found = findName(tableNames(true, false), name))
        return *found;
    throw missingTable(name);
}

QString Connection::quoteName(const QString &name) const
{
    return quoteStandard(name);
}

QString Connection::quoteStandard(const QString &name)
{
    QString escaped = name;
    // Embedded quotes are doubled: a"b becomes "a""b".
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

std::optional<QString> Connection::findName(const QStringList &tables, const QString &name)
{
    // An exact spelling always wins. Otherwise exactly one case-insensitive match is needed: with
    // tables "Clientes" and "CLIENTES", "clientes" finds nothing.
    if (tables.contains(name))
        return name;
    std::optional<QString> found;
    for (const QString &t : tables) {
        if (t.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (found)
            return std::nullopt; // ambiguous: only the exact spelling names it
        found = t;
    }
    return found;
}

QString Connection::newConnectionName()
{
    // The name is the object's address in hex plus a counter that grows with each call, so no two
    // sessions share a Qt connection name.
    return QStringLiteral("vortiq-dbe-%1-%2").arg(quintptr(this), 0, 16).arg(++m_nameCounter);
}

int Connection::acquireHandle()
{
    // The first session that is not busy is reused. If reopening it throws, its db stays invalid
    // and busy stays false, so the next call tries to open it again.
    for (int i = 0; i < m_handles.size(); ++i) {
        Handle &h = m_handles[i];
        if (h.busy)
            continue;
        if (!h.db.isOpen()) { // abandoned mid-way, or its reopening failed
            discard(h.db);
            h.db = openHandle(newConnectionName(), true);
        }
        h.busy = true;
        return i;
    }
    // When openHandle throws, nothing is appended.
    m_handles.append({openHandle(newConnectionName(), true), true});
    return int(m_handles.size()) - 1;
}

void Connection::closeHandle(int index)
{
    // The session stays in the pool; acquireHandle sees that it is closed and opens a new one.
    if (index >= 0 && index < m_handles.size())
        m_handles[index].db.close();
}

void Connection::releaseHandle(int handle)
{
    if (handle >= 0 && handle < m_handles.size())
        m_handles[handle].busy = false;
}

QStringList Connection::tableNames(bool systemTables, bool withExtensions)
{
    Q_UNUSED(withExtensions); // tables inside a database have no files
    const int h = acquireHandle();
    const QSqlDatabase db = handle(h);
    // A name can appear among both tables and views, which is why duplicates are removed below.
    QStringList names = db.tables(QSql::Tables) + db.tables(QSql::Views);
    if (systemTables)
        names += db.tables(QSql::SystemTables);
    releaseHandle(h);
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

void Connection::createTable(const QString &name, const QList<FieldDef> &fields,
                             const RowSource &rows)
{
    // An existing table is found through findName, so a case-insensitive unique match also counts
    // as existing.
    if (findName(tableNames(true, false), name))
        throw existingTable(name);
    // This session is not taken from the pool because the pool's sessions are read-only.
    QSqlDatabase db = openHandle(newConnectionName(), false);
    try {
        QStringList columns, marks;
        for (const FieldDef &f : fields) {
            columns << quoteName(f.name) + u' ' + columnType(f);
            // There is one placeholder per field, and values are bound by position.
            marks << QStringLiteral("?");
        }
        QSqlQuery query(db);
        if (!db.transaction())
            throw sqlError(db.lastError().text());
        // The lambda stops at the first failing step, so the query's last error describes that
        // step.
        const bool ok = [&] {
            if (!query.exec(QStringLiteral("CREATE TABLE ") + quoteName(name) + u'('
                            + columns.join(QStringLiteral(", ")) + u')'))
                return false;
            if (!query.prepare(QStringLiteral("INSERT INTO ") + quoteName(name)
                               + QStringLiteral(" VALUES (") + marks.join(u',') + u')'))
                return false;
            QList<QVariant> values;
            // rows is called until it returns false. Each value passes through storedValue before
            // it is bound.
            while (rows(values)) {
                for (int i = 0; i < values.size(); ++i)
                    query.bindValue(i, storedValue(values.at(i)));
                if (!query.exec())
                    return false;
            }
            return true;
        }();
        // A failed commit is reported too. The query's error text is used when it has one,
        // otherwise the database's.
        if (!ok || !db.commit())
            throw sqlError(query.lastError().isValid() ? query.lastError().text()
                                                       : db.lastError().text());
    } catch (...) {
        db.rollback(); // the statements are gone by now, so nothing holds the transaction
        discard(db);
        throw;
    }
    discard(db);
}

QString Connection::checkedStatement(const QString &sql) const
{
    QString problem;
    // An empty result means the text is not exactly one statement, and problem then says why.
    const QString statement = SqlScanner::singleStatement(sql, dialect(), &problem);
    if (statement.isEmpty())
        throw DbeError(QStringLiteral("Comando SQL inválido no banco de dados %1: %2.")
                           .arg(databaseLabel(), problem));
    const QString keyword = SqlScanner::firstKeyword(statement, dialect());
    // Only statements that begin with SELECT, WITH or VALUES are accepted. The message shows the
    // first keyword, or the statement's first 20 characters when there is none.
    if (keyword != u"SELECT" && keyword != u"WITH" && keyword != u"VALUES")
        throw DbeError(QStringLiteral("Somente consultas (SELECT) podem ser abertas no banco de "
                                      "dados %1; o comando começa com \"%2\".")
                           .arg(databaseLabel(), keyword.isEmpty() ? statement.left(20) : keyword));
    return statement;
}

std::unique_ptr<Cursor> Connection::openCursor(const QString &sql)
{
    // The statement is checked before a session is taken, so rejected SQL never occupies one.
    const QString statement = prepareStatement(checkedStatement(sql));
    const int h = acquireHandle();
    try {
        prepareSession(h);
        return runStatement(h, statement);
    } catch (...) {
        // When preparing or running fails, the session goes back to the pool before the error
        // passes on.
        releaseHandle(h);
        throw;
    }
}

std::unique_ptr<Cursor> Connection::runStatement(int handle, const QString &statement)
{
    auto query = std::make_unique<QSqlQuery>(this->handle(handle));
    query->setForwardOnly(true);
    // A statement that runs but yields no result set is refused with its own message.
    if (!query->exec(statement) || !query->isSelect())
        throw statementError(query->lastError().isValid()
                                 ? query->lastError().text()
                                 : QStringLiteral("o comando não devolve registros"));
    QList<FieldDef> fields;
    const int count = query->record().count();
    for (int i = 0; i < count; ++i)
        fields << columnDef(*query, i);
    // From here on, the cursor owns the query and the session index.
    return std::make_unique<Cursor>(shared_from_this(), handle, std::move(query),
                                    std::move(fields));
}

std::optional<qint64> Connection::countRows(const QString &sql)
{
    try {
        // The checked query is wrapped as a subquery, SELECT COUNT(*) FROM (query) vq_contagem.
        // Trailing semicolons are already stripped, so the nesting stays valid.
        auto cursor = openCursor(QStringLiteral("SELECT COUNT(*) FROM (\n") + checkedStatement(sql)
                                 + QStringLiteral("\n) vq_contagem"));
        QList<QVariant> row, after;
        // A row whose first value is not a whole number leads to nullopt.
        if (cursor->fetch(row) && !row.isEmpty()) {
            cursor->fetch(after); // to the end, so the session is free again at once
            bool ok = false;
            const qint64 n = row.first().toLongLong(&ok);
            if (ok)
                return n;
        }
    } catch (const DbeError &) {
    }
    return std::nullopt;
}

} // namespace vq::dbe
