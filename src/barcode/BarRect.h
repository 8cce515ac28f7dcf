#pragma once

#include <QRect>

namespace vq {
namespace barcode {

// A pixel rectangle whose right and bottom edges lie just outside it, as the barcode
// geometry counts them: the rectangle (0, 0, 10, 5) covers columns 0-9 and rows 0-4.
struct BarRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static BarRect fromQRect(const QRect &r)
    {
        return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    }
    BarRect shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    bool operator==(const BarRect &) const = default;
};

} // namespace barcode
} // namespace vq
