/*
 * Writes each page as its own picture file. The constructor checks the resolution, and
 * renderPage() paints the page onto a white RGB image sized for it. writePage() then saves that
 * image into a staged file, as GIF through writeGif() or as JPEG or BMP through QImageWriter.
 * Every failure throws a VortiqError naming the user's path.
 */
#include "export/image/ImageWriter.h"

#include "engine/page/PagePainter.h"
#include "export/common/StagedFiles.h"
#include "export/image/GifEncoder.h"
#include "kernel/VortiqError.h"

#include <QFile>
#include <QImageWriter>
#include <QPainter>

#include <cmath>

namespace vq {
namespace {

constexpr double kMinDotsPerInch = 10;
constexpr double kMaxDotsPerInch = 2400;

} // namespace

ImageWriter::ImageWriter(QString path, ExportOptions options, Format format)
    : PageWriter(std::move(path), std::move(options), Layout::FilePerPage), m_format(format)
{
    const double dpi = this->options().dotsPerInch;
    // Written as a negation so that a NaN resolution is refused as well.
    if (!(dpi >= kMinDotsPerInch && dpi <= kMaxDotsPerInch))
        throw VortiqError(QStringLiteral("Resolução inválida: %1 dpi (use de %2 a %3).")
                              .arg(dpi)
                              .arg(kMinDotsPerInch)
                              .arg(kMaxDotsPerInch));
}

QImage ImageWriter::renderPage(const Page &page, double dotsPerInch)
{
    const double scale = pageScaleFor(dotsPerInch);
    // Page units times the scale, rounded, and at least one pixel a side: a width of 2100 at scale
    // 2 gives 4200 pixels.
    const QSize size(std::max(1, int(std::lround(page.size().width() * scale))),
                     std::max(1, int(std::lround(page.size().height() * scale))));
    QImage image(size, QImage::Format_RGB32);
    // A null image means the pixel buffer could not be allocated.
    if (image.isNull())
        throw VortiqError(
            QStringLiteral("Não há memória para uma imagem de %1 x %2 pixels a %3 dpi.")
                .arg(size.width())
                .arg(size.height())
                .arg(dotsPerInch));
    // Recorded as the image's resolution: 300 dpi gives 300 / 0.0254 = 11811 dots per metre.
    const int dotsPerMeter = int(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(page, painter, scale);
    return image;
}

void ImageWriter::writePage(const Page &page)
{
    const QImage image = renderPage(page, options().dotsPerInch);
    QFile file(stagePageFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw VortiqError(cannotWriteMessage(path(), file.errorString()));
    bool written = false;
    if (m_format == Format::Gif) {
        written = writeGif(image, file);
    } else {
        QImageWriter writer(&file, m_format == Format::Jpeg ? "jpeg" : "bmp");
        // The quality setting applies to the JPEG encoding.
        writer.setQuality(90);
        written = writer.write(image);
        // The encoder failed without any file error, so the encoder's own reason is reported; file
        // errors are handled below.
        if (!written && file.error() == QFileDevice::NoError)
            throw VortiqError(cannotWriteMessage(path(), writer.errorString()));
    }
    // Also catches a write that the encoder reported as done but the file refused.
    if (!written || file.error() != QFileDevice::NoError)
        throw VortiqError(cannotWriteMessage(path(), file.errorString()));
}

} // namespace vq
