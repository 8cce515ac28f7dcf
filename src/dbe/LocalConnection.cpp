/*
 * Exposes a directory of CSV files as SQLite tables through an in-memory main database. scanTables
 * maps each file to a table name. prepareStatement loads the cached SQLite copy of every table the
 * statement names into m_statementCopies and records load failures in m_failedLoads.
 * prepareSession reads those copies and brings each session's attachments in line with them: it
 * attaches what SQLite's limit allows and copies the rest into TEMP tables. statementError
 * consults m_failedLoads, so a failed import is reported instead of a missing table.
 */
#include "dbe/LocalConnection.h"

#include "dbe/CacheFolders.h"
#include "dbe/CsvWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <mutex>

namespace vq::dbe {

namespace {

const QString extension = QStringLiteral("csv");

// The schema a table's copy is attached as; never "main" or "temp", whatever the file's name.
QString schemaOf(const QString &lowerName)
{
    // For example, "clientes" is attached as schema "vq_t_clientes".
    return QStringLiteral("vq_t_") + lowerName;
}

void warnPrivateCache(const QString &folder)
{
    static std::once_flag once; // said once per process, however many directories are opened
    std::call_once(once, [&] {
        qWarning().noquote() << QStringLiteral("vortiq: a pasta de cache \"%1\" não pode ser "
                                               "gravada; as tabelas serão copiadas para uma pasta "
                                               "temporária a cada execução.")
                                    .arg(folder);
    });
}

} // namespace

// The main database is ":memory:"; tables reach it only as attached copies or TEMP tables.
LocalConnection::LocalConnection(Alias alias)
    : SqliteConnection(std::move(alias), QStringLiteral(":memory:"))
{
    if (!QFileInfo(this->alias().path).isDir())
        throw DbeError(QStringLiteral("O diretório \"%1\" do banco de dados %2 não existe.")
                           .arg(this->alias().path, databaseLabel()));
    removeEndedCacheFolders();
    m_cache = std::make_unique<TableCache>(TableCache::defaultFolder(), TableCache::defaultLimit());
    // An unwritable shared cache falls back to a private temporary folder; if even that cannot be
    // made the constructor throws, so no connection is built without a cache folder.
    if (!m_cache->isWritable()) {
        warnPrivateCache(m_cache->folder());
        m_privateDir = std::make_unique<QTemporaryDir>(newCacheFolderTemplate());
        if (!m_privateDir->isValid())
            throw DbeError(
                QStringLiteral("Não é possível criar a pasta temporária das tabelas de %1")
                    .arg(databaseLabel()),
                m_privateDir->errorString());
        m_cache = std::make_unique<TableCache>(m_privateDir->path(), TableCache::defaultLimit());
    }
}

LocalConnection::~LocalConnection()
{
    // m_privateDir is declared before m_cache, so it is destroyed after it, and the folder is
    // removed only once the handles are closed.
    closeHandles(); // before a private cache folder goes
}

QMap<QString, LocalConnection::TableFile> LocalConnection::scanTables() const
{
    QMap<QString, TableFile> tables;
    const QDir dir(alias().path);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.") + extension}, QDir::Files | QDir::Readable,
                          QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &f : files) {
        // chopped drops ".csv" (four characters); a file named just ".csv" gives an empty name and
        // is skipped.
        const QString name = f.fileName().chopped(extension.size() + 1);
        // SQLite names ignore letter case: of CLIENTES.csv and clientes.csv the first wins.
        if (!name.isEmpty() && !tables.contains(name.toLower()))
            tables.insert(name.toLower(), {name, f.absoluteFilePath()});
    }
    return tables;
}

QString LocalConnection::ensureLoaded(const TableFile &table)
{
    return m_cache->copyOf(table.path, table.name);
}

QString LocalConnection::prepareStatement(const QString &sql)
{
    const QMap<QString, TableFile> tables = scanTables();
    // The callback tells the scanner which names are tables of the directory, matched without
    // regard to letter case.
    QString statement = SqlScanner::replaceFileNames(
        sql, extension, [&](const QString &name) { return tables.contains(name.toLower()); });
    // Names are a guess at the tables (a column may share a table's name), so a file that
    // fails to load only matters if the statement then misses its table.
    m_failedLoads.clear();
    // Both maps are rebuilt for each statement, so they describe only the last one; a name already
    // loaded or already failed is not tried again.
    m_statementCopies.clear();
    for (const QString &name : SqlScanner::names(statement)) {
        const auto it = tables.constFind(name.toLower());
        if (it == tables.constEnd() || m_failedLoads.contains(it.key())
            || m_statementCopies.contains(it.key()))
            continue;
        // A load failure is recorded instead of thrown, and statementError reports it only if
        // SQLite then cannot find the table.
        try {
            m_statementCopies.insert(it.key(), ensureLoaded(*it));
        } catch (const DbeError &error) {
            m_failedLoads.insert(it.key(), error);
        }
    }
    return statement;
}

