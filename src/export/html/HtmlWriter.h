#pragma once

#include "export/common/OutputFile.h"
#include "export/common/PageWriter.h"
#include "export/html/SvgMarkup.h"

#include <QHash>

#include <memory>

namespace vq {

// HTML (.html): one self-contained file. Each page is a white sheet of its paper size on a
// grey background; texts are absolutely placed blocks of real text (selectable, searchable)
// in their font family with a generic fallback; lines, shapes and paths are inline SVG, one
// drawing per run of consecutive shapes so the page's stacking order holds; pictures are
// embedded as PNG data, each distinct picture once, however many pages repeat it.
class HtmlWriter : public PageWriter
{
public:
    HtmlWriter(QString path, ExportOptions options);
    ~HtmlWriter() override;

protected:
    void writePage(const Page &page) override;
    void finishFiles() override;

private:
    QString text(const PageText &item) const;
    QString picture(const PagePicture &item);

    std::unique_ptr<OutputFile> m_output;
    SvgMarkup m_svg;
    QHash<qint64, int> m_pictureClasses; // QImage::cacheKey() -> class number
};

} // namespace vq
