#pragma once

#include "designer/DesignTypes.h"
#include "designer/TDesignerGrid.h"
#include "designer/TDesignerSelectedComponents.h"
#include "kernel/Component.h"

#include <QMenu>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>

namespace vq {

class ClassInfo;
class Control;
class TDesignPanel;
class TDsgEngine;
class VortiqError;

// The design surface: edits a tree of controls in place on a TDesignPanel. Set the designed
// root and the panel, then activate; the engine then owns the input of the panel's surface,
// keeps the selection and raises the events below. Knows nothing of what the controls are.
//
// Operations raise EDesigner (a VortiqError) with the message the user sees; the caller shows
// it. Errors raised while handling input on the surface go to onError instead, since they
// cannot travel through Qt's event delivery.
class TDesigner : public Component
{
    Q_OBJECT

public:
    explicit TDesigner(Component *owner = nullptr);
    ~TDesigner() override;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    // Both only while inactive; the designer forgets either when it is destroyed.
    Control *designedRoot() const { return m_root; }
    void setDesignedRoot(Control *root);
    TDesignPanel *designPanel() const;
    void setDesignPanel(TDesignPanel *panel);

    bool isActive() const { return m_engine != nullptr; }
    // Throws EDesigner when activation is not possible; the designer then stays inactive.
    void setActive(bool active);

    TDesignerGrid *grid() { return &m_grid; }
    const TDesignerGrid *grid() const { return &m_grid; }
    void setGrid(const TDesignerGrid &grid) { m_grid.assign(grid); }
    bool snapToGrid() const { return m_snapToGrid; }
    void setSnapToGrid(bool on) { m_snapToGrid = on; }
    TDesignerHints hints() const { return m_hints; }
    void setHints(TDesignerHints hints) { m_hints = hints; }
    QMenu *popupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu *menu) { m_popupMenu = menu; }

    ColorValue handleColor() const { return m_handleColor; }
    void setHandleColor(ColorValue c) { setHandleColorValue(m_handleColor, c); }
    ColorValue handleBorderColor() const { return m_handleBorderColor; }
    void setHandleBorderColor(ColorValue c) { setHandleColorValue(m_handleBorderColor, c); }
    ColorValue multiSelectHandleColor() const { return m_multiHandleColor; }
    void setMultiSelectHandleColor(ColorValue c) { setHandleColorValue(m_multiHandleColor, c); }
    ColorValue multiSelectHandleBorderColor() const { return m_multiHandleBorderColor; }
    void setMultiSelectHandleBorderColor(ColorValue c)
    {
        setHandleColorValue(m_multiHandleBorderColor, c);
    }
    ColorValue inactiveHandleColor() const { return m_inactiveHandleColor; }
    void setInactiveHandleColor(ColorValue c) { setHandleColorValue(m_inactiveHandleColor, c); }
    ColorValue inactiveHandleBorderColor() const { return m_inactiveHandleBorderColor; }
    void setInactiveHandleBorderColor(ColorValue c)
    {
        setHandleColorValue(m_inactiveHandleBorderColor, c);
    }
    ColorValue lockedHandleColor() const { return m_lockedHandleColor; }
    void setLockedHandleColor(ColorValue c) { setHandleColorValue(m_lockedHandleColor, c); }

    // The name the clipboard format is registered under.
    const QString &clipboardFormat() const { return m_clipboardFormat; }
    void setClipboardFormat(const QString &format) { m_clipboardFormat = format; }
    bool componentContextPopup() const { return m_componentContextPopup; }
    void setComponentContextPopup(bool on) { m_componentContextPopup = on; }
    // Proxies for non-visual components are not built; the setting is kept for the inspector.
    bool showNonvisualComponents() const { return m_showNonvisualComponents; }
    void setShowNonvisualComponents(bool on) { m_showNonvisualComponents = on; }

    // Milliseconds before the hover hint shows and before it hides again.
    void setHintPauses(int pause, int hidePause);
    int hintPause() const { return m_hintPause; }
    int hintHidePause() const { return m_hintHidePause; }

    TDesignerSelectedComponents &selection() { return m_selection; }

