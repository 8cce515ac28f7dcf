/*
 * Records what a QPainter draws on a PageRecorder as page items. The engine keeps the pen, brush,
 * transform, font and clip that updateState() reports. Each draw call maps its logical shape
 * through that transform and then through the device's toPage() into tenths of a millimetre.
 * Upright, unclipped rectangles and ellipses, and unclipped lines, become their own item kinds;
 * other shapes become PagePath items that carry the clip's page bounds. metric() gives Qt the
 * target's size and dpi, so painter coordinates are device pixels.
 */
#include "engine/page/PageRecorder.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPixmap>

#include <QTransform>

#include <cmath>
#include <limits>

namespace vq {

// Receives the painter's calls; holds the state the painter last set (in device pixels).
class PageRecorderEngine : public QPaintEngine
{
public:
    // The engine claims every feature, so QPainter passes its calls to these overrides instead of
    // breaking them down first.
    PageRecorderEngine(Page &page, const PageRecorder &device)
        : QPaintEngine(QPaintEngine::AllFeatures), m_page(page), m_device(device)
    {
    }

    // There is nothing to open or close: all state lives in the fields and items go straight onto
    // the page.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override;
    void drawLines(const QLineF *lines, int count) override;
    void drawRects(const QRectF *rects, int count) override;
    void drawEllipse(const QRectF &rect) override;
    void drawTextItem(const QPointF &position, const QTextItem &item) override;
    void drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override;
    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override;

private:
    // Logical coordinates to page units.
    QTransform toPage() const { return m_transform * m_device.toPage(); }
    // Upright means no rotation or shear and no mirroring. Only then can mapRect keep a
    // rectangle's exact shape; other cases go through paths.
    bool isUpright() const
    {
        return m_transform.m12() == 0 && m_transform.m21() == 0 && m_transform.m11() > 0
               && m_transform.m22() > 0;
    }
    QPen pagePen() const;
    QBrush pageBrush() const;
    QRectF pageClip() const;
    void addPath(const QPainterPath &logicalPath, const QPen &pen, const QBrush &brush);

    Page &m_page;
    const PageRecorder &m_device;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    QFont m_font;
    bool m_clipEnabled = false;
    QRectF m_clip; // device pixels; empty with clipping on: nothing shows
};

void PageRecorderEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen)
        m_pen = state.pen();
    if (dirty & DirtyBrush)
        m_brush = state.brush();
    if (dirty & DirtyTransform)
        m_transform = state.transform();
    if (dirty & DirtyFont)
        m_font = state.font();
    // The clip path or region is mapped by the state's own transform and reduced to its bounding
    // rectangle in device pixels. An intersect while clipping is off starts from the new area
    // alone.
    if (dirty & (DirtyClipPath | DirtyClipRegion)) {
        const QRectF area =
            (dirty & DirtyClipPath)
                ? state.transform().map(state.clipPath()).boundingRect()
                : state.transform().mapRect(QRectF(state.clipRegion().boundingRect()));
        switch (state.clipOperation()) {
        case Qt::NoClip:
            m_clipEnabled = false;
            break;
        case Qt::ReplaceClip:
            m_clipEnabled = true;
            m_clip = area;
            break;
        case Qt::IntersectClip:
            m_clip = m_clipEnabled ? m_clip.intersected(area) : area;
            m_clipEnabled = true;
            break;
        }
    }
    // Applied after the clip operation, so a state that both sets a clip and turns clipping off
    // ends with clipping off.
    if (dirty & DirtyClipEnabled)
        m_clipEnabled = state.isClipEnabled();
}

