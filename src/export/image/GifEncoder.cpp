/*
 * Encodes an image as a single-frame GIF. The image is reduced to an 8-bit palette, which is
 * padded into a 256-colour global map. giflib then writes the screen, one full-size image and
 * every scan line through a callback into the Qt device.
 */
#include "export/image/GifEncoder.h"

#include <QIODevice>

#include <gif_lib.h>

#include <vector>

namespace vq {
namespace {

int writeToDevice(GifFileType *gif, const GifByteType *bytes, int length)
{
    // giflib hands back the device given to EGifOpen. The count returned, or -1 on failure, lets
    // giflib see a refused write.
    auto *device = static_cast<QIODevice *>(gif->UserData);
    return int(device->write(reinterpret_cast<const char *>(bytes), length));
}

struct ColorMapDeleter
{
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

} // namespace

bool writeGif(const QImage &image, QIODevice &device)
{
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    // GIF palettes hold a power of two of colours.
    std::vector<GifColorType> colors(256, GifColorType{0, 0, 0});
    const QList<QRgb> table = indexed.colorTable();
    for (qsizetype i = 0; i < table.size() && i < 256; ++i)
        colors[size_t(i)] = GifColorType{GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                         GifByteType(qBlue(table[i]))};
    const std::unique_ptr<ColorMapObject, ColorMapDeleter> map(
        GifMakeMapObject(256, colors.data()));

    int error = 0;
    GifFileType *gif = EGifOpen(&device, writeToDevice, &error);
    if (!gif)
        return false;
    // The screen uses colour resolution 8, background index 0 and the global map; the image covers
    // the whole screen, is not interlaced and has no local map. If creating the map failed, the
    // chain fails.
    bool ok =
        map && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map.get()) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(size_t(indexed.width()));
    for (int y = 0; ok && y < indexed.height(); ++y) {
        const uchar *source = indexed.constScanLine(y);
        // Scan lines may be padded, so exactly width bytes are copied, into a writable buffer for
        // EGifPutLine.
        line.assign(source, source + indexed.width());
        ok = EGifPutLine(gif, line.data(), indexed.width()) == GIF_OK;
    }
    // Closing writes the trailer and frees the handle whatever happened before.
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    return ok && closed;
}

} // namespace vq
