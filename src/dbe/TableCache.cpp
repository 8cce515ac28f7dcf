/*
 * Builds and keeps SQLite copies of CSV tables in a folder. copyOf stamps the CSV and names the
 * copy by a hash of its path plus a hash of a key made from the stamp, the importer version and
 * the table. The copy is verified once per object with isSound, or built by build into a temporary
 * file that is renamed into place. After a build, copies of the same path under other keys are
 * removed, and evict trims the folder by modification time. m_checked remembers copies this object
 * already trusts, so later calls skip the check.
 */
#include "dbe/TableCache.h"

#include "dbe/CacheFolders.h"
#include "dbe/CsvImporter.h"
#include "dbe/DbeError.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace vq::dbe {

namespace {

const QString suffix = QStringLiteral(".sqlite");

// What tells one state of a CSV file from another.
struct FileStamp
{
    QString path; // canonical
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;

    bool operator==(const FileStamp &) const = default;
};

// Example: tv_sec 10 and tv_nsec 5 give modifiedNs 10000000005. A path that does not resolve
// leaves canonical empty and throws.
FileStamp stampOf(const QString &csvPath)
{
    const QString canonical = QFileInfo(csvPath).canonicalFilePath();
    struct stat st = {};
    if (canonical.isEmpty() || ::stat(QFile::encodeName(canonical).constData(), &st) != 0)
        throw DbeError(QStringLiteral("Não é possível abrir o arquivo \"%1\"").arg(csvPath));
    return {canonical, qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec, quint64(st.st_ino)};
}

QString hashText(const QString &text)
{
    // Keeps the first 16 hex digits of the SHA-1, which is 64 bits.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// A raw SQLite handle closed on every way out.
struct Handle
{
    sqlite3 *db = nullptr;
    // sqlite3_close accepts a null pointer, so a failed open needs no special case.
    ~Handle() { sqlite3_close(db); }
};

// The first column of the first row of `sql`, or an empty text.
QString firstValue(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    QString value;
    // A failed prepare or a statement without rows leaves the value empty.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return value;
}

// Whether the copy at `path` is whole and holds what `key` names.
bool isSound(const QString &path, const QString &key)
{
    Handle h;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h.db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        return false;
    return firstValue(h.db, "SELECT chave FROM vq_copia") == key
           && firstValue(h.db, "PRAGMA quick_check") == u"ok";
}

void exec(sqlite3 *db, const QByteArray &sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        throw DbeError(QStringLiteral("Erro ao carregar a tabela no cache"), text);
    }
}

// Marks a copy as just used, so the bound removes others first.
void touch(const QString &path)
{
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0);
}

} // namespace

TableCache::TableCache(QString folder, qint64 limitBytes)
    : m_folder(std::move(folder)), m_limit(limitBytes)
{
    QDir().mkpath(m_folder);
}

QString TableCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/vortiq/tabelas");
}

qint64 TableCache::defaultLimit()
{
    bool ok = false;
    const qint64 mib = qEnvironmentVariable("VORTIQ_TABLE_CACHE_MB").toLongLong(&ok);
    // The value is read in mebibytes and shifted into bytes, so 512 gives 536870912. A value that
    // is missing, not a number or negative gives 2 GiB, while 0 is accepted.
    return ok && mib >= 0 ? mib << 20 : qint64(2) << 30;
}

bool TableCache::isWritable() const
{
    QDir().mkpath(m_folder);
    const QFileInfo info(m_folder);
    return info.isDir() && info.isWritable();
}

QString TableCache::copyOf(const QString &csvPath, const QString &table)
{
    // A file that changes while it is imported is read again, a few times at most.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const FileStamp stamp = stampOf(csvPath);
        // A change in any stamp field, the importer version or the table name gives another file
        // name.
        const QString key =
            QStringLiteral("%1|%2|%3|%4|%5|%6")
                .arg(stamp.path, QString::number(stamp.size), QString::number(stamp.modifiedNs),
                     QString::number(stamp.inode), QString::number(importerVersion), table);
        // The prefix depends on the path alone, so every version of one CSV shares it.
        // removeOtherVersions relies on this.
        const QString prefix = hashText(stamp.path) + u'-';
        QString target = m_folder + u'/' + prefix + hashText(key) + suffix;
        if (QFileInfo::exists(target)) {
            // A copy this object already verified or built is returned without a check or a touch.
            if (m_checked.contains(target))
                return target;
            if (isSound(target, key)) {
                // Touching updates the modification time, which evict reads as recency.
                touch(target);
                m_checked.insert(target);
                return target;
            }
            QFile::remove(target); // damaged: built again below
        }
        QString built = build(csvPath, table, target, key);
        // An empty result means the CSV changed during the build, so the next attempt stamps it
        // again.
        if (built.isEmpty())
            continue;
        // Only now that the copy is whole: another file state's copies are of no more use.
        if (stampOf(csvPath) == stamp)
            removeOtherVersions(prefix, target);
        evict(target);
        m_checked.insert(target);
        return built;
    }
    throw DbeError(QStringLiteral("O arquivo \"%1\" mudou enquanto era lido; tente de novo.")
                       .arg(QFileInfo(csvPath).fileName()));
}

