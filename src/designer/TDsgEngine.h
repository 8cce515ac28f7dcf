#pragma once

#include "designer/DsgDrag.h"
#include "designer/TDsgEngCanvas.h"
#include "designer/TDsgEngHint.h"
#include "designer/TSelCtrls.h"
#include "kernel/Control.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QEvent;

namespace vq {

class TDesigner;
class TDesignPanel;
class TDesignPanelForm;

// The design surface engine: exists only while a designer is active. It keeps the selection,
// the drag state and the hint controller, maps between the surface and the element tree, and
// receives every input event of the surface before the elements would.
//
// Coordinates: "surface" points are the surface widget's client pixels. The root sits at its
// own Left and Top in the scrolled content, so a surface point plus the scroll position is a
// content point.
class TDsgEngine : public QObject
{
    Q_OBJECT

public:
    struct DragFlags
    {
        bool snap = false;
        bool lockHorizontal = false;
        bool lockVertical = false;
        bool snapStart = false;
    };
    struct HandleHit
    {
        int item = -1;
        int handle = -1;
        bool isValid() const { return item >= 0; }
    };

    TDsgEngine(TDesigner &designer, Control &root, TDesignPanel &panel);
    ~TDsgEngine() override;

    // Activation steps after the designer's checks: the root moves to (0, 0) on the surface
    // and into design state, handles are shown and the root becomes selected.
    void attach();
    // Deactivation; leaves the root alone when it is being destroyed.
    void detach();

    // False once detached: a handler raised from inside the engine may have ended it.
    bool isAttached() const { return m_attached; }
    TDesigner &designer() const { return m_designer; }
    Control *root() const { return m_root; }
    TDesignPanel *panel() const { return m_panel; }
    TDesignPanelForm *surface() const;
    TSelCtrls &selection() { return m_selection; }
    const TSelCtrls &selection() const { return m_selection; }
    TDsgEngHint &hint() { return *m_hint; }

    // Element relations.
    bool isSelectable(const Component *component) const;
    // The selectable control a click on `control` means: the control itself or the nearest
    // selectable one above it, climbing past parts of elements that take no controls.
    Control *nearestSelectable(Control *control) const;
    Control *acceptingContainer(Control *control) const;

    // Selection primitives. add() throws EDesigner for a component that is not a control or
    // not selectable; the others report one selection change per call at most.
    int add(Component *component);
    void remove(Control *element);
    void selectOnly(Control *element);
    void setTo(const QList<Control *> &list);
    void keepSiblingsOf(const Control *container);
    void clearSelection();
    void componentDestroyed(Component *component);

    void showHandles(bool shown);
    void refreshHandles();
    // The engine's modified notification: handles follow, OnChange is raised.
    void modified();

    // Geometry.
    QPoint scrollPosition() const;
    QPoint clientOrigin(const Control *control) const;
    QRect clientRectOnSurface(const Control *control) const;
    QRect visibleClientRect(const Control *control) const;
    // The deepest visible control at a surface point; nullptr outside the root.
    Control *controlAt(QPoint surfacePoint) const;
    HandleHit handleAt(QPoint surfacePoint) const;
    QRect handleRectOnSurface(int item, int handle) const;
    QPoint toRoot(QPoint surfacePoint) const;

    // The drag protocol.
    void startDrag(std::unique_ptr<DsgDrag> drag, Control *container, DragFlags flags,
                   QPoint cursor);
    void dragTo(QPoint cursor);
    void endDrag(bool commit);
    void cancelDrag();
    bool isDragging() const { return m_dragging; }
    bool hasCapture() const { return m_captured; }
    std::optional<QRect> cursorConfinement() const { return m_confinement; }
    QPoint quantise(QPoint point) const;
    TDsgEngCanvas *canvas() const { return m_canvas.get(); }
    void drawOutlineA(int left, int top, int right, int bottom);
    void drawOutlineB(QPoint from, QPoint to);
    // A drag hint: shown at once at the cursor, hidden by the drag.
    void showDragHint(const QString &text);

    // Input.
    bool route(QEvent *event);
    bool hasPendingClick() const { return m_pendingClick; }
    void setPendingClick(bool on) { m_pendingClick = on; }
    QPoint lastMousePosition() const { return m_lastMouse; }
    QPoint cursorScreenPosition() const;
    void setLastMousePosition(QPoint surfacePoint) { m_lastMouse = surfacePoint; }
    Control *lastHinted() const { return m_lastHinted; }
    void setLastHinted(Control *element) { m_lastHinted = element; }
    // Opens the context menu; (-1, -1) asks for the keyboard placement.
    void openContextMenu(QPoint screenPoint);

private:
    void selectionChanged();
    void updateSurface();
    void updateFeedback(const TDsgEngCanvas::Shape &shape);
    void finishDrag();
    Control *controlAt(Control *control, QPoint point) const;

    TDesigner &m_designer;
    Control *m_root;
    TDesignPanel *m_panel;
    TSelCtrls m_selection;
    std::unique_ptr<TDsgEngHint> m_hint;
    QMetaObject::Connection m_rootConnection;
    QPoint m_savedRootPosition;
    bool m_attached = false;

    std::unique_ptr<DsgDrag> m_drag;
    std::unique_ptr<TDsgEngCanvas> m_canvas;
    DragFlags m_dragFlags;
    QPoint m_dragStart;
    QPoint m_dragLast;
    bool m_dragging = false;
    bool m_captured = false;
    std::optional<QRect> m_confinement;

    bool m_pendingClick = false;
    QPoint m_lastMouse;
    QPointer<Control> m_lastHinted;
};

} // namespace vq
