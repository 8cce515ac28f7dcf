/*
 * Exports a run as a page file, encoding each page as it arrives into a PageFileOutput made on the
 * first page; finishFiles() closes it to write the page count.
 */
#include "export/pagefile/PageFileWriter.h"

#include "export/pagefile/PageCodec.h"

namespace vq {

PageFileWriter::PageFileWriter(QString path, ExportOptions options)
    : PageWriter(std::move(path), std::move(options), Layout::OneFile)
{
}

PageFileWriter::~PageFileWriter() = default;

void PageFileWriter::writePage(const Page &page)
{
    if (!m_output)
        m_output = std::make_unique<PageFileOutput>(stagedPath(), path());
    m_output->add(encodePage(page));
}

void PageFileWriter::finishFiles()
{
    m_output->close();
}

} // namespace vq
