#pragma once

#include "engine/TVQElement.h"

namespace vq {

class PrintContext;
class PrintSetup;

// An element printed inside a band: texts, shapes, images, charts, barcodes. Shown on its
// band (its parent control) and owned by the report. A new one is white and 10 by 10 pixels.
//
// In a report run each class prints itself into the page model: beginPrint comes once when
// the run starts (fields and expressions are looked up there; a missing one throws
// VortiqError naming the element), print for every occurrence of its band (the printed form
// for the current record, without the design surface's marks), endPrint once when the run
// ends, also after a failure.
class TVQPrintable : public TVQElement
{
    Q_OBJECT

public:
    explicit TVQPrintable(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    virtual void beginPrint(PrintSetup &setup);
    virtual void print(PrintContext &context);
    virtual void endPrint();

    // The element's rectangle on the page: its Size values from the band's origin (tenths of
    // a millimetre).
    QRectF pageRect(const PrintContext &context) const;
    // Tenths of a millimetre per pixel of frame and pen widths (stored at 100 % zoom).
    double printScale() const;
};

} // namespace vq
