#include "dbe/LocalConnection.h"

#include "dbe/CacheFolders.h"
#include "dbe/CsvImporter.h"
#include "dbe/CsvWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace vq::dbe {

namespace {

const QString extension = QStringLiteral("csv");

QString cacheFile(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("tabelas.sqlite"));
}

sqlite3 *rawHandle(const QSqlDatabase &db)
{
    const QVariant v = db.driver()->handle();
    if (qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

} // namespace

LocalConnection::LocalConnection(Alias alias)
    : SqliteConnection(std::move(alias), QString()),
      m_cacheDir(newCacheFolderTemplate())
{
    if (!QFileInfo(this->alias().path).isDir())
        throw DbeError(QStringLiteral("O diretório \"%1\" do banco de dados %2 não existe.")
                           .arg(this->alias().path, databaseLabel()));
    if (!m_cacheDir.isValid())
        throw DbeError(QStringLiteral("Não é possível criar a pasta temporária das tabelas de %1")
                           .arg(databaseLabel()),
                       m_cacheDir.errorString());
    setFile(cacheFile(m_cacheDir));
    // The writer creates the cache file that the read-only sessions open.
    m_writerName = newConnectionName();
    QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_writerName);
    writer.setDatabaseName(file());
    if (!writer.open()) {
        const QString text = writer.lastError().text();
        discard(writer);
        throw DbeError(QStringLiteral("Não é possível criar o cache das tabelas de %1")
                           .arg(databaseLabel()),
                       text);
    }
    // Readers keep their snapshot while a changed file is loaded again.
    QSqlQuery(writer).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    QSqlQuery(writer).exec(QStringLiteral("PRAGMA synchronous=OFF"));
    // Without a limit the log keeps the size of the largest table ever loaded.
    QSqlQuery(writer).exec(QStringLiteral("PRAGMA journal_size_limit=4194304"));
}

LocalConnection::~LocalConnection()
{
    closeHandles(); // before the cache folder goes
    QSqlDatabase::database(m_writerName, false).close();
    QSqlDatabase::removeDatabase(m_writerName);
}

QMap<QString, LocalConnection::TableFile> LocalConnection::scanTables()
{
    QMap<QString, TableFile> tables;
    const QDir dir(alias().path);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.") + extension}, QDir::Files | QDir::Readable,
                          QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &f : files) {
        const QString name = f.fileName().chopped(extension.size() + 1);
        // SQLite names ignore letter case: of CLIENTES.csv and clientes.csv the first wins.
        if (!name.isEmpty() && !tables.contains(name.toLower()))
            tables.insert(name.toLower(), {name, f.absoluteFilePath()});
    }
    for (auto it = m_loaded.begin(); it != m_loaded.end();) {
        if (tables.contains(it.key())) {
            ++it;
            continue;
        }
        if (sqlite3 *db = rawHandle(QSqlDatabase::database(m_writerName, false)))
            sqlite3_exec(db, ("DROP TABLE IF EXISTS " + quoteStandard(it.key())).toUtf8(),
                         nullptr, nullptr, nullptr);
        it = m_loaded.erase(it);
    }
    return tables;
}

void LocalConnection::ensureLoaded(const TableFile &table)
{
    const QFileInfo info(table.path);
    const QString key = table.name.toLower();
    const auto found = m_loaded.constFind(key);
    if (found != m_loaded.constEnd() && found->size == info.size()
        && found->modified == info.lastModified())
        return;

    sqlite3 *db = rawHandle(QSqlDatabase::database(m_writerName, false));
    if (!db)
        throw DbeError(QStringLiteral("O driver SQLite não oferece acesso ao cache das tabelas"));
    m_loaded.remove(key);
    try {
        CsvImporter::import(table.path, table.name, db);
    } catch (const DbeError &) {
        // No stale rows of an earlier load may answer for a file that no longer reads.
        sqlite3_exec(db, ("DROP TABLE IF EXISTS " + quoteStandard(table.name)).toUtf8(), nullptr,
                     nullptr, nullptr);
        throw;
    }
    m_loaded.insert(key, {info.size(), info.lastModified()});
}

QString LocalConnection::prepareStatement(const QString &sql)
{
    const QMap<QString, TableFile> tables = scanTables();
    QString statement = SqlScanner::replaceFileNames(
        sql, extension, [&](const QString &name) { return tables.contains(name.toLower()); });
    // Names are a guess at the tables (a column may share a table's name), so a file that
    // fails to load only matters if the statement then misses its table.
    m_failedLoads.clear();
    for (const QString &name : SqlScanner::names(statement)) {
        const auto it = tables.constFind(name.toLower());
        if (it == tables.constEnd() || m_failedLoads.contains(it.key()))
            continue;
        try {
            ensureLoaded(*it);
        } catch (const DbeError &error) {
            m_failedLoads.insert(it.key(), error);
        }
    }
    return statement;
}

DbeError LocalConnection::statementError(const QString &driverText) const
{
    static const QString missing = QStringLiteral("no such table: ");
    const qsizetype at = driverText.indexOf(missing, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        QString table = driverText.mid(at + missing.size()).section(u' ', 0, 0).toLower();
        if (table.startsWith(QStringLiteral("main.")))
            table = table.mid(5);
        const auto failed = m_failedLoads.constFind(table);
        if (failed != m_failedLoads.constEnd())
            return *failed;
    }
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
    if (bare.endsWith(u'.' + extension, Qt::CaseInsensitive))
        bare.chop(extension.size() + 1);
    const QMap<QString, TableFile> tables = scanTables();
    const auto it = tables.constFind(bare.toLower());
    if (it == tables.constEnd())
        throw missingTable(name);
    ensureLoaded(*it);
    return it->name;
}

void LocalConnection::createTable(const QString &name, const QList<FieldDef> &fields,
                                  const RowSource &rows)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(u'/') || trimmed.contains(u'\\')
        || trimmed.startsWith(u'.'))
        throw DbeError(QStringLiteral("Nome de tabela inválido: \"%1\".").arg(name));
    const bool hasExtension = trimmed.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                              || trimmed.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
    const QString fileName = hasExtension ? trimmed : trimmed + u'.' + extension;
    const QString path = QDir(alias().path).filePath(fileName);
    const QString tableName = hasExtension ? trimmed.chopped(4) : trimmed;
    const bool taken = QFileInfo::exists(path)
                       || (!fileName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
                           && scanTables().contains(tableName.toLower()));
    if (taken)
        throw existingTable(tableName);

    writeCsvFile(path, fields, rows);
}

} // namespace vq::dbe
