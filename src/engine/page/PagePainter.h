#pragma once

#include "engine/page/Page.h"

class QPainter;

namespace vq {

// Paints a page onto any painter (screen, printer, PDF, image, SVG). The painter's current
// transform maps device pixels; `scale` is device pixels per tenth of a millimetre (for a
// device of D dots per inch: D / 254). Text keeps its point size on every device. The
// painter's state is restored afterwards.
void paintPage(const Page &page, QPainter &painter, double scale);

// Device pixels per tenth of a millimetre for a device of `dotsPerInch`.
inline double pageScaleFor(double dotsPerInch)
{
    return dotsPerInch / kPageUnitsPerInch;
}

} // namespace vq
