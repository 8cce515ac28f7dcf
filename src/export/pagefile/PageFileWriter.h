#pragma once

#include "export/common/PageWriter.h"
#include "export/pagefile/PageFile.h"

#include <memory>

namespace vq {

// The page file (.vqp) as an export: each page is encoded as it arrives, so a long run
// takes no more memory than one page.
class PageFileWriter : public PageWriter
{
public:
    PageFileWriter(QString path, ExportOptions options);
    ~PageFileWriter() override;

protected:
    void writePage(const Page &page) override;
    void finishFiles() override;
    // Fonts travel by name and are matched wherever the file is opened.
    bool usesFonts() const override { return false; }

private:
    std::unique_ptr<PageFileOutput> m_output;
};

} // namespace vq