QString TableCache::build(const QString &csvPath, const QString &table, const QString &target,
                          const QString &key)
{
    const FileStamp before = stampOf(csvPath);
    // The process id in the name keeps two processes from sharing a temporary file and lets evict
    // tell whether its builder still runs.
    const QString temporary = target + u'.' + QString::number(QCoreApplication::applicationPid())
                              + QStringLiteral(".tmp");
    QFile::remove(temporary);
    try {
        Handle h;
        if (sqlite3_open_v2(QFile::encodeName(temporary).constData(), &h.db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            != SQLITE_OK)
            throw DbeError(
                QStringLiteral("Não é possível criar o cache das tabelas em \"%1\"").arg(m_folder),
                QString::fromUtf8(sqlite3_errmsg(h.db)));
        // Nobody sees the file before it is renamed: no journal, no waiting for the disk.
        exec(h.db, "PRAGMA journal_mode=OFF");
        exec(h.db, "PRAGMA synchronous=OFF");
        exec(h.db, "PRAGMA locking_mode=EXCLUSIVE");
        CsvImporter::import(csvPath, table, h.db);
        // The key is written only after the import succeeds, so a copy that holds its key was
        // fully imported.
        exec(h.db, "CREATE TABLE vq_copia(chave TEXT)");
        sqlite3_stmt *insert = nullptr;
        const QByteArray keyBytes = key.toUtf8();
        sqlite3_prepare_v2(h.db, "INSERT INTO vq_copia VALUES (?)", -1, &insert, nullptr);
        // SQLITE_STATIC is enough because keyBytes outlives the step.
        sqlite3_bind_text(insert, 1, keyBytes.constData(), int(keyBytes.size()), SQLITE_STATIC);
        const int stepped = sqlite3_step(insert);
        sqlite3_finalize(insert);
        if (stepped != SQLITE_DONE)
            throw DbeError(QStringLiteral("Erro ao carregar a tabela no cache"),
                           QString::fromUtf8(sqlite3_errmsg(h.db)));
    } catch (...) {
        // Locals of the try block, including h, are destroyed before the handler runs, so the file
        // is already closed when it is removed.
        QFile::remove(temporary);
        throw;
    }
    // Rows read from a file that changed meanwhile are thrown away, and the caller retries.
    if (!(stampOf(csvPath) == before)) {
        QFile::remove(temporary);
        return {};
    }
    // Replaces in one step whatever another process renamed there meanwhile (the same rows).
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData())
        != 0) {
        QFile::remove(temporary);
        throw DbeError(
            QStringLiteral("Não é possível gravar o cache das tabelas em \"%1\"").arg(m_folder));
    }
    ++m_builds;
    return target;
}

void TableCache::removeOtherVersions(const QString &pathPrefix, const QString &keep) const
{
    const QDir dir(m_folder);
    // Removes every copy that carries this path's prefix, except keep.
    for (const QFileInfo &f : dir.entryInfoList({pathPrefix + u'*' + suffix}, QDir::Files))
        if (f.absoluteFilePath() != QFileInfo(keep).absoluteFilePath())
            QFile::remove(f.absoluteFilePath());
}

void TableCache::evict(const QString &keep) const
{
    const QDir dir(m_folder);
    // Temporary files of builds whose process was killed or crashed.
    for (const QFileInfo &f : dir.entryInfoList({QStringLiteral("*.tmp")}, QDir::Files)) {
        // Example: "x.sqlite.123.tmp" has the complete base name "x.sqlite.123", whose last
        // section gives pid 123.
        const qint64 pid = f.completeBaseName().section(u'.', -1).toLongLong();
        if (processEnded(pid))
            QFile::remove(f.absoluteFilePath());
    }
    // Copies are sorted newest first by modification time, and the total includes keep.
    QFileInfoList copies = dir.entryInfoList({u'*' + suffix}, QDir::Files, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo &f : copies)
        total += f.size();
    // Oldest first (entryInfoList gave the newest first).
    std::reverse(copies.begin(), copies.end());
    for (const QFileInfo &f : copies) {
        if (total <= m_limit)
            break;
        // keep is skipped, so the folder can stay over the limit when keep alone exceeds it.
        if (f.absoluteFilePath() == QFileInfo(keep).absoluteFilePath())
            continue;
        // The size is subtracted only when the removal succeeds.
        if (QFile::remove(f.absoluteFilePath()))
            total -= f.size();
    }
}

} // namespace vq::dbe
