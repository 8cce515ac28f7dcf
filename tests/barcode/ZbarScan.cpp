/*
 * Runs the zbarimg decoder on an image and returns what it read as one string that tests can
 * compare. The image overload writes a PNG into a temporary folder and passes its path to the file
 * overload. Failures come back as text in angle brackets, so a failed string comparison shows
 * them.
 */
#include "ZbarScan.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

bool hasZbar()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

QString zbarScan(const QString &file)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--nodbus"), QStringLiteral("-q"), QStringLiteral("--raw"),
                QStringLiteral("-Sean2.enable"), QStringLiteral("-Sean5.enable"),
                QStringLiteral("-Supca.enable"), file});
    if (!zbar.waitForFinished(30000))
        return QStringLiteral("<zbarimg did not finish>");
    QStringList symbols =
        QString::fromLatin1(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Sorting makes the result independent of the order in which zbarimg reports several symbols.
    symbols.sort();
    return symbols.join(u' ');
}

QString zbarScan(const QImage &image)
{
    // The folder and the PNG inside it are removed when dir goes out of scope, which happens only
    // after the scan has returned.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("symbol.png"));
    if (!image.save(file, "PNG"))
        return QStringLiteral("<image not saved>");
    return zbarScan(file);
}
