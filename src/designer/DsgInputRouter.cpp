/*
 * Dispatches the surface's Qt events by type inside a try block, so a VortiqError or
 * std::exception is reported and never crosses Qt's event delivery. Each handler first raises the
 * designer's user event and checks through a QPointer and isAttached whether that handler ended
 * the engine. Only then does it pass the input to DsgMouseProcessor, DsgKeyHandler or the context
 * menu. Mouse, key and context-menu events are answered as consumed; focus changes never are;
 * shortcut overrides depend on the key.
 */
#include "designer/DsgInputRouter.h"

#include "designer/DsgKeyHandler.h"
#include "designer/DsgMouseProcessor.h"
#include "designer/TDesignPanel.h"
#include "designer/TDesignPanelForm.h"
#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"
#include "kernel/VortiqError.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace vq {

namespace {
// Dropping KeypadModifier makes keypad keys reach handlers with the same modifiers as the main
// keyboard.
TShiftState shiftOf(const QInputEvent *event, Qt::MouseButtons buttons, bool doubleClick = false)
{
    return {event->modifiers() & ~Qt::KeypadModifier, buttons, doubleClick};
}

// Whether a handler ended the designer (or its engine) while the event was being handled.
bool ended(const QPointer<TDsgEngine> &engine)
{
    return !engine || !engine->isAttached();
}

// These are the keys shortcutOverride claims from window shortcuts. Return, Enter and Backspace
// are among them although DsgKeyHandler ignores them, so they still reach onKeyDown.
bool isEngineKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
        return true;
    default:
        return false;
    }
}
} // namespace

DsgInputRouter::DsgInputRouter(TDsgEngine &engine) : m_engine(engine), m_designer(engine.designer())
{
}

bool DsgInputRouter::route(QEvent *event)
{
    // Handlers run from inside Qt's event delivery, which exceptions must not cross.
    try {
        return dispatch(event);
    } catch (const VortiqError &error) {
        report(error);
    } catch (const std::exception &error) {
        report(VortiqError(QString::fromLocal8Bit(error.what())));
    }
    // A failed event still counts as consumed, so the surface does not act on it further.
    return true;
}

