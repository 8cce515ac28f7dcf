#pragma once

#include <QSet>
#include <QString>

namespace vq::dbe {

// SQLite copies of CSV tables, kept in a folder that outlives the process, so a table is
// imported once and then read by every later run and every other process until its file
// changes. A copy's file name is made of the CSV file's canonical path and of its size,
// modification time (nanoseconds), inode and the importer's version: a changed file simply has
// another copy, and the copies it leaves behind are removed.
//
// A copy is built in a temporary file of the folder and renamed into place when complete, so
// readers see a whole copy or none, and two processes building the same copy both end with a
// correct one. A copy is checked (its own record of what it holds and SQLite's page check)
// before a process first uses it; a damaged one is removed and built again. The folder is
// bounded: after a build the least recently used copies go until it fits, never the one just
// built.
class TableCache
{
public:
    // Bumped whenever the importer stores rows differently, so older copies are rebuilt.
    static constexpr int importerVersion = 2;

    // `folder` is made when missing; `limitBytes` bounds the copies it keeps.
    TableCache(QString folder, qint64 limitBytes);

    // `$XDG_CACHE_HOME/vortiq/tabelas` (`~/.cache/...` without it).
    static QString defaultFolder();
    // `$VORTIQ_TABLE_CACHE_MB` mebibytes, else 2 GiB.
    static qint64 defaultLimit();

    const QString &folder() const { return m_folder; }

    // The path of a complete copy of `csvPath` holding table `table`, built when missing or
    // damaged. Throws DbeError for what the importer refuses (naming the file and line), when
    // the file keeps changing while it is read, and when the copy cannot be written (full
    // disk, a folder that is not writable); nothing half-built is left behind.
    QString copyOf(const QString &csvPath, const QString &table);

    // Whether files can be created in the folder (made when missing).
    bool isWritable() const;

    // How many copies this object has built (for tests and diagnostics).
    int buildCount() const { return m_builds; }

private:
    QString build(const QString &csvPath, const QString &table, const QString &target,
                  const QString &key);
    void removeOtherVersions(const QString &pathPrefix, const QString &keep) const;
    void evict(const QString &keep) const;

    QString m_folder;
    qint64 m_limit;
    int m_builds = 0;
    QSet<QString> m_checked; // copies this object found sound or built
};

} // namespace vq::dbe
