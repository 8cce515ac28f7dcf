#pragma once

class QEvent;
class QContextMenuEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace vq {

class TDesigner;
class TDsgEngine;
class VortiqError;

// Turns the surface widget's Qt events into the engine's input handling: raises the
// designer's input events, then hands the message to mouse processing, key handling or the
// context menu. Answers whether the event was consumed (the surface then does nothing more).
class DsgInputRouter
{
public:
    explicit DsgInputRouter(TDsgEngine &engine);

    bool route(QEvent *event);

private:
    bool dispatch(QEvent *event);
    bool mousePress(QMouseEvent *event);
    bool mouseRelease(QMouseEvent *event);
    bool mouseMove(QMouseEvent *event);
    bool wheel(QWheelEvent *event);
    bool keyPress(QKeyEvent *event);
    bool keyRelease(QKeyEvent *event);
    bool shortcutOverride(QKeyEvent *event);
    void focusChanged(QFocusEvent *event);
    bool contextMenu(QContextMenuEvent *event);
    void report(const VortiqError &error);
    void updateCursor();

    TDsgEngine &m_engine;
    TDesigner &m_designer; // outlives the engine, which a handler may end
};

} // namespace vq
