#pragma once

#include "export/common/OutputFile.h"
#include "export/pagefile/PageStore.h"

#include <QString>

namespace vq {

// Vortiq's own page file (.vqp): a run's pages as the page model holds them, compressed, to be
// opened again in the preview. A header (a signature, the format version and the page count)
// and then each page as encodePage() made it, after its length.
inline constexpr int kPageFileVersion = 1;

// Writes every page of `store` to `path`, all or nothing: the file is written under a hidden
// name beside `path` and renamed into place at the end, so a failure keeps an older file
// whole. A store without pages is refused. Throws VortiqError.
void writePageFile(const QString &path, const PageStore &store);

// The pages of a page file, every one checked. Throws VortiqError, naming the file, for a file
// that cannot be opened, one that is not a page file, one written by a newer version, and a
// damaged or cut short one.
PageStore readPageFile(const QString &path, int decodedPages = 8);

// Writes a page file's bytes, page by page, to a file staged for `shownPath` (the name the
// user chose, for messages); close() completes the header with the page count.
class PageFileOutput
{
public:
    PageFileOutput(const QString &stagedPath, const QString &shownPath);

    void add(const QByteArray &encodedPage);
    void close();

private:
    QString m_stagedPath;
    QString m_shownPath;
    OutputFile m_file;
    quint32 m_count = 0;
};

} // namespace vq
