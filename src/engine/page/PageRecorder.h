#pragma once

#include "engine/page/Page.h"

#include <QPaintDevice>

#include <memory>

namespace vq {

class PageRecorderEngine;

// A paint device that turns what a QPainter draws on it into page items, so that drawing
// code written for QPainter (charts, barcodes) prints as vector items on any output.
//
// The device stands for `target` (tenths of a millimetre on the page) seen at `dotsPerInch`:
// painter coordinates run from 0 to target's size in device pixels. Every shape is mapped
// through the painter's transform and then into page units; pens keep their width on paper.
// Text drawn without rotation or shear becomes PageText (searchable in every output); other
// text becomes its outline. Pictures keep their pixels, placed at their transformed bounds.
// A clip is kept as the bounding rectangle of the clip area. Items are added to `page` as
// they are drawn; the page must outlive the painter's work on this device.
class PageRecorder : public QPaintDevice
{
public:
    PageRecorder(Page &page, const QRectF &target, double dotsPerInch = 600);
    ~PageRecorder() override;
    PageRecorder(const PageRecorder &) = delete;
    PageRecorder &operator=(const PageRecorder &) = delete;

    QPaintEngine *paintEngine() const override;

    // Device pixels to page units.
    QTransform toPage() const;
    double dotsPerInch() const { return m_dotsPerInch; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QRectF m_target;
    double m_dotsPerInch;
    std::unique_ptr<PageRecorderEngine> m_engine;
};

} // namespace vq
