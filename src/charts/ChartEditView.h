#pragma once

#include <QChartView>

namespace vq {

// The chart editor's view of its chart. Mouse modes Qt Charts can follow: none (normal),
// moving the plot by dragging, and zooming into a dragged rectangle (right button zooms out).
class ChartEditView : public QChartView
{
    Q_OBJECT

public:
    enum class Mode { Normal, Move, Zoom };

    explicit ChartEditView(QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Mode m_mode = Mode::Normal;
    bool m_dragging = false;
    QPointF m_last;
};

} // namespace vq
