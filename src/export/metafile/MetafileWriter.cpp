/*
 * Picks the EMF or WMF recorder once at construction, then records each page to bytes and writes
 * them to that page's file through OutputFile.
 */
#include "export/metafile/MetafileWriter.h"

#include "export/common/OutputFile.h"
#include "export/metafile/EmfRecorder.h"
#include "export/metafile/WmfRecorder.h"

namespace vq {

MetafileWriter::MetafileWriter(QString path, ExportOptions options, Format format)
    : PageWriter(std::move(path), std::move(options), Layout::FilePerPage)
{
    if (format == Format::Emf)
        m_recorder = std::make_unique<EmfRecorder>();
    else
        m_recorder = std::make_unique<WmfRecorder>();
}

// Defined here, where MetafileRecorder is complete, because unique_ptr must delete it.
MetafileWriter::~MetafileWriter() = default;

void MetafileWriter::writePage(const Page &page)
{
    const QByteArray bytes = m_recorder->recordPage(page);
    OutputFile output(stagePageFile(), path());
    output.write(bytes);
    output.close();
}

} // namespace vq
