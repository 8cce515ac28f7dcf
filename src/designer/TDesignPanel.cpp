/*
 * Hosts the surface widget as the viewport of a scroll area. The scroll ranges come from the
 * root's right and bottom extent, and only when an engine is attached and autoScroll is on.
 * Scrolling repaints the surface rather than moving pixels, because painting reads the scroll
 * position itself. The engine attaches and detaches through the friend setEngine, which also hands
 * the pointer to the surface.
 */
#include "designer/TDesignPanel.h"

#include "designer/TDesignPanelForm.h"
#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"

#include <QEvent>
#include <QScrollBar>

namespace vq {

TDesignPanel::TDesignPanel(QWidget *parent) : QAbstractScrollArea(parent)
{
    m_surface = new TDesignPanelForm(this);
    // setViewport hands the surface to the scroll area, which then owns it.
    setViewport(m_surface);
    // Focus given to the panel goes on to the surface, not the other way round.
    m_surface->setFocusProxy(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_surface);
    setBorderStyle(bsSingle);
    resize(185, 41);
}

TDesignPanel::~TDesignPanel()
{
    // The designer lets go while the surface still exists.
    if (m_engine)
        m_engine->designer().panelDestroyed();
}

void TDesignPanel::setAutoScroll(bool on)
{
    m_autoScroll = on;
    updateScrollRange();
}

void TDesignPanel::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    setFrameStyle(style == bsSingle ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
}

void TDesignPanel::setColor(ColorValue color)
{
    m_color = color;
    m_surface->update();
}

QPoint TDesignPanel::scrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TDesignPanel::updateScrollRange()
{
    QSize extent;
    if (m_engine && m_autoScroll) {
        const QRect r = m_engine->root()->boundsRect();
        // The extent is measured from 0, so the root's own offset counts. Example: a root at (10,
        // 10) sized 400×300 in a 300×200 viewport gives ranges 0..110 and 0..110.
        extent = QSize(r.x() + r.width(), r.y() + r.height());
    }
    const QSize view = m_surface->size();
    // std::max keeps the range at zero when the content fits, and also when there is no engine,
    // because an empty extent has size 0.
    horizontalScrollBar()->setRange(0, std::max(0, extent.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(8);
    verticalScrollBar()->setRange(0, std::max(0, extent.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(8);
}

bool TDesignPanel::viewportEvent(QEvent *event)
{
    // The surface handles its own events; the panel only follows the viewport's size.
    if (event->type() == QEvent::Resize)
        updateScrollRange();
    return false;
}

void TDesignPanel::scrollContentsBy(int, int)
{
    // dx and dy are not needed, since the surface repaints everything at the new scroll position.
    m_surface->update();
}

void TDesignPanel::setEngine(TDsgEngine *engine)
{
    m_engine = engine;
    // The surface reads its engine from this pointer, so nullptr detaches both at once.
    m_surface->m_engine = engine;
    updateScrollRange();
    m_surface->update();
}

} // namespace vq
