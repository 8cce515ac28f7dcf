#include "engine/PrintContext.h"

#include <QImage>

namespace vq::printfonts {

QFontMetricsF metrics(const QFont &font)
{
    // A constant device: 100,000 dots per metre is 2540 per inch.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(100000);
        image.setDotsPerMeterY(100000);
        return image;
    }();
    return QFontMetricsF(font, &device);
}

} // namespace vq::printfonts
