#pragma once

#include "engine/page/PageItems.h"

#include <QImage>

#include <vector>

namespace vq {

// Measures page texts in page units (tenths of a millimetre) whatever the screen: metrics are
// taken on a device of 254 dots per inch, where one dot is one unit.
class TextMeasure
{
public:
    TextMeasure();

    double width(const PageText &text) const;
    double ascent(const QFont &font) const;
    // The advance of each UTF-16 unit of the text (0 for the second half of a pair).
    std::vector<double> advances(const PageText &text) const;

private:
    QImage m_device;
};

} // namespace vq
