/*
 * Shows the preview's pages as sheets stacked in one column on a desk colour, scrolled through
 * QAbstractScrollArea. relayout computes each sheet's top in m_tops from the current zoom,
 * pageRect centres sheets horizontally, and paintEvent draws only the sheets in view. The current
 * page follows scrolling through updateCurrent, except while m_jumping marks scrolls the view
 * makes itself. In fit modes the zoom is refitted when pages arrive and on resize.
 */
#include "widgets/PreviewPageView.h"

#include "engine/page/PagePainter.h"
#include "widgets/PreviewDocument.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr int kGap = 16;   // pixels around and between sheets
constexpr int kShadow = 4; // how far a sheet's shadow falls
// Each wheel notch multiplies the zoom by this; two notches give 1.15² ≈ 1.32.
constexpr double kWheelStep = 1.15;
// Fitting a small window may go below the chosen zooms' lower end.
constexpr double kMinFitZoom = 0.05;

const QColor kDesk(0x6b, 0x6e, 0x73);

} // namespace

PreviewPageView::PreviewPageView(const PreviewDocument &document, QWidget *parent)
    : QAbstractScrollArea(parent), m_document(document)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Páginas"));
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
    horizontalScrollBar()->setSingleStep(24);
}

double PreviewPageView::scale() const
{
    // Zoom times the factor pageScaleFor gives for the horizontal logical DPI; page sizes are in
    // tenths of a millimetre.
    return m_zoom * pageScaleFor(logicalDpiX());
}

QSize PreviewPageView::pixelSize(int index) const
{
    const QSizeF size = m_document.pageSize(index) * scale();
    // Rounded and at least one pixel, so even a zero-sized page gets a rectangle.
    return {std::max(1, int(std::lround(size.width()))),
            std::max(1, int(std::lround(size.height())))};
}

QRect PreviewPageView::pageRect(int index) const
{
    const QSize size = pixelSize(index);
    // Centred in the wider of content and view. For example, a view of 800, content of 600 and a
    // sheet of 568 give x = 116.
    const int width = std::max(m_contentWidth, viewport()->width());
    return {(width - size.width()) / 2, m_tops.at(size_t(index)), size.width(), size.height()};
}

int PreviewPageView::pageAt(int contentY) const
{
    if (m_tops.empty())
        return -1;
    // m_tops ascends, so the page is the last one whose top is at or above contentY. With tops
    // {16, 1200}, y = 500 gives 0 and y = 1200 gives 1; a y inside the first gap also gives 0.
    const auto after = std::upper_bound(m_tops.begin(), m_tops.end(), contentY);
    return std::max(0, int(after - m_tops.begin()) - 1);
}

void PreviewPageView::pagesAppended()
{
    // Only the first batch fits the zoom and jumps to page 0. Later batches extend the layout
    // without moving the view.
    const bool first = m_tops.empty();
    if (first && m_mode != ZoomMode::Fixed)
        fitZoom();
    relayout();
    if (first)
        goToPage(0);
    viewport()->update();
}

void PreviewPageView::pagesReplaced()
{
    // The old current page is forgotten, so goToPage(0) reports a change. The final emit also
    // reports -1 when the new document is empty.
    m_tops.clear();
    m_current = -1;
    if (m_mode != ZoomMode::Fixed)
        fitZoom();
    relayout();
    goToPage(0);
    viewport()->update();
    emit currentPageChanged(m_current);
}

