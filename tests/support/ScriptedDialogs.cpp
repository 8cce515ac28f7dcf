/*
 * Implements the scripted Dialogs replacement: each call logs which kind of dialog was asked for,
 * and file calls also keep the request. The answer is the next value queued for that kind, or a
 * cancellation when none is left.
 */
#include "ScriptedDialogs.h"

namespace vq {

namespace {

// An empty queue yields the fallback, which each caller sets to the cancelled result.
template <typename T>
T takeOr(QQueue<T> &queue, T fallback)
{
    return queue.isEmpty() ? fallback : queue.dequeue();
}

} // namespace

std::optional<QString> ScriptedDialogs::openFile(const FileRequest &request)
{
    m_shown.append(Kind::OpenFile);
    m_fileRequests.append(request);
    return takeOr<std::optional<QString>>(m_openFiles, std::nullopt);
}

std::optional<QString> ScriptedDialogs::saveFile(const FileRequest &request)
{
    m_shown.append(Kind::SaveFile);
    m_fileRequests.append(request);
    return takeOr<std::optional<QString>>(m_saveFiles, std::nullopt);
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont &)
{
    m_shown.append(Kind::Font);
    return takeOr<std::optional<QFont>>(m_fonts, std::nullopt);
}

bool ScriptedDialogs::setupPrinter(QPrinter &)
{
    m_shown.append(Kind::Printer);
    // Without a queued answer, the printer setup counts as declined.
    return takeOr(m_printers, false);
}

std::optional<QString> ScriptedDialogs::chooseFolder(const QString &)
{
    m_shown.append(Kind::Folder);
    return takeOr<std::optional<QString>>(m_folders, std::nullopt);
}

} // namespace vq
