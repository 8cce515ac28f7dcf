/*
 * Shares one TextWidths per font within a run, found by a linear search. Keeps a single 2540 dots
 * per inch image, built on first use, as the device that all print font metrics are measured on.
 */
#include "engine/PrintContext.h"

#include <QImage>

namespace vq {

std::shared_ptr<TextWidths> PrintSetup::textWidths(const QFont &font)
{
    for (const std::shared_ptr<TextWidths> &widths : m_textWidths)
        if (widths->font() == font && widths->font().fixedPitch() == font.fixedPitch())
            return widths;
    return m_textWidths.emplace_back(std::make_shared<TextWidths>(font));
}

} // namespace vq

namespace vq::printfonts {

QPaintDevice *device()
{
    // A constant device: 100,000 dots per metre is 2540 per inch.
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(100000);
        i.setDotsPerMeterY(100000);
        return i;
    }();
    return &image;
}

QFontMetricsF metrics(const QFont &font)
{
    return QFontMetricsF(font, device());
}

} // namespace vq::printfonts
