/*
 * Implements the Dialogs interface with Qt's standard dialogs, each opened modally over the stored
 * parent widget. Open and save share one file-dialog routine that differs only in accept mode and
 * whether the file must exist. Every chooser returns nothing when the user cancels. toQtFilter
 * converts a FileRequest's "description|patterns" filter into Qt's filter syntax.
 */
#include "widgets/QtDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace vq {

namespace {

std::optional<QString> runFileDialog(QWidget *parent, const Dialogs::FileRequest &request,
                                     QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Qt does not ask before overwriting a file; any such question is left to the caller of
    // saveFile.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // An empty directory starts in the process's current directory.
    dialog.setDirectory(request.directory.isEmpty() ? QDir::currentPath() : request.directory);
    if (!request.filter.isEmpty())
        dialog.setNameFilter(QtDialogs::toQtFilter(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Only the first selected file is returned, with "." and ".." parts and doubled separators
    // removed by cleanPath.
    return QDir::cleanPath(dialog.selectedFiles().constFirst());
}

} // namespace

// m_parent is a QPointer, so a parent widget that is destroyed reads as null and later dialogs
// open without a parent.
QtDialogs::QtDialogs(QWidget *parent) : m_parent(parent) {}

std::optional<QString> QtDialogs::openFile(const FileRequest &request)
{
    return runFileDialog(m_parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFile(const FileRequest &request)
{
    return runFileDialog(m_parent, request, QFileDialog::AcceptSave);
}

std::optional<QFont> QtDialogs::chooseFont(const QFont &initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, m_parent);
    if (!ok)
        return std::nullopt;
    return font;
}

bool QtDialogs::setupPrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> QtDialogs::chooseFolder(const QString &startFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(
        m_parent, QString(), startFolder.isEmpty() ? QDir::currentPath() : startFolder);
    // getExistingDirectory gives an empty string on cancel, which becomes nothing.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

QString QtDialogs::toQtFilter(const QString &pairs)
{
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // Steps over description/pattern pairs and drops a trailing part without a partner. For
    // example, "Text (*.txt)|*.txt;*.log|All (*.*)|*.*" gives "Text (*.txt *.log);;All (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        // The description usually repeats its patterns in brackets; Qt reads the patterns from
        // there, so they are replaced with the real ones.
        description.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString &p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(u' '));
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace vq
