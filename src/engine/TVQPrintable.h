#pragma once

#include "engine/TVQElement.h"

namespace vq {

// An element printed inside a band: texts, shapes, images, charts, barcodes. Shown on its
// band (its parent control) and owned by the report. A new one is white and 10 by 10 pixels.
class TVQPrintable : public TVQElement
{
    Q_OBJECT

public:
    explicit TVQPrintable(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }
};

} // namespace vq
