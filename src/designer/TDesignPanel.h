#pragma once

#include "kernel/Colors.h"

#include <QAbstractScrollArea>

namespace vq {

class TDesignPanelForm;
class TDsgEngine;

// The widget a designer draws on: a scroll area whose viewport is the surface widget
// (TDesignPanelForm). While a designer is active its root is shown on the surface, scrolled
// when it is larger than the viewport. Serves at most one designer at a time.
class TDesignPanel : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum BorderStyle { bsNone, bsSingle };

    explicit TDesignPanel(QWidget *parent = nullptr);
    ~TDesignPanel() override;

    TDesignPanelForm *surface() const { return m_surface; }
    // The engine of the designer using this panel, or nullptr.
    TDsgEngine *engine() const { return m_engine; }

    bool autoScroll() const { return m_autoScroll; }
    void setAutoScroll(bool on);
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style);
    // The surface's background colour.
    ColorValue color() const { return m_color; }
    void setColor(ColorValue color);

    // Horizontal and vertical scroll positions in pixels.
    QPoint scrollPosition() const;
    // Fits the scroll ranges to the root's extent (no scrolling without an engine).
    void updateScrollRange();

protected:
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class TDsgEngine;
    void setEngine(TDsgEngine *engine);

    TDesignPanelForm *m_surface;
    TDsgEngine *m_engine = nullptr;
    bool m_autoScroll = true;
    BorderStyle m_borderStyle = bsSingle;
    ColorValue m_color = colors::clBtnFace;
};

} // namespace vq
