#pragma once

#include "export/common/PageWriter.h"

namespace vq {

// Pictures (.gif, .jpg, .bmp): one per page, the page painted on white at
// ExportOptions::dotsPerInch (150 by default), so an A4 page at 150 dpi is 1240 by 1754
// pixels; the resolution is recorded in the file where the format has a place for it.
class ImageWriter : public PageWriter
{
public:
    enum class Format { Gif, Jpeg, Bmp };

    // Throws VortiqError for a resolution outside 10 to 2400 dpi.
    ImageWriter(QString path, ExportOptions options, Format format);

    // The page as it is written, at `dotsPerInch`.
    static QImage renderPage(const Page &page, double dotsPerInch);

protected:
    void writePage(const Page &page) override;

private:
    Format m_format;
};

} // namespace vq
