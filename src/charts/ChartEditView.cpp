/*
 * Extends QChartView so the editor's mode decides what the mouse does. Zoom turns on Qt's
 * rectangle rubber band. Move handles left-button drags itself and scrolls the chart by each mouse
 * step. Normal passes every event to QChartView.
 */
#include "charts/ChartEditView.h"

#include <QChart>
#include <QMouseEvent>

namespace vq {

ChartEditView::ChartEditView(QWidget *parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
}

void ChartEditView::setMode(Mode mode)
{
    m_mode = mode;
    // Switching modes ends any drag in progress, so a later move no longer scrolls.
    m_dragging = false;
    setRubberBand(mode == Mode::Zoom ? QChartView::RectangleRubberBand : QChartView::NoRubberBand);
    setCursor(mode == Mode::Move ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void ChartEditView::mousePressEvent(QMouseEvent *event)
{
    if (m_mode == Mode::Move && event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Only the step since the last event is scrolled, so the last position is kept.
        m_last = event->position();
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void ChartEditView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && chart()) {
        const QPointF delta = event->position() - m_last;
        m_last = event->position();
        // Chart x grows rightward like widget x, but chart y grows upward, so only x is negated
        // and the plot follows the pointer. Example: dragging 10 px right calls scroll(-10, 0).
        chart()->scroll(-delta.x(), delta.y());
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
}

void ChartEditView::mouseReleaseEvent(QMouseEvent *event)
{
    // A release of any button ends a drag.
    if (m_dragging) {
        m_dragging = false;
        setCursor(Qt::OpenHandCursor);
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

} // namespace vq