    // Operations; all but the queries throw EDesigner "Desenho deve esta ativo" while inactive.
    void selectAll();
    void selectComponents(const QList<Component *> &components);
    void deleteSelection();
    bool canCopy() const;
    bool canCut() const;
    bool canPaste() const;
    void copyToClipboard();
    void cutToClipboard();
    void pasteFromClipboard();
    void lockAll(TDesignLock lock);
    // A name no component of the root uses: the class name without its leading T plus the
    // lowest free number ("TVQLabel" -> "VQLabel1"), unless onGetUniqueName supplies one.
    QString uniqueName(const QString &className);
    // Throws EDesigner when `newName` is not acceptable for an element of the surface.
    void checkElementRename(Component *element, const QString &currentName, const QString &newName);
    // Tells the designer that elements changed behind its back: handles follow, OnChange.
    void modified();

    // The engine while active (for the surface widget and tests), else nullptr.
    TDsgEngine *engine() const { return m_engine.get(); }

    void notification(Component *component, Operation operation) override;

    // Events, raised only when set. Handlers that may change an argument take a reference.
    std::function<void(TDesigner *)> onChange;
    std::function<void(TDesigner *, const QString &name, bool &isValid)> onValidateName;
    std::function<void(TDesigner *, const QString &baseName, QString &uniqueName)> onGetUniqueName;
    std::function<void(TDesigner *, const ClassInfo *&componentClass)> onComponentInserting;
    std::function<void(TDesigner *)> onComponentInserted;
    std::function<void(TDesigner *)> onChangeSelection;
    std::function<void(TDesigner *, Component *component, QString &hint)> onComponentHint;
    std::function<void(TDesigner *, QPoint screenPos, bool &handled)> onContextPopup;
    // Key codes are Qt::Key values; setting the key to 0 suppresses the engine's own action.
    std::function<void(TDesigner *, int &key, Qt::KeyboardModifiers modifiers)> onKeyDown;
    std::function<void(TDesigner *, int &key, Qt::KeyboardModifiers modifiers)> onKeyUp;
    // A typed character; setting it to 0 clears it.
    std::function<void(TDesigner *, QChar &key)> onKeyPress;
    // Positions in the root's client coordinates.
    std::function<void(TDesigner *, Qt::MouseButton, const TShiftState &, int x, int y)>
        onMouseDown;
    std::function<void(TDesigner *, Qt::MouseButton, const TShiftState &, int x, int y)> onMouseUp;
    std::function<void(TDesigner *, const TShiftState &, int x, int y)> onMouseMove;
    // Wheel delta in steps of 120 per notch; screen position.
    std::function<void(TDesigner *, const TShiftState &, int delta, QPoint pos, bool &handled)>
        onMouseWheel;
    std::function<void(TDesigner *, const TShiftState &, QPoint pos, bool &handled)>
        onMouseWheelDown;
    std::function<void(TDesigner *, const TShiftState &, QPoint pos, bool &handled)> onMouseWheelUp;
    std::function<void(TDesigner *)> onClick;
    std::function<void(TDesigner *)> onDblClick;
    // An error raised while the surface handled input (a refused Delete key, a failed
    // insertion); without a handler it is only logged.
    std::function<void(TDesigner *, const VortiqError &error)> onError;

private:
    friend class TDesignPanel;

    void requireActive() const;
    void setHandleColorValue(ColorValue &member, ColorValue value);
    void panelDestroyed();
    void deactivate();

    Control *m_root = nullptr;
    QPointer<TDesignPanel> m_panel;
    std::unique_ptr<TDsgEngine> m_engine;
    TDesignerSelectedComponents m_selection;
    TDesignerGrid m_grid;
    bool m_snapToGrid = true;
    TDesignerHints m_hints = dhComponent | dhSize | dhMove | dhInsert;
    QPointer<QMenu> m_popupMenu;
    ColorValue m_handleColor = colors::clBlack;
    ColorValue m_handleBorderColor = colors::clBlack;
    ColorValue m_multiHandleColor = colors::clGray;
    ColorValue m_multiHandleBorderColor = colors::clGray;
    ColorValue m_inactiveHandleColor = colors::clGray;
    ColorValue m_inactiveHandleBorderColor = colors::clBlack;
    ColorValue m_lockedHandleColor = colors::clRed;
    QString m_clipboardFormat = QStringLiteral("Designer Controls");
    bool m_componentContextPopup = true;
    bool m_showNonvisualComponents = false;
    int m_hintPause = 500;
    int m_hintHidePause = 2500;
};

} // namespace vq