void PreviewPageView::relayout()
{
    const int count = m_document.count();
    m_tops.resize(size_t(count));
    int y = kGap;
    int width = 0;
    // Each top lies kGap below the previous sheet's bottom; sheets 1000 pixels high get tops 16,
    // 1032 and 2048.
    for (int i = 0; i < count; ++i) {
        const QSize size = pixelSize(i);
        m_tops[size_t(i)] = y;
        y += size.height() + kGap;
        width = std::max(width, size.width());
    }
    m_contentWidth = width + 2 * kGap;
    m_contentHeight = y;
    const QSize view = viewport()->size();
    // Scroll ranges cover only what exceeds the view, and one page step is one view.
    horizontalScrollBar()->setRange(0, std::max(0, m_contentWidth - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, m_contentHeight - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void PreviewPageView::fitZoom()
{
    if (m_document.count() == 0)
        return;
    // Fits to the current page, or to page 0 before any page is current.
    const int index = std::max(0, m_current);
    const QSizeF page = m_document.pageSize(index) * pageScaleFor(logicalDpiX());
    if (page.width() <= 0 || page.height() <= 0)
        return;
    const QSize view = viewport()->size();
    // The width fit leaves kGap on each side; WholePage also fits the height and keeps the smaller
    // factor. For example, an 800×600 view and a 768×1086 page give 1.0 by width and 0.523 by
    // height, so WholePage uses 0.523.
    double zoom = (view.width() - 2.0 * kGap) / page.width();
    if (m_mode == ZoomMode::WholePage)
        zoom = std::min(zoom, (view.height() - 2.0 * kGap) / page.height());
    m_zoom = std::clamp(zoom, kMinFitZoom, kMaxZoom);
    emit zoomChanged(m_zoom);
}

void PreviewPageView::setZoomMode(ZoomMode mode)
{
    applyZoom(m_zoom, mode);
}

void PreviewPageView::setZoom(double zoom)
{
    // Any explicit zoom leaves the fit modes.
    applyZoom(std::clamp(zoom, kMinZoom, kMaxZoom), ZoomMode::Fixed);
}

void PreviewPageView::applyZoom(double zoom, ZoomMode mode)
{
    // The page in view stays in view, at the same point of its height.
    const int page = m_current;
    double within = 0;
    if (page >= 0) {
        const QRect rect = pageRect(page);
        // within is the page fraction above the view's top. With a top of 2048, a height of 1000
        // and a scroll of 2548 it is 0.5; if zooming moves the page to top 1032 with height 500,
        // the scroll becomes 1282.
        within = double(verticalScrollBar()->value() - rect.top()) / std::max(1, rect.height());
    }
    m_mode = mode;
    if (mode == ZoomMode::Fixed) {
        m_zoom = zoom;
        emit zoomChanged(m_zoom);
    } else {
        fitZoom();
    }
    // Keeps scrollContentsBy from recomputing the current page while the view moves itself.
    m_jumping = true;
    relayout();
    if (page >= 0) {
        const QRect rect = pageRect(page);
        verticalScrollBar()->setValue(rect.top() + int(std::lround(within * rect.height())));
    }
    m_jumping = false;
    viewport()->update();
}

void PreviewPageView::goToPage(int index)
{
    if (m_document.count() == 0)
        return;
    index = std::clamp(index, 0, m_document.count() - 1);
    m_jumping = true;
    // The view's top stops kGap above the sheet, so the gap above it stays visible.
    verticalScrollBar()->setValue(pageRect(index).top() - kGap);
    m_jumping = false;
    // The last pages may not reach the top of the view; the page asked for is current anyway.
    if (m_current != index) {
        m_current = index;
        emit currentPageChanged(m_current);
    }
    viewport()->update();
}

void PreviewPageView::updateCurrent()
{
    const QScrollBar *bar = verticalScrollBar();
    // The current page is the one under a point a third down the view. At the end of the scroll
    // range the last page counts, since it may never reach that point.
    int page = pageAt(bar->value() + viewport()->height() / 3);
    if (bar->maximum() > 0 && bar->value() == bar->maximum())
        page = m_document.count() - 1;
    if (page != m_current) {
        m_current = page;
        emit currentPageChanged(m_current);
    }
}

void PreviewPageView::scrollContentsBy(int dx, int dy)
{
    (void)dx;
    (void)dy;
    // paintEvent reads the scroll bars itself, so the offsets are not needed here.
    if (!m_jumping)
        updateCurrent();
    viewport()->update();
}

void PreviewPageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Fit modes refit to the new size and keep the view's place in the page; a fixed zoom only
    // re-ranges the scroll bars.
    if (m_mode != ZoomMode::Fixed)
        applyZoom(m_zoom, m_mode);
    else
        relayout();
}

void PreviewPageView::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), kDesk);
    if (m_tops.empty())
        return;
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int bottom = scroll.y() + viewport()->height();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Starts at the page under the view's top and stops at the first sheet below the view's
    // bottom.
    for (int i = pageAt(scroll.y()); i >= 0 && i < int(m_tops.size()); ++i) {
        const QRect rect = pageRect(i).translated(-scroll);
        if (rect.top() > viewport()->height() || m_tops[size_t(i)] > bottom)
            break;
        // The shadow goes first, offset by kShadow, so the sheet covers it except along its right
        // and bottom edges.
        painter.fillRect(rect.translated(kShadow, kShadow), QColor(0, 0, 0, 90));
        painter.fillRect(rect, Qt::white);
        painter.save();
        painter.setClipRect(rect);
        // The page is drawn in its own coordinates, clipped to the sheet, at the view's scale.
        painter.translate(rect.topLeft());
        paintPage(*m_document.page(i), painter, scale());
        painter.restore();
    }
}

void PreviewPageView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // A standard notch is 120 units of angleDelta; finer wheels give fractional steps.
        const double steps = event->angleDelta().y() / 120.0;
        if (steps != 0)
            setZoom(m_zoom * std::pow(kWheelStep, steps));
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void PreviewPageView::keyPressEvent(QKeyEvent *event)
{
    const int last = m_document.count() - 1;
    switch (event->key()) {
    case Qt::Key_PageDown:
        // Page keys move by whole pages, clamped at both ends; with no pages goToPage returns at
        // once.
        goToPage(std::min(last, m_current + 1));
        break;
    case Qt::Key_PageUp:
        goToPage(std::max(0, m_current - 1));
        break;
    case Qt::Key_Home:
        goToPage(0);
        break;
    case Qt::Key_End:
        goToPage(last);
        break;
    default:
        // Other keys are left to the base class and are not accepted here.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace vq
