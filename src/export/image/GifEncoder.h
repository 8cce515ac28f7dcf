#pragma once

#include <QImage>

class QIODevice;

namespace vq {

// Writes `image` to `device` as a GIF picture: up to 256 colours (an image with more is
// reduced by Qt's palette conversion, with dithering). Returns false when the device refuses
// a write; the device's errorString() says why.
bool writeGif(const QImage &image, QIODevice &device);

} // namespace vq