bool DsgInputRouter::dispatch(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return mousePress(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        return mouseMove(static_cast<QMouseEvent *>(event));
    case QEvent::Wheel:
        return wheel(static_cast<QWheelEvent *>(event));
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        return keyRelease(static_cast<QKeyEvent *>(event));
    case QEvent::ShortcutOverride:
        return shortcutOverride(static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        focusChanged(static_cast<QFocusEvent *>(event));
        return false;
    case QEvent::ContextMenu:
        return contextMenu(static_cast<QContextMenuEvent *>(event));
    default:
        return false;
    }
}

bool DsgInputRouter::mousePress(QMouseEvent *event)
{
    TDesigner &designer = m_designer;
    // The guard is taken before any handler runs, because a handler may destroy the engine.
    const QPointer<TDsgEngine> alive(&m_engine);
    const QPoint pos = event->position().toPoint();
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    const Qt::MouseButton button = event->button();
    m_engine.setLastMousePosition(pos);

    // Handle presses are consumed and never raise onMouseDown. Only a single left press on a
    // single-mode handle starts sizing; right presses and double presses there are swallowed.
    if (!m_engine.isDragging()) {
        // Handles take their own presses: a left press on a single selection's handle sizes.
        const TDsgEngine::HandleHit hit = m_engine.handleAt(pos);
        if (hit.isValid()) {
            TSelCtrlItem &item = m_engine.selection().item(hit.item);
            if (button == Qt::LeftButton && !doubleClick && item.mode() == hmSingle) {
                item.setPressedHandle(hit.handle);
                m_engine.surface()->setFocus(Qt::MouseFocusReason);
                DsgMouseProcessor(m_engine).sizingRequest(item.element(), hit.handle);
            }
            return true;
        }
    }

    m_engine.surface()->setFocus(Qt::MouseFocusReason);
    // The pending click is consumed by the next left release, which raises onClick.
    if (button == Qt::LeftButton && !doubleClick)
        m_engine.setPendingClick(true);
    if (button == Qt::LeftButton && doubleClick) {
        // A double click cancels a running drag, and onDblClick fires only when no drag was
        // running.
        const bool wasDragging = m_engine.isDragging();
        m_engine.cancelDrag();
        if (!wasDragging && designer.onDblClick) {
            designer.onDblClick(&designer);
            if (ended(alive))
                return true;
        }
    }
    if (designer.onMouseDown) {
        const QPoint p = m_engine.toRoot(pos);
        designer.onMouseDown(&designer, button, shiftOf(event, event->buttons(), doubleClick),
                             p.x(), p.y());
        if (ended(alive))
            return true;
    }
    // The first press of the pair has already reached the mouse processor, so the double press
    // stops here.
    if (doubleClick)
        return true;
    // While a drag runs the root holds the capture, so it receives everything.
    Control *target = m_engine.isDragging() ? m_engine.root() : m_engine.controlAt(pos);
    DsgMouseProcessor(m_engine).press(button, shiftOf(event, event->buttons()), target, pos);
    return true;
}

bool DsgInputRouter::mouseRelease(QMouseEvent *event)
{
    TDesigner &designer = m_designer;
    const QPointer<TDsgEngine> alive(&m_engine);
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    m_engine.setLastMousePosition(pos);
    // onClick is raised before onMouseUp.
    if (button == Qt::LeftButton && m_engine.hasPendingClick()) {
        m_engine.setPendingClick(false);
        if (designer.onClick) {
            designer.onClick(&designer);
            if (ended(alive))
                return true;
        }
    }
    if (designer.onMouseUp) {
        const QPoint p = m_engine.toRoot(pos);
        designer.onMouseUp(&designer, button, shiftOf(event, event->buttons()), p.x(), p.y());
        if (ended(alive))
            return true;
    }
    DsgMouseProcessor(m_engine).release(button);
    // The right-button menu opens after the release has been processed; contextMenu ignores
    // mouse-reason requests, so it does not open twice.
    if (!ended(alive) && button == Qt::RightButton)
        m_engine.openContextMenu(m_engine.cursorScreenPosition());
    return true;
}

bool DsgInputRouter::mouseMove(QMouseEvent *event)
{
    TDesigner &designer = m_designer;
    const QPointer<TDsgEngine> alive(&m_engine);
    const QPoint pos = event->position().toPoint();
    m_engine.setLastMousePosition(pos);
    if (designer.onMouseMove) {
        const QPoint p = m_engine.toRoot(pos);
        designer.onMouseMove(&designer, shiftOf(event, event->buttons()), p.x(), p.y());
        if (ended(alive))
            return true;
    }
    Control *target = m_engine.isDragging() ? m_engine.root() : m_engine.controlAt(pos);
    DsgMouseProcessor(m_engine).move(target, pos);
    // Processing the move may start or end a drag, so the cursor is recomputed afterwards.
    if (!ended(alive))
        updateCursor();
    return true;
}

bool DsgInputRouter::wheel(QWheelEvent *event)
{
    TDesigner &designer = m_designer;
    const TShiftState shift = shiftOf(event, event->buttons());
    const int delta = event->angleDelta().y();
    const QPoint pos = event->globalPosition().toPoint();
    bool handled = false;
    if (designer.onMouseWheel)
        designer.onMouseWheel(&designer, shift, delta, pos, handled);
    if (!handled) {
        // A negative delta goes to onMouseWheelDown; zero or positive goes to onMouseWheelUp.
        auto &directed = delta < 0 ? designer.onMouseWheelDown : designer.onMouseWheelUp;
        if (directed)
            directed(&designer, shift, pos, handled);
    }
    // Unhandled turns scroll the panel, the way a scroll area's own wheel does.
    if (!handled) {
        // When the horizontal turn is larger, the horizontal scroll bar receives the same event.
        const bool across = qAbs(event->angleDelta().x()) > qAbs(event->angleDelta().y());
        TDesignPanel *panel = m_engine.panel();
        QCoreApplication::sendEvent(
            across ? panel->horizontalScrollBar() : panel->verticalScrollBar(), event);
    }
    return true;
}

bool DsgInputRouter::keyPress(QKeyEvent *event)
{
    TDesigner &designer = m_designer;
    const QPointer<TDsgEngine> alive(&m_engine);
    int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (designer.onKeyDown) {
        designer.onKeyDown(&designer, key, modifiers);
        if (ended(alive))
            return true;
    }
    DsgKeyHandler(m_engine).keyDown(key, modifiers);
    if (ended(alive))
        return true;
    // Shift+F10 asks for the context menu from the keyboard, as the menu key does.
    if (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        // This is the same position contextMenu passes for a keyboard request.
        m_engine.openContextMenu(QPoint(-1, -1));
        return true;
    }
    // The characters the key produced follow, as after a key down on the platform. Delete
    // types nothing: X11's DEL character would land in the text it is meant to clear.
    for (QChar ch : event->text()) {
        if (ch == QChar(0x7f))
            continue;
        if (designer.onKeyPress) {
            designer.onKeyPress(&designer, ch);
            if (ended(alive))
                return true;
        }
    }
    return true;
}

bool DsgInputRouter::keyRelease(QKeyEvent *event)
{
    // Auto-repeat releases are skipped, so onKeyUp fires once per physical release while onKeyDown
    // fires on every repeat.
    if (event->isAutoRepeat())
        return true;
    TDesigner &designer = m_designer;
    int key = event->key();
    if (designer.onKeyUp)
        designer.onKeyUp(&designer, key, event->modifiers() & ~Qt::KeypadModifier);
    return true;
}

bool DsgInputRouter::shortcutOverride(QKeyEvent *event)
{
    // The surface's own keys and typing win over window shortcuts while it has the focus.
    const bool typing =
        !event->text().isEmpty() && event->text().at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (isEngineKey(event->key()) || typing) {
        event->accept();
        return true;
    }
    // Returning false lets normal shortcut processing continue.
    return false;
}

void DsgInputRouter::focusChanged(QFocusEvent *event)
{
    if (event->lostFocus())
        m_engine.cancelDrag();
    // The active state follows the surface's real focus after the event.
    m_engine.selection().setActive(m_engine.surface()->hasFocus());
    m_engine.refreshHandles();
}

bool DsgInputRouter::contextMenu(QContextMenuEvent *event)
{
    // Mouse requests are answered by the right button release instead.
    if (event->reason() == QContextMenuEvent::Mouse)
        return true;
    m_engine.openContextMenu(event->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1)
                                                                            : event->globalPos());
    return true;
}

void DsgInputRouter::report(const VortiqError &error)
{
    if (m_designer.onError)
        m_designer.onError(&m_designer, error);
    else
        qWarning("%s", error.what());
}

void DsgInputRouter::updateCursor()
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (!m_engine.isDragging()) {
        // Only while no drag runs does the cursor take the shape of the handle under the mouse;
        // otherwise it is an arrow.
        const TDsgEngine::HandleHit hit = m_engine.handleAt(m_engine.lastMousePosition());
        if (hit.isValid())
            shape = m_engine.selection().item(hit.item).cursor(hit.handle);
    }
    TDesignPanelForm *surface = m_engine.surface();
    // setCursor is called only when the shape actually changes.
    if (surface->cursor().shape() != shape)
        surface->setCursor(shape);
}

} // namespace vq
