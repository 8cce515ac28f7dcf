#include "dbe/CacheFolders.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <csignal>

namespace vq::dbe {

namespace {

const QString prefix = QStringLiteral("vortiq-dbe-");

// Whether the process that named a folder "vortiq-dbe-PID-..." has certainly ended.
bool ownerEnded(const QString &folderName)
{
    const QString rest = folderName.mid(prefix.size());
    const qsizetype dash = rest.indexOf(u'-');
    return dash > 0 && processEnded(rest.left(dash).toLongLong());
}

} // namespace

bool processEnded(qint64 pid)
{
    // Alive, or not ours to signal: keep what it made.
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

void removeEndedCacheFolders()
{
    const QDir temp(QDir::tempPath());
    for (const QFileInfo &folder :
         temp.entryInfoList({prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (ownerEnded(folder.fileName()))
            QDir(folder.absoluteFilePath()).removeRecursively();
}

QString newCacheFolderTemplate()
{
    const QDir temp(QDir::tempPath());
    return temp.filePath(prefix + QString::number(QCoreApplication::applicationPid())
                         + QStringLiteral("-XXXXXX"));
}

} // namespace vq::dbe
