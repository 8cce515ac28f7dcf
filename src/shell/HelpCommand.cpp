/*
 * Builds the help file's path inside programDir and passes it as a file URL to the opener the
 * caller supplies. When no regular file exists at that path, it tells the user through messages
 * instead.
 */
#include "shell/HelpCommand.h"

#include "widgets/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

namespace vq {

void showHelp(const QString &programDir, Messages &messages,
              const std::function<bool(const QUrl &)> &open)
{
    const QString path = QDir(programDir).filePath(QString::fromUtf16(kHelpFileName));
    if (!QFileInfo(path).isFile()) {
        messages.inform(QObject::tr("Arquivo de ajuda não foi localizado!."));
        return;
    }
    open(QUrl::fromLocalFile(path));
}

} // namespace vq
