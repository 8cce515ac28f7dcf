#pragma once

#include "engine/page/Page.h"
#include "export/registry/ExportFormats.h"

#include <QDir>
#include <QStringList>

#include <vector>

namespace vq {

// Runs a whole export of `pages` to `path`, as a report run does.
inline void exportPages(const QString &path, const std::vector<Page> &pages,
                        const ExportOptions &options = {})
{
    const std::unique_ptr<PageSink> writer = createPageWriter(path, options);
    writer->begin(PageDocumentInfo{QStringLiteral("Relatório de teste")});
    for (const Page &page : pages)
        writer->addPage(page);
    writer->finish();
}

// Every entry of a folder, hidden ones included, sorted.
inline QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace vq
