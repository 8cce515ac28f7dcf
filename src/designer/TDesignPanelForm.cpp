/*
 * Acts as the designer's viewport widget. Each event is offered first to the engine's route and
 * falls back to QWidget only when route declines. Painting works inside the dirty rectangle in
 * layers: first the background, as a grid brush or a flat colour. Then comes the control tree,
 * clipped level by level to each parent. Next are the selection handles, clipped to each parent's
 * visible client area, and last the engine canvas's feedback shapes, drawn with XOR.
 */
#include "designer/TDesignPanelForm.h"

#include "designer/TDesignPanel.h"
#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"

#include <QPaintEvent>
#include <QPainter>

namespace vq {

TDesignPanelForm::TDesignPanelForm(TDesignPanel *panel) : QWidget(panel), m_panel(panel)
{
    // Mouse tracking delivers moves with no button held, which the hover hint depends on.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Safe to mark opaque because paintEvent fills the whole dirty rectangle before drawing
    // anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TDesignPanelForm::event(QEvent *event)
{
    // A true result from route consumes the event, and QWidget never sees it.
    if (TDsgEngine *e = engine(); e && e->route(event))
        return true;
    return QWidget::event(event);
}

void TDesignPanelForm::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QColor surfaceColor = toQColor(m_panel->color());
    TDsgEngine *e = engine();
    const TDesignerGrid *grid = e ? e->designer().grid() : nullptr;
    // The grid brush gets the surface colour, the scroll position, both steps and the grid colour;
    // without an engine or a visible grid, a flat fill is used.
    if (grid && grid->isVisible())
        painter.fillRect(dirty, m_gridBrush.brush(surfaceColor, e->scrollPosition(), grid->xStep(),
                                                  grid->yStep(), toQColor(grid->color())));
    else
        painter.fillRect(dirty, surfaceColor);
    // With no engine, only the background is painted.
    if (!e)
        return;
    const Control *root = e->root();
    if (root->isVisible())
        paintControl(painter, root, e->clientOrigin(root), rect(), dirty);
    paintHandles(painter, *e, dirty);
    paintFeedback(painter, *e);
}

void TDesignPanelForm::paintControl(QPainter &painter, const Control *control, QPoint origin,
                                    QRect clip, QRect dirty) const
{
    // Each control is clipped to its own area within its parent's clip, so children never paint
    // outside their parent. A subtree whose clipped area misses the dirty rectangle is skipped
    // whole.
    const QRect own = QRect(origin, control->boundsRect().size()) & clip;
    if (own.isEmpty() || !own.intersects(dirty))
        return;
    painter.save();
    painter.setClipRect(own);
    // After translation, paint draws in the control's own coordinates starting at 0, 0. save and
    // restore keep the clip and transform from leaking into siblings.
    painter.translate(origin);
    control->paint(painter);
    painter.restore();
    for (const Control *child : control->controls())
        if (child->isVisible())
            paintControl(painter, child, origin + child->boundsRect().topLeft(), own, dirty);
}

void TDesignPanelForm::paintHandles(QPainter &painter, TDsgEngine &e, QRect dirty) const
{
    const TSelCtrls &selection = e.selection();
    const bool focused = selection.isActive();
    for (int i = 0; i < selection.count(); ++i) {
        const TSelCtrlItem &item = selection.item(i);
        const Control *parent = item.element()->parentControl();
        // Items in mode hmNone, and parentless elements such as the root, get no handles.
        if (item.mode() == hmNone || !parent)
            continue;
        // Handles are clipped to the parent's visible client area, so handles of partly hidden
        // children are cut off at the parent's edge.
        const QRect clip = e.visibleClientRect(parent);
        const TSelCtrlItem::Colors colors = item.colors(e.designer(), focused);
        const QColor border = toQColor(colors.border);
        const QColor fill = toQColor(colors.fill);
        for (int h = 0; h < TSelCtrlItem::handleCount; ++h) {
            if (!item.isHandleVisible(h))
                continue;
            const QRect r = e.handleRectOnSurface(i, h);
            if (!r.intersects(dirty) || !r.intersects(clip))
                continue;
            painter.setClipRect(clip);
            painter.fillRect(r, border);
            // The border colour fills the whole handle, then the fill colour fills it inset by one
            // pixel. A 6×6 handle thus gets a 4×4 fill inside a one-pixel border.
            painter.fillRect(r.adjusted(1, 1, -1, -1), fill);
        }
    }
    // The clip was set per handle without save, so it is switched off here.
    painter.setClipping(false);
}

void TDesignPanelForm::paintFeedback(QPainter &painter, TDsgEngine &e) const
{
    const TDsgEngCanvas *canvas = e.canvas();
    if (!canvas || canvas->shapes().isEmpty())
        return;
    // Shapes are kept in the container's client coordinates and are translated by its surface
    // origin.
    const QPoint origin = e.clientOrigin(canvas->container());
    painter.save();
    painter.setClipRect(e.visibleClientRect(canvas->container()));
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const TDsgEngCanvas::Shape &shape : canvas->shapes()) {
        const QRect r = shape.rect.translated(origin);
        if (shape.style == TDsgEngCanvas::OutlineA) {
            // OutlineA is a frame two pixels thick: the rectangle minus the same rectangle inset
            // by two on each side.
            const QRegion frame = QRegion(r) - QRegion(r.adjusted(2, 2, -2, -2));
            for (const QRect &part : frame)
                painter.fillRect(part, toQColor(colors::clGray));
        } else {
            painter.setPen(QPen(toQColor(colors::clWhite), 0, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // Shrinking by one keeps the cosmetic-pen outline within r's pixels, because drawRect
            // on a QRect reaches one pixel past its width and height.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
    painter.restore();
}

} // namespace vq
