#pragma once

#include "export/common/PageWriter.h"

#include <memory>

namespace vq {

class MetafileRecorder;

// Vector metafiles (.emf, .wmf): one file per page, drawn as records of the format with the
// page's own unit, texts as text records in their font.
class MetafileWriter : public PageWriter
{
public:
    enum class Format { Emf, Wmf };

    MetafileWriter(QString path, ExportOptions options, Format format);
    ~MetafileWriter() override;

protected:
    void writePage(const Page &page) override;

private:
    std::unique_ptr<MetafileRecorder> m_recorder;
};

} // namespace vq
