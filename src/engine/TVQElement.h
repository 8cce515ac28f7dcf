#pragma once

#include "engine/EventHandlers.h"
#include "engine/TVQFrame.h"
#include "engine/TVQSize.h"
#include "kernel/Control.h"

#include <QFont>

namespace vq {

class TVQReport;

// What bands and printable elements share: a frame, a size in tenths of a millimetre kept in
// step with the pixel bounds through the screen's pixels per inch and the report's zoom, and
// the painting frame (background, content, frame lines).
//
// In step: while the element is not being read, every change of its pixel bounds recomputes
// its Size values, and every change of its Size values (or of the zoom) recomputes its pixel
// bounds. While it is read, pixel bounds are only remembered; once read, the Size values give
// the bounds and a remembered pixel value fills each bound that came out as 0.
class TVQElement : public Control
{
    Q_OBJECT

public:
    TVQElement(Component *owner, TVQSize::Kind sizeKind);
    ~TVQElement() override;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    TVQFrame *frame() { return &m_frame; }
    const TVQFrame *constFrame() const { return &m_frame; }
    TVQSize *size() { return &m_size; }
    const TVQSize *constSize() const { return &m_size; }
    EventHandlers &eventHandlers() { return m_events; }
    const EventHandlers &eventHandlers() const { return m_events; }

    // Percent. The report passes its Zoom here; the pixel bounds follow from the Size values.
    int zoom() const { return m_size.zoom(); }
    void setZoom(int percent);
    // Screen pixels per inch taken when the element was made; changing it rescales the bounds.
    int pixelsPerInch() const { return m_size.pixelsPerInch(); }
    void setPixelsPerInch(int value);

    // The report the element is shown on (its nearest report ancestor), else its owner when
    // that is a report; nullptr outside any report.
    TVQReport *report() const;

    void setBounds(int left, int top, int width, int height) override;
    using Control::setBounds;
    // Adopts the report's zoom on joining it, keeping the pixel bounds.
    void setParentControl(Control *parent) override;
    void loaded() override;

    // Background (when the element paints one), content, then frame.
    void paint(QPainter &painter) const override;

protected:
    void boundsChanged() override;
    virtual void paintContent(QPainter &painter) const;
    virtual bool paintsBackground() const { return false; }
    // Frame and pen pixels at 100 % to painter units.
    double zoomScale() const { return zoom() / 100.0; }
    // The element's font at its zoom, sized in its pixels.
    QFont paintFont() const;
    // The pixel bounds the Size values give; a band keeps its position.
    QRect boundsFromSize() const;
    // Pixel bounds changed outside of Size bookkeeping (after the Size values were updated).
    virtual void pixelBoundsChanged() {}
    bool isSyncingGeometry() const { return m_syncing; }

private:
    void applySizeToBounds();
    void onSizeChanged();

    TVQFrame m_frame;
    TVQSize m_size;
    EventHandlers m_events;
    bool m_syncing = false;
    // Non-zero pixel bounds seen while being read: left, top, width, height.
    int m_remembered[4] = {0, 0, 0, 0};
};

} // namespace vq
