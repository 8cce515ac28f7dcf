/*
 * Measures text on an offscreen 1x1 image whose resolution is set so that one device dot is one
 * page unit. Every metric comes from QFontMetricsF on that image, never from a screen.
 */
#include "export/common/TextMeasure.h"

#include "engine/page/Page.h"

#include <QFontMetricsF>

#include <cmath>

namespace vq {

TextMeasure::TextMeasure() : m_device(1, 1, QImage::Format_RGB32)
{
    // With 254 units per inch this gives 254 / 0.0254 = 10000 dots per metre.
    const int dotsPerMeter = int(std::lround(kPageUnitsPerInch / 0.0254));
    m_device.setDotsPerMeterX(dotsPerMeter);
    m_device.setDotsPerMeterY(dotsPerMeter);
}

double TextMeasure::width(const PageText &text) const
{
    return QFontMetricsF(text.font, &m_device).horizontalAdvance(text.text);
}

double TextMeasure::ascent(const QFont &font) const
{
    return QFontMetricsF(font, &m_device).ascent();
}

std::vector<double> TextMeasure::advances(const PageText &text) const
{
    const QFontMetricsF metrics(text.font, &m_device);
    std::vector<double> result(size_t(text.text.size()), 0.0);
    for (qsizetype i = 0; i < text.text.size(); ++i) {
        const QChar c = text.text.at(i);
        // A surrogate pair is measured as one character, with its advance stored at the high unit
        // while the low unit keeps 0. A high surrogate at the very end is measured alone.
        if (c.isHighSurrogate() && i + 1 < text.text.size()) {
            result[size_t(i)] = metrics.horizontalAdvance(text.text.mid(i, 2));
            ++i;
        } else {
            result[size_t(i)] = metrics.horizontalAdvance(c);
        }
    }
    return result;
}

} // namespace vq
