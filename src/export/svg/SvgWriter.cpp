#include "export/svg/SvgWriter.h"

#include "engine/page/PagePainter.h"
#include "export/common/OutputFile.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace vq {

SvgWriter::SvgWriter(QString path, ExportOptions options)
    : PageWriter(std::move(path), std::move(options), Layout::FilePerPage)
{
}

void SvgWriter::writePage(const Page &page)
{
    // Drawn in memory and written through OutputFile: the generator does not report a device
    // that stops taking bytes.
    QByteArray svg;
    {
        QBuffer buffer(&svg);
        // One generator unit per tenth of a millimetre: the page items' own unit, so the
        // drawing keeps their coordinates and its width and height come out in millimetres.
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(int(kPageUnitsPerInch));
        generator.setSize(page.size().toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), page.size()));
        generator.setTitle(info().title);
        QPainter painter(&generator);
        paintPage(page, painter, 1.0);
    }
    OutputFile output(stagePageFile(), path());
    output.write(svg);
    output.close();
}

} // namespace vq
