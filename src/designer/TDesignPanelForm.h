#pragma once

#include "designer/DsgGridBrush.h"

#include <QWidget>

namespace vq {

class Control;
class TDesignPanel;
class TDsgEngine;

// The surface widget of a design panel (its viewport). Paints the grid, the designed controls,
// the grab handles and the drag feedback, in that order, and hands every input event to the
// active designer's engine before anything else sees it.
class TDesignPanelForm : public QWidget
{
    Q_OBJECT

public:
    explicit TDesignPanelForm(TDesignPanel *panel);

    TDesignPanel *panel() const { return m_panel; }
    // The engine of the designer using the panel, or nullptr.
    TDsgEngine *engine() const { return m_engine; }
    const DsgGridBrush &gridBrush() const { return m_gridBrush; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    friend class TDesignPanel;

    void paintControl(QPainter &painter, const Control *control, QPoint origin, QRect clip,
                      QRect dirty) const;
    void paintHandles(QPainter &painter, TDsgEngine &engine, QRect dirty) const;
    void paintFeedback(QPainter &painter, TDsgEngine &engine) const;

    TDesignPanel *m_panel;
    // Kept here, not asked of the panel: the surface still gets events (focus) while the
    // panel is being destroyed.
    TDsgEngine *m_engine = nullptr;
    DsgGridBrush m_gridBrush;
};

} // namespace vq
