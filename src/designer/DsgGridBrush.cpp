/*
 * Builds a surface-coloured tile with a dot every xStep and yStep pixels, offset by the scroll
 * position, and keeps it until any key value changes.
 */
#include "designer/DsgGridBrush.h"

#include <QImage>

namespace vq {

const QBrush &DsgGridBrush::brush(const QColor &surface, QPoint scroll, int xStep, int yStep,
                                  const QColor &dot)
{
    const Key key{surface, scroll, xStep, yStep, dot};
    if (m_built && key == m_key)
        return m_brush;
    // A tile of whole steps at least 8 pixels wide keeps the brush from being tiny.
    const int width = xStep * (8 / xStep + 1);
    const int height = yStep * (8 / yStep + 1);
    QImage tile(width, height, QImage::Format_RGB32);
    tile.fill(surface);
    const QRgb dotRgb = dot.rgb();
    // Starting at minus the scroll remainder keeps dots on step multiples of the content. With
    // scroll.y 5 and yStep 8, the first dot row lands at 3.
    for (int y = -(scroll.y() % yStep); y < height; y += yStep) {
        if (y < 0)
            continue;
        for (int x = -(scroll.x() % xStep); x < width; x += xStep)
            if (x >= 0)
                tile.setPixel(x, y, dotRgb);
    }
    m_brush = QBrush(tile);
    m_key = key;
    m_built = true;
    ++m_builds;
    return m_brush;
}

} // namespace vq