QPen PageRecorderEngine::pagePen() const
{
    if (m_pen.style() == Qt::NoPen)
        return m_pen;
    QPen pen = m_pen;
    const double unit = m_device.toPage().m11(); // tenths per device pixel
    if (m_pen.isCosmetic()) {
        // A hairline keeps one device pixel, so it shows as thin on paper as on the device.
        pen.setWidthF(std::max(1.0, m_pen.widthF()) * unit);
        pen.setCosmetic(false);
    } else {
        pen.setWidthF(m_pen.widthF() * std::sqrt(std::abs(m_transform.determinant())) * unit);
    }
    // Gradient and texture brushes have geometry, so their transform must follow the shape onto
    // the page; solid brushes and no brush have none.
    if (pen.brush().style() != Qt::SolidPattern && pen.brush().style() != Qt::NoBrush) {
        QBrush b = pen.brush();
        b.setTransform(b.transform() * toPage());
        pen.setBrush(b);
    }
    return pen;
}

QBrush PageRecorderEngine::pageBrush() const
{
    QBrush brush = m_brush;
    if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
        brush.setTransform(brush.transform() * toPage());
    return brush;
}

// An empty clip that meant "show nothing" would read as "not cut" on the page, so it becomes a
// 1e-6 square instead.
QRectF PageRecorderEngine::pageClip() const
{
    if (!m_clipEnabled)
        return {};
    const QRectF clip = m_device.toPage().mapRect(m_clip);
    // An empty clip shows nothing; a tiny one keeps that meaning on the page.
    return clip.isEmpty() ? QRectF(clip.topLeft(), QSizeF(1e-6, 1e-6)) : clip;
}

// Shapes with nothing to draw, or with neither pen nor brush, add no item.
void PageRecorderEngine::addPath(const QPainterPath &logicalPath, const QPen &pen,
                                 const QBrush &brush)
{
    if (logicalPath.isEmpty() || (pen.style() == Qt::NoPen && brush.style() == Qt::NoBrush))
        return;
    m_page.add(PagePath{toPage().map(logicalPath), pen, brush, pageClip()});
}

void PageRecorderEngine::drawPath(const QPainterPath &path)
{
    addPath(path, pagePen(), pageBrush());
}

void PageRecorderEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    // A single point makes no path and is dropped.
    if (count < 2)
        return;
    QPainterPath path;
    path.moveTo(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    // A polyline stays open and unfilled; the other modes close it, and odd-even filling covers
    // both OddEvenMode and ConvexMode.
    if (mode == PolylineMode) {
        addPath(path, pagePen(), Qt::NoBrush);
        return;
    }
    path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    addPath(path, pagePen(), pageBrush());
}

void PageRecorderEngine::drawLines(const QLineF *lines, int count)
{
    const QPen pen = pagePen();
    if (pen.style() == Qt::NoPen)
        return;
    const QTransform map = toPage();
    for (int i = 0; i < count; ++i) {
        // A PageLine has no clip, so a clipped line becomes a path that carries one.
        if (m_clipEnabled) {
            QPainterPath path(lines[i].p1());
            path.lineTo(lines[i].p2());
            addPath(path, pen, Qt::NoBrush);
        } else {
            m_page.add(PageLine{map.map(lines[i].p1()), map.map(lines[i].p2()), pen});
        }
    }
}

void PageRecorderEngine::drawRects(const QRectF *rects, int count)
{
    // The pen and brush are converted once and shared by every rectangle in the call.
    const QPen pen = pagePen();
    const QBrush brush = pageBrush();
    for (int i = 0; i < count; ++i) {
        if (!m_clipEnabled && isUpright()) {
            m_page.add(PageRect{toPage().mapRect(rects[i]), pen, brush});
        } else {
            QPainterPath path;
            path.addRect(rects[i]);
            addPath(path, pen, brush);
        }
    }
}

void PageRecorderEngine::drawEllipse(const QRectF &rect)
{
    if (!m_clipEnabled && isUpright()) {
        m_page.add(PageEllipse{toPage().mapRect(rect), pagePen(), pageBrush()});
        return;
    }
    QPainterPath path;
    path.addEllipse(rect);
    addPath(path, pagePen(), pageBrush());
}