void LocalConnection::prepareSession(int handle)
{
    const QSqlDatabase db = this->handle(handle);
    // Raw sqlite3 access is needed for the attach limit and for bound file paths; without it the
    // session cannot be prepared.
    sqlite3 *raw = rawHandle(db);
    if (!raw)
        throw DbeError(QStringLiteral("O driver SQLite não oferece acesso ao cache das tabelas"));
    QHash<QString, QString> &attached = m_attached[db.connectionName()];
    // Runs one statement, binding `file` as ?1 when it is given. SQLITE_STATIC is enough because
    // `path` outlives both sqlite3_step and sqlite3_finalize. Any result other than done or OK
    // throws with SQLite's message.
    auto run = [&](const QString &sql, const QString &file) {
        sqlite3_stmt *stmt = nullptr;
        int result = sqlite3_prepare_v2(raw, sql.toUtf8().constData(), -1, &stmt, nullptr);
        const QByteArray path = QFile::encodeName(file);
        if (result == SQLITE_OK && !file.isEmpty())
            sqlite3_bind_text(stmt, 1, path.constData(), int(path.size()), SQLITE_STATIC);
        if (result == SQLITE_OK)
            result = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (result != SQLITE_DONE && result != SQLITE_OK)
            throw DbeError(
                QStringLiteral("Erro ao abrir o cache das tabelas de %1").arg(databaseLabel()),
                QString::fromUtf8(sqlite3_errmsg(raw)));
    };
    // SQLite attaches few databases (its build sets the most, often 10). Beyond that the
    // smallest copies are read into TEMP tables, through one attachment kept free for it.
    const int limit = sqlite3_limit(raw, SQLITE_LIMIT_ATTACHED, -1);
    QHash<QString, QString> toAttach = m_statementCopies, toCopyIn;
    // For example, with a limit of 10 and 12 copies sorted largest first, the 9 largest stay
    // attached and the 3 smallest are copied in, leaving one slot for the passing attachment.
    if (m_statementCopies.size() > limit) {
        // A limit below 1 leaves no slot even for the passing attachment.
        if (limit < 1)
            throw DbeError(QStringLiteral("A consulta usa mais tabelas do banco de dados %1 do "
                                          "que o SQLite permite anexar (%2).")
                               .arg(databaseLabel(), QString::number(limit)));
        QList<std::pair<qint64, QString>> bySize;
        for (auto it = m_statementCopies.cbegin(); it != m_statementCopies.cend(); ++it)
            bySize.append({QFileInfo(it.value()).size(), it.key()});
        std::sort(bySize.begin(), bySize.end(), std::greater<>());
        for (qsizetype i = limit - 1; i < bySize.size(); ++i)
            toCopyIn.insert(bySize[i].second, toAttach.take(bySize[i].second));
    }
    QHash<QString, CopiedTable> &copiedIn = m_copiedIn[db.connectionName()];
    // TEMP tables whose copy is no longer wanted, or whose copy path changed, are dropped;
    // unchanged ones stay across statements.
    for (auto it = copiedIn.begin(); it != copiedIn.end();) {
        if (toCopyIn.value(it.key()) == it->copy) {
            ++it;
            continue;
        }
        run(QStringLiteral("DROP TABLE temp.") + quoteStandard(it->table), {});
        it = copiedIn.erase(it);
    }
    // Copies the statement does not need, or older ones, make room.
    for (auto it = attached.begin(); it != attached.end();) {
        if (toAttach.value(it.key()) == it.value()) {
            ++it;
            continue;
        }
        run(QStringLiteral("DETACH DATABASE ") + quoteStandard(schemaOf(it.key())), {});
        it = attached.erase(it);
    }
    // Only copies not yet attached are attached, so a session reuses attachments from earlier
    // statements.
    for (auto it = toAttach.cbegin(); it != toAttach.cend(); ++it) {
        if (attached.contains(it.key()))
            continue;
        run(QStringLiteral("ATTACH DATABASE ?1 AS ") + quoteStandard(schemaOf(it.key())),
            it.value());
        attached.insert(it.key(), it.value());
    }
    static const QString passing = QStringLiteral("vq_passagem");
    for (auto it = toCopyIn.cbegin(); it != toCopyIn.cend(); ++it) {
        if (copiedIn.contains(it.key()))
            continue;
        // Each copied-in file passes through the single schema vq_passagem in turn (attached,
        // read, detached), so it needs only the one slot kept free.
        run(QStringLiteral("ATTACH DATABASE ?1 AS ") + passing, it.value());
        try {
            // The copy's own definition, so the fields keep their declared kinds.
            QString table, definition;
            sqlite3_stmt *stmt = nullptr;
            // Takes the first table in the copy other than vq_copia: its name and its CREATE
            // statement.
            if (sqlite3_prepare_v2(raw,
                                   "SELECT name, sql FROM vq_passagem.sqlite_master "
                                   "WHERE type = 'table' AND name <> 'vq_copia'",
                                   -1, &stmt, nullptr)
                    == SQLITE_OK
                && sqlite3_step(stmt) == SQLITE_ROW) {
                table =
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
                definition =
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)));
            }
            sqlite3_finalize(stmt);
            static const QString create = QStringLiteral("CREATE TABLE ");
            // Without a CREATE TABLE definition there is nothing to rebuild, and this is reported
            // as a cache error naming the table.
            if (!definition.startsWith(create, Qt::CaseInsensitive))
                throw DbeError(
                    QStringLiteral("Erro ao abrir o cache das tabelas de %1").arg(databaseLabel()),
                    QStringLiteral("cópia sem a tabela %1").arg(it.key()));
            // The original definition after "CREATE TABLE " is reused, so the TEMP table keeps the
            // declared column types.
            run(QStringLiteral("CREATE TEMP TABLE ") + definition.mid(create.size()), {});
            run(QStringLiteral("INSERT INTO temp.") + quoteStandard(table)
                    + QStringLiteral(" SELECT * FROM ") + passing + u'.' + quoteStandard(table),
                {});
            copiedIn.insert(it.key(), {it.value(), table});
        } catch (...) {
            // On any failure the passing schema is detached, ignoring errors, so the next copy-in
            // can attach it again; the error is then rethrown.
            sqlite3_exec(raw, "DETACH DATABASE vq_passagem", nullptr, nullptr, nullptr);
            throw;
        }
        run(QStringLiteral("DETACH DATABASE ") + passing, {});
    }
}

