/*
 * Scrolls an SqbCanvas whose size it sets itself. fitCanvas gives the canvas at least the
 * viewport's size, or more when the boxes' extent needs it. It runs on construction, on resize and
 * on every extentChanged.
 */
#include "sqlbuilder/TSQBArea.h"

#include "sqlbuilder/SqbCanvas.h"

namespace vq {

TSQBArea::TSQBArea(SqbModel &model, Messages &messages, QWidget *parent)
    : QScrollArea(parent), m_canvas(new SqbCanvas(model, messages))
{
    setObjectName(QStringLiteral("TSQBArea"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(p);
    setBackgroundRole(QPalette::Window);
    // The canvas size then comes only from fitCanvas, not from the scroll area.
    setWidgetResizable(false);
    setWidget(m_canvas);
    connect(m_canvas, &SqbCanvas::extentChanged, this, &TSQBArea::fitCanvas);
    fitCanvas();
}

void TSQBArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitCanvas();
}

void TSQBArea::fitCanvas()
{
    m_canvas->resize(m_canvas->extent().expandedTo(viewport()->size()));
}

} // namespace vq
