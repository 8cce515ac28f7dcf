#pragma once

#include <QString>
#include <QStringList>

namespace vq {

// The files of one export, written under temporary names beside their final ones and renamed
// into place together by commit(), so that a failed export leaves every final file as it was.
// Whatever is not committed is removed with this object.
class StagedFiles
{
public:
    StagedFiles() = default;
    ~StagedFiles();
    StagedFiles(const StagedFiles &) = delete;
    StagedFiles &operator=(const StagedFiles &) = delete;

    // Creates an empty temporary file in the folder of `finalPath` and returns its path.
    // Throws VortiqError naming `finalPath` when the folder cannot take it.
    QString stage(const QString &finalPath);
    int count() const { return int(m_temporary.size()); }

    // Renames the staged files, in the order they were staged, to `finalPaths` (one each),
    // replacing files of those names. Throws VortiqError when one cannot be renamed.
    void commit(const QStringList &finalPaths);

private:
    QStringList m_temporary;
};

// The user's message for a file that cannot be written, with the system's reason.
QString cannotWriteMessage(const QString &path, const QString &reason);

} // namespace vq