DbeError LocalConnection::statementError(const QString &driverText) const
{
    static const QString missing = QStringLiteral("no such table: ");
    // The first word after "no such table: " is lower-cased and stripped of "main." before lookup,
    // so "no such table: main.Clientes" gives "clientes".
    const qsizetype at = driverText.indexOf(missing, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        QString table = driverText.mid(at + missing.size()).section(u' ', 0, 0).toLower();
        if (table.startsWith(QStringLiteral("main.")))
            table = table.mid(5);
        const auto failed = m_failedLoads.constFind(table);
        if (failed != m_failedLoads.constEnd())
            return *failed;
    }
    // Other errors, and missing tables with no recorded load failure, get the base class's
    // handling.
    return SqliteConnection::statementError(driverText);
}

QStringList LocalConnection::tableNames(bool systemTables, bool withExtensions)
{
    Q_UNUSED(systemTables); // a directory has no system tables
    QStringList names;
    for (const TableFile &t : scanTables())
        names << (withExtensions ? QFileInfo(t.path).fileName() : t.name);
    return names;
}

QString LocalConnection::resolveTable(const QString &name)
{
    QString bare = name.trimmed();
    // A trailing ".csv" in any case is dropped, so "CLIENTES.CSV" finds the table "clientes"; the
    // name returned is spelled as the file is.
    if (bare.endsWith(u'.' + extension, Qt::CaseInsensitive))
        bare.chop(extension.size() + 1);
    const QMap<QString, TableFile> tables = scanTables();
    const auto it = tables.constFind(bare.toLower());
    if (it == tables.constEnd())
        throw missingTable(name);
    ensureLoaded(*it); // a file that does not import fails here, naming its problem
    return it->name;
}

void LocalConnection::createTable(const QString &name, const QList<FieldDef> &fields,
                                  const RowSource &rows)
{
    const QString trimmed = name.trimmed();
    // Names that are empty, contain a slash or backslash, or start with a dot are rejected.
    if (trimmed.isEmpty() || trimmed.contains(u'/') || trimmed.contains(u'\\')
        || trimmed.startsWith(u'.'))
        throw DbeError(QStringLiteral("Nome de tabela inválido: \"%1\".").arg(name));
    const bool hasExtension = trimmed.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                              || trimmed.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
    const QString fileName = hasExtension ? trimmed : trimmed + u'.' + extension;
    const QString path = QDir(alias().path).filePath(fileName);
    // Both accepted extensions have four characters, so chopping 4 leaves the table name.
    const QString tableName = hasExtension ? trimmed.chopped(4) : trimmed;
    // A name is taken if its file exists or, for a name not ending in .txt, a table of the same
    // name exists in another letter case. scanTables lists only .csv files, so for .txt only the
    // file itself counts.
    const bool taken = QFileInfo::exists(path)
                       || (!fileName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
                           && scanTables().contains(tableName.toLower()));
    if (taken)
        throw existingTable(tableName);

    writeCsvFile(path, fields, rows);
}

} // namespace vq::dbe
