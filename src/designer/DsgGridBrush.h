#pragma once

#include <QBrush>
#include <QColor>
#include <QPoint>

namespace vq {

// The cached pattern brush that paints the surface background with grid dots. The dots sit on
// multiples of the steps in the scrolled content, so the brush depends on the scroll position
// and is rebuilt only when the surface colour, the scroll position or a grid value differs
// from the last build. Painted with its origin at the surface's (0, 0).
class DsgGridBrush
{
public:
    const QBrush &brush(const QColor &surface, QPoint scroll, int xStep, int yStep,
                        const QColor &dot);
    int buildCount() const { return m_builds; }

private:
    struct Key
    {
        QColor surface;
        QPoint scroll;
        int xStep = 0;
        int yStep = 0;
        QColor dot;
        bool operator==(const Key &other) const = default;
    };

    QBrush m_brush;
    Key m_key;
    bool m_built = false;
    int m_builds = 0;
};

} // namespace vq
