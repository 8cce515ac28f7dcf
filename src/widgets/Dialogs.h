#pragma once

#include <QFont>
#include <QString>

#include <optional>

class QPrinter;

namespace vq {

// The program's common dialogs: open and save file, font, printer setup and folder. Every
// module asks through one instance, so tests can script the choices. All calls are modal and
// return nothing when the user cancels.
class Dialogs
{
public:
    struct FileRequest
    {
        QString title;
        // Folder the dialog starts in; empty means the process's current directory.
        QString directory;
        // Name proposed in the file name box (a bare name or a full path).
        QString fileName;
        // Filters as pairs "description|patterns|description|patterns", for example
        // "Reports (*.rpt)|*.rpt|All files (*.*)|*.*".
        QString filter;
        // Appended to a typed name without extension, without the dot ("rpt").
        QString defaultSuffix;
    };

    virtual ~Dialogs() = default;

    // One existing file; returns its full path.
    virtual std::optional<QString> openFile(const FileRequest &request) = 0;
    // A file name to write; never asks before an existing file is replaced.
    virtual std::optional<QString> saveFile(const FileRequest &request) = 0;
    virtual std::optional<QFont> chooseFont(const QFont &initial) = 0;
    // Lets the user pick and set up the printer; returns false when cancelled.
    virtual bool setupPrinter(QPrinter &printer) = 0;
    // An existing folder; returns its full path.
    virtual std::optional<QString> chooseFolder(const QString &startFolder) = 0;
};

} // namespace vq
