#pragma once

#include "export/common/PageWriter.h"

namespace vq {

// SVG (.svg): one drawing per page at its paper size in millimetres, the viewBox in tenths of
// a millimetre; texts stay text elements in their font family.
class SvgWriter : public PageWriter
{
public:
    SvgWriter(QString path, ExportOptions options);

protected:
    void writePage(const Page &page) override;
};

} // namespace vq