void PageRecorderEngine::drawTextItem(const QPointF &position, const QTextItem &item)
{
    const QString text = item.text();
    if (text.isEmpty())
        return;
    QFont font = item.font();
    const double dpi = m_device.dotsPerInch();
    // The font's size in device pixels: a 10 pt font at 600 dpi is 83.3 pixels.
    const double logicalPixels =
        font.pointSizeF() > 0 ? font.pointSizeF() * dpi / 72.0 : font.pixelSize();
    // Rotated, sheared or mirrored text, and text stretched unequally in x and y, becomes its
    // outline filled with the pen's brush and not stroked.
    if (!isUpright() || std::abs(m_transform.m11() - m_transform.m22()) > 1e-6) {
        QPainterPath outline;
        outline.addText(position, font, text);
        addPath(outline, Qt::NoPen, m_pen.brush());
        return;
    }
    // The font's size on paper: its device pixels through the painter's scale.
    font.setPointSizeF(std::max(0.1, logicalPixels * m_transform.m22() * 72.0 / dpi));
    // Metrics are taken on this device, so they are in device pixels and unit turns them into
    // tenths. The box's top is the baseline minus the ascent, which matches how PagePainter places
    // text.
    const QFontMetricsF metrics(font, &m_device);
    const double unit = m_device.toPage().m11();
    const QPointF baseline = toPage().map(position);
    const double ascent = metrics.ascent() * unit;
    const QRectF box(baseline.x(), baseline.y() - ascent, item.width() * m_transform.m11() * unit,
                     metrics.height() * unit);
    m_page.add(PageText{box, pageClip(), text, font, m_pen.color(), Qt::AlignLeft});
}

void PageRecorderEngine::drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
                                   Qt::ImageConversionFlags)
{
    if (image.isNull())
        return;
    // The source is widened to whole pixels and cut to the image; the pixels are copied only when
    // just part of the image is used.
    const QRect part = source.toAlignedRect().intersected(image.rect());
    const QImage picture = part == image.rect() ? image : image.copy(part);
    m_page.add(PagePicture{toPage().mapRect(rect), pageClip(), picture});
}

void PageRecorderEngine::drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source)
{
    drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
}

// A dpi of zero or less falls back to 600, which keeps toPage() and metric() from dividing by
// zero.
PageRecorder::PageRecorder(Page &page, const QRectF &target, double dotsPerInch)
    : m_target(target), m_dotsPerInch(dotsPerInch > 0 ? dotsPerInch : 600),
      m_engine(std::make_unique<PageRecorderEngine>(page, *this))
{
}

PageRecorder::~PageRecorder() = default;

QPaintEngine *PageRecorder::paintEngine() const
{
    return m_engine.get();
}

QTransform PageRecorder::toPage() const
{
    // At 600 dpi one device pixel is 0.423 tenths; the offset places pixel (0, 0) at the target's
    // top-left corner.
    const double unit = kPageUnitsPerInch / m_dotsPerInch;
    return QTransform(unit, 0, 0, unit, m_target.left(), m_target.top());
}

int PageRecorder::metric(PaintDeviceMetric metric) const
{
    const double pixelsPerUnit = m_dotsPerInch / kPageUnitsPerInch;
    switch (metric) {
    case PdmWidth:
        // A target 1000 tenths wide (10 cm) at 600 dpi reports 2362 pixels; every size is at least
        // 1, so Qt never sees an empty device.
        return std::max(1, int(std::lround(m_target.width() * pixelsPerUnit)));
    case PdmHeight:
        return std::max(1, int(std::lround(m_target.height() * pixelsPerUnit)));
    case PdmWidthMM:
        // Tenths of a millimetre divided by 10 give millimetres.
        return std::max(1, int(std::lround(m_target.width() / 10)));
    case PdmHeightMM:
        return std::max(1, int(std::lround(m_target.height() / 10)));
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return int(std::lround(m_dotsPerInch));
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    // Metrics not listed here report 0.
    return 0;
}

} // namespace vq
