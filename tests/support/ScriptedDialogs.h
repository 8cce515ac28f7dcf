#pragma once

#include "widgets/Dialogs.h"

#include <QList>
#include <QQueue>

namespace vq {

// Dialogs for tests: records every request and answers from queues filled beforehand. An
// empty queue means the user cancelled.
class ScriptedDialogs : public Dialogs
{
public:
    enum class Kind { OpenFile, SaveFile, Font, Printer, Folder };

    void queueOpenFile(std::optional<QString> path) { m_openFiles.enqueue(std::move(path)); }
    void queueSaveFile(std::optional<QString> path) { m_saveFiles.enqueue(std::move(path)); }
    void queueFont(std::optional<QFont> font) { m_fonts.enqueue(std::move(font)); }
    void queuePrinterAccepted(bool accepted) { m_printers.enqueue(accepted); }
    void queueFolder(std::optional<QString> folder) { m_folders.enqueue(std::move(folder)); }

    // Dialogs shown so far, in order, and the file requests among them.
    const QList<Kind> &shown() const { return m_shown; }
    const QList<FileRequest> &fileRequests() const { return m_fileRequests; }

    std::optional<QString> openFile(const FileRequest &request) override;
    std::optional<QString> saveFile(const FileRequest &request) override;
    std::optional<QFont> chooseFont(const QFont &initial) override;
    bool setupPrinter(QPrinter &printer) override;
    std::optional<QString> chooseFolder(const QString &startFolder) override;

private:
    QList<Kind> m_shown;
    QList<FileRequest> m_fileRequests;
    QQueue<std::optional<QString>> m_openFiles;
    QQueue<std::optional<QString>> m_saveFiles;
    QQueue<std::optional<QFont>> m_fonts;
    QQueue<bool> m_printers;
    QQueue<std::optional<QString>> m_folders;
};

} // namespace vq
