/*
 * Implements the base of report elements, which keep their geometry twice: as pixel bounds on the
 * control, and as a TVQSize in report units with its own zoom and pixels per inch. m_syncing is
 * raised while one view updates the other, so the change does not echo back. While loading,
 * nonzero pixel bounds are remembered; loaded() merges them into the bounds computed from the
 * stored size and restates only the replaced values. Painting fills the background, calls the
 * subclass's paintContent, then draws the frame scaled by zoom.
 */
#include "engine/TVQElement.h"

#include "engine/ReportUnits.h"
#include "engine/TVQReport.h"

#include <QPainter>

namespace vq {

TVQElement::TVQElement(Component *owner, TVQSize::Kind sizeKind)
    : Control(owner), m_size(sizeKind, screenPixelsPerInch())
{
    // Every reference an element holds is a ComponentLink, which hears of its target through
    // a free notification; the report's news of each sibling would only make loading quadratic.
    setTakesOwnerNotifications(false);
    m_frame.setOnChange([this] { invalidate(); });
    m_size.setOnChange([this] { onSizeChanged(); });
    // Units come from the report when there is one, and are millimetres otherwise.
    m_size.setUnitsSource([this] {
        const TVQReport *r = report();
        return r ? r->units() : ReportUnit::MM;
    });
}

TVQElement::~TVQElement() = default;

const ClassInfo &TVQElement::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TVQElement"), &Control::staticClassInfo());
    return info;
}

TVQReport *TVQElement::report() const
{
    // The nearest report among the parent controls wins. The owner is checked only when no parent
    // is a report.
    for (Control *c = parentControl(); c; c = c->parentControl())
        if (auto *r = dynamic_cast<TVQReport *>(c))
            return r;
    return dynamic_cast<TVQReport *>(owner());
}

void TVQElement::setZoom(int percent)
{
    // Zoom stays within 1..300; values out of range, or equal to the current zoom, are ignored.
    if (percent < 1 || percent > 300 || percent == zoom())
        return;
    m_size.setZoom(percent);
    // During loading, the bounds are settled once, in loaded().
    if (!isLoading())
        applySizeToBounds();
}

void TVQElement::setPixelsPerInch(int value)
{
    if (value == pixelsPerInch())
        return;
    m_size.setPixelsPerInch(value);
    if (!isLoading())
        applySizeToBounds();
}

void TVQElement::setBounds(int left, int top, int width, int height)
{
    if (isLoading()) {
        // Zeros are not remembered, so a zero does not wipe a stored nonzero value. For example,
        // setBounds(10, 0, 50, 0) remembers a left of 10 and a width of 50.
        const int values[4] = {left, top, width, height};
        for (int i = 0; i < 4; ++i)
            if (values[i] != 0)
                m_remembered[i] = values[i];
    }
    Control::setBounds(left, top, width, height);
}

void TVQElement::setParentControl(Control *parent)
{
    Control::setParentControl(parent);
    const TVQReport *r = report();
    // With no report, or the same zoom, nothing needs restating.
    if (!r || r->zoom() == zoom())
        return;
    // The bounds were given at the surface's zoom: keep them and restate the Size values.
    m_size.setZoom(r->zoom());
    if (!isLoading()) {
        // m_syncing stops the size change from moving the bounds back.
        m_syncing = true;
        m_size.setFromPixels(boundsRect());
        m_syncing = false;
    }
}

void TVQElement::loaded()
{
    Control::loaded();
    const QRect fromSize = boundsFromSize();
    // For example, if the stored size gives a width of 0 but loading saw a width of 80, the width
    // becomes 80 and is written back to the size in tenths.
    int bounds[4] = {fromSize.left(), fromSize.top(), fromSize.width(), fromSize.height()};
    bool replaced[4] = {false, false, false, false};
    for (int i = 0; i < 4; ++i) {
        if (bounds[i] == 0 && m_remembered[i] != 0) {
            bounds[i] = m_remembered[i];
            replaced[i] = true;
        }
        // Cleared so the next load starts with nothing remembered.
        m_remembered[i] = 0;
    }
    m_syncing = true;
    // The base setBounds skips the remembering done by this class's setBounds.
    Control::setBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
    // Only the values that came from pixels are restated, so stored lengths keep their digits.
    if (m_size.hasPosition()) {
        // Left and top are restated only when the size stores a position; otherwise the position
        // comes from the pixel bounds.
        if (replaced[0])
            m_size.setLeft(m_size.toTenths(bounds[0]));
        if (replaced[1])
            m_size.setTop(m_size.toTenths(bounds[1]));
    }
    if (replaced[2])
        m_size.setWidth(m_size.toTenths(bounds[2]));
    if (replaced[3])
        m_size.setHeight(m_size.toTenths(bounds[3]));
    m_syncing = false;
    pixelBoundsChanged();
}

QRect TVQElement::boundsFromSize() const
{
    const QRect r = m_size.pixelRect();
    if (m_size.hasPosition())
        return r;
    // Without a stored position, the current left and top stay and only the size applies.
    return QRect(left(), top(), r.width(), r.height());
}

void TVQElement::applySizeToBounds()
{
    m_syncing = true;
    Control::setBounds(boundsFromSize());
    m_syncing = false;
    pixelBoundsChanged();
}

void TVQElement::onSizeChanged()
{
    if (m_syncing || isLoading())
        return;
    applySizeToBounds();
}

void TVQElement::boundsChanged()
{
    if (m_syncing || isLoading())
        return;
    m_syncing = true;
    m_size.setFromPixels(boundsRect());
    m_syncing = false;
    pixelBoundsChanged();
}

QFont TVQElement::paintFont() const
{
    QFont f = constFont()->toQFont(pixelsPerInch());
    // The pixel size scales with zoom but never drops below 1; for example, 12 px at a scale of
    // 0.04 rounds to 0 and becomes 1.
    f.setPixelSize(std::max(1, qRound(f.pixelSize() * zoomScale())));
    return f;
}

void TVQElement::paint(QPainter &painter) const
{
    const QRect r = clientRect();
    // The background is filled only for elements that paint one, and only when the rectangle is
    // valid.
    if (paintsBackground() && r.isValid())
        painter.fillRect(r, toQColor(color()));
    paintContent(painter);
    // The frame is drawn last, over the content.
    m_frame.paint(painter, r, zoomScale());
}

void TVQElement::paintContent(QPainter &) const {}

} // namespace vq
