/*
 * Creates each export's temporary files beside their final names and remembers them in staging
 * order. On commit it renames them into place, and it deletes any still listed when the object is
 * destroyed. Every failure becomes a VortiqError whose text comes from cannotWriteMessage(),
 * naming the final path and the system's reason.
 */
#include "export/common/StagedFiles.h"

#include "kernel/VortiqError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vq {
namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString cannotWriteMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Não é possível gravar o arquivo \"%1\": %2.").arg(path, reason);
}

StagedFiles::~StagedFiles()
{
    // Removal results are ignored; the paths still listed here are exactly those never renamed.
    for (const QString &path : std::as_const(m_temporary))
        QFile::remove(path);
}

QString StagedFiles::stage(const QString &finalPath)
{
    const QFileInfo info(finalPath);
    // A path ending in a separator has no file name.
    if (info.fileName().isEmpty())
        throw VortiqError(cannotWriteMessage(finalPath, QStringLiteral("falta o nome do arquivo")));
    if (info.isDir())
        throw VortiqError(cannotWriteMessage(finalPath, QStringLiteral("é uma pasta")));
    // Created with open() rather than QTemporaryFile so the file gets the mode the user's
    // umask gives new files, which the rename keeps.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For example, "/out/r.csv" gives "/out/.r.csv.1a2b3c4d.part", in the same folder, so the
        // later rename stays on one file system.
        QString path = info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + info.fileName()
                       + QStringLiteral(".%1.part")
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // O_EXCL never opens a file that already exists. The descriptor is closed at once, and the
        // writer reopens the file by its path.
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            m_temporary.append(path);
            return path;
        }
        // A name already taken is retried with a fresh random number, up to 100 times; any other
        // error ends staging at once.
        if (errno != EEXIST)
            throw VortiqError(cannotWriteMessage(finalPath, systemReason(errno)));
    }
    throw VortiqError(cannotWriteMessage(finalPath, systemReason(EEXIST)));
}

void StagedFiles::commit(const QStringList &finalPaths)
{
    Q_ASSERT(finalPaths.size() == m_temporary.size());
    while (!m_temporary.isEmpty()) {
        // The index counts the renames already done: with three staged files it goes 0, 1, 2.
        const QString &finalPath = finalPaths.at(finalPaths.size() - m_temporary.size());
        // rename(2) replaces an existing file in one step, which QFile::rename refuses to do.
        if (std::rename(QFile::encodeName(m_temporary.first()).constData(),
                        QFile::encodeName(finalPath).constData())
            != 0)
            throw VortiqError(cannotWriteMessage(finalPath, systemReason(errno)));
        // Dropped only after its rename succeeds. If a rename throws, the files renamed before it
        // keep their final names, and the rest are deleted by the destructor.
        m_temporary.removeFirst();
    }
}

} // namespace vq
