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
    bool ok = false;
    const qint64 pid = dash > 0 ? rest.left(dash).toLongLong(&ok) : 0;
    if (!ok || pid <= 0)
        return false;
    // Alive, or not ours to signal: keep it.
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

QString newCacheFolderTemplate()
{
    const QDir temp(QDir::tempPath());
    for (const QFileInfo &folder :
         temp.entryInfoList({prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (ownerEnded(folder.fileName()))
            QDir(folder.absoluteFilePath()).removeRecursively();
    return temp.filePath(prefix + QString::number(QCoreApplication::applicationPid())
                         + QStringLiteral("-XXXXXX"));
}

} // namespace vq::dbe
