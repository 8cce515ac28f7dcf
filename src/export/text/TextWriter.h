#pragma once

#include "export/common/OutputFile.h"
#include "export/common/PageWriter.h"

#include <memory>

namespace vq {

// Plain text (.txt): each page as a grid of characters in UTF-8, pages separated by a form
// feed. Cells are 1/12 inch wide and 1/6 inch tall from the page's top left margin, the
// typewriter's elite pitch; every printed line keeps a row of its own even when lines are set
// closer than the grid, and a text that would overwrite its neighbour moves right of it, so
// no text is lost. Pictures and drawings are left out.
class TextWriter : public PageWriter
{
public:
    TextWriter(QString path, ExportOptions options);
    ~TextWriter() override;

    // One page as lines of text (no line ends), trailing blanks and empty last lines removed.
    static QStringList pageLines(const Page &page);

protected:
    void writePage(const Page &page) override;
    void finishFiles() override;
    bool usesFonts() const override { return false; }

private:
    std::unique_ptr<OutputFile> m_output;
};

} // namespace vq
