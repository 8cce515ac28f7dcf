/*
 * Implements the designer component: its published property table, activation and deactivation,
 * and the operations that hand the work to the engine. Activation checks the root and the panel,
 * builds a TDsgEngine, attaches it and adds the root to the selection. Deactivation detaches the
 * engine and defers its deletion. Free notifications keep the designer from holding a destroyed
 * root and pass other removed components to the engine. Most operations first call requireActive
 * and then build a short-lived helper (DsgClipboard, DsgArranger, DsgDeletion, DsgNaming) around
 * the engine for that one call.
 */
#include "designer/TDesigner.h"

#include "designer/DsgArranger.h"
#include "designer/DsgClipboard.h"
#include "designer/DsgDeletion.h"
#include "designer/DsgNaming.h"
#include "designer/EDesigner.h"
#include "designer/TDesignPanel.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"

namespace vq {

namespace {
// The Hints set property takes its member names from this list; the function-local static builds
// it once, on the first call.
const EnumInfo &hintEnum()
{
    static const EnumInfo info{QStringLiteral("TDesignerHint"),
                               {QStringLiteral("dhComponent"), QStringLiteral("dhSize"),
                                QStringLiteral("dhMove"), QStringLiteral("dhInsert")}};
    return info;
}
} // namespace

// The selection wrapper keeps a reference to this designer. The grid is a member, so the captured
// `this` in its change handler cannot outlive the designer.
TDesigner::TDesigner(Component *owner) : Component(owner), m_selection(*this)
{
    // Any grid change redraws the handles of a running engine; while inactive there is nothing to
    // redraw.
    m_grid.setOnChange([this] {
        if (m_engine)
            m_engine->refreshHandles();
    });
}

TDesigner::~TDesigner()
{
    // Ending the engine here makes it detach from the panel while the designer's members still
    // exist.
    deactivate();
}

// The defaults listed here equal the members' initial values in the class; ClipboardFormat lists
// none.
const ClassInfo &TDesigner::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TDesigner"), &Component::staticClassInfo(), createOwned<TDesigner>,
        {publishedObject(QStringLiteral("Grid"), &TDesigner::grid),
         published(QStringLiteral("SnapToGrid"), PropertyKind::Boolean, &TDesigner::snapToGrid,
                   &TDesigner::setSnapToGrid)
             .withDefault(true),
         published(QStringLiteral("Hints"), PropertyKind::Set, &TDesigner::hints,
                   &TDesigner::setHints)
             .withEnum(hintEnum())
             .withDefault(int(dhComponent | dhSize | dhMove | dhInsert)),
         published(QStringLiteral("HandleColor"), PropertyKind::Color, &TDesigner::handleColor,
                   &TDesigner::setHandleColor)
             .withDefault(colors::clBlack),
         published(QStringLiteral("HandleBorderColor"), PropertyKind::Color,
                   &TDesigner::handleBorderColor, &TDesigner::setHandleBorderColor)
             .withDefault(colors::clBlack),
         published(QStringLiteral("MultiSelectHandleColor"), PropertyKind::Color,
                   &TDesigner::multiSelectHandleColor, &TDesigner::setMultiSelectHandleColor)
             .withDefault(colors::clGray),
         published(QStringLiteral("MultiSelectHandleBorderColor"), PropertyKind::Color,
                   &TDesigner::multiSelectHandleBorderColor,
                   &TDesigner::setMultiSelectHandleBorderColor)
             .withDefault(colors::clGray),
         published(QStringLiteral("InactiveHandleColor"), PropertyKind::Color,
                   &TDesigner::inactiveHandleColor, &TDesigner::setInactiveHandleColor)
             .withDefault(colors::clGray),
         published(QStringLiteral("InactiveHandleBorderColor"), PropertyKind::Color,
                   &TDesigner::inactiveHandleBorderColor, &TDesigner::setInactiveHandleBorderColor)
             .withDefault(colors::clBlack),
         published(QStringLiteral("LockedHandleColor"), PropertyKind::Color,
                   &TDesigner::lockedHandleColor, &TDesigner::setLockedHandleColor)
             .withDefault(colors::clRed),
         published(QStringLiteral("ClipboardFormat"), PropertyKind::String,
                   &TDesigner::clipboardFormat, &TDesigner::setClipboardFormat),
         published(QStringLiteral("ComponentContextPopup"), PropertyKind::Boolean,
                   &TDesigner::componentContextPopup, &TDesigner::setComponentContextPopup)
             .withDefault(true),
         published(QStringLiteral("ShowNonvisualComponents"), PropertyKind::Boolean,
                   &TDesigner::showNonvisualComponents, &TDesigner::setShowNonvisualComponents)
             .withDefault(false)});
    return info;
}

void TDesigner::setDesignedRoot(Control *root)
{
    // The root can change only while inactive; an active designer throws here.
    if (isActive())
        throw EDesigner::notActive();
    // The same root again returns early, so its free notification is neither removed nor added
    // twice.
    if (root == m_root)
        return;
    // The old root stops reporting its destruction here, and the new one is registered so
    // notification() hears when it goes.
    if (m_root)
        m_root->removeFreeNotification(this);
    m_root = root;
    if (m_root)
        m_root->addFreeNotification(this);
}

TDesignPanel *TDesigner::designPanel() const
{
    return m_panel;
}

void TDesigner::setDesignPanel(TDesignPanel *panel)
{
    // m_panel is a QPointer, so a panel destroyed later reads as nullptr.
    if (isActive())
        throw EDesigner::notActive();
    m_panel = panel;
}

void TDesigner::setActive(bool active)
{
    // Activating an active designer, or deactivating an inactive one, does nothing.
    if (active == isActive())
        return;
    if (!active) {
        deactivate();
        return;
    }
    // Each check throws before any engine exists, so a refused activation leaves the designer
    // inactive.
    if (!m_root)
        throw EDesigner::rootMissing();
    if (m_root->parentControl())
        throw EDesigner::rootHasParent();
    if (!m_panel)
        throw EDesigner::panelMissing();
    // A panel that already has an engine is in use by another designer.
    if (m_panel->engine())
        throw EDesigner::panelInUse(m_panel->objectName());
    // The engine is attached while still owned by a local pointer. If attach throws, that pointer
    // deletes it, m_engine stays null and isActive() stays false.
    auto engine = std::make_unique<TDsgEngine>(*this, *m_root, *m_panel);
    engine->attach();
    m_engine = std::move(engine);
    // The session starts with the root in the selection.
    m_engine->add(m_root);
}

void TDesigner::deactivate()
{
    // With no engine there is nothing to end, so a second call, such as the destructor's after an
    // explicit deactivation, is harmless.
    if (!m_engine)
        return;
    // Detach while the engine is still owned. After release m_engine is null, so isActive() is
    // false at once even though the object lives on until the event loop deletes it.
    m_engine->detach();
    // The engine may be the caller (a handler raised from inside it ended the designer), so
    // it goes once control is back in the event loop.
    m_engine.release()->deleteLater();
}

// Called by the panel as it goes. The engine ends first; a later activation then needs a new
// panel.
void TDesigner::panelDestroyed()
{
    deactivate();
    m_panel = nullptr;
}

void TDesigner::notification(Component *component, Operation operation)
{
    Component::notification(component, operation);
    // Only removals of a real component matter here.
    if (operation != Operation::Remove || !component)
        return;
    if (component == m_root) {
        // A removal of the root that is not its destruction keeps the root. A destroyed root ends
        // the engine before the pointer is cleared.
        if (m_root->isDestroying()) {
            deactivate();
            m_root = nullptr;
        }
        return;
    }
    // Other removed components go to the running engine so it can drop them.
    if (m_engine)
        m_engine->componentDestroyed(component);
}

void TDesigner::requireActive() const
{
    if (!m_engine)
        throw EDesigner::notActive();
}

// Shared by all seven handle colour setters. The value is stored either way, and the handles are
// redrawn only while active.
void TDesigner::setHandleColorValue(ColorValue &member, ColorValue value)
{
    member = value;
    if (m_engine)
        m_engine->refreshHandles();
}

// The pauses are kept in the designer's members and, while active, passed to the engine's hint as
// well.
void TDesigner::setHintPauses(int pause, int hidePause)
{
    m_hintPause = pause;
    m_hintHidePause = hidePause;
    if (m_engine)
        m_engine->hint().setPauses(pause, hidePause);
}

// Only direct components of the root that are controls are added; other components are skipped.
// The adds run inside withinUpdate on the engine's selection.
void TDesigner::selectAll()
{
    requireActive();
    TSelCtrls &selection = m_engine->selection();
    withinUpdate(selection, [&] {
        for (Component *component : m_root->components())
            if (dynamic_cast<Control *>(component))
                m_engine->add(component);
    });
}

// Every entry is checked before the selection changes, so one non-control throws and leaves the
// selection as it was. A nullptr entry throws notVisual with an empty name.
void TDesigner::selectComponents(const QList<Component *> &components)
{
    requireActive();
    QList<Control *> controls;
    controls.reserve(components.size());
    for (Component *component : components) {
        auto *control = dynamic_cast<Control *>(component);
        if (!control)
            throw EDesigner::notVisual(component ? component->name() : QString());
        controls.append(control);
    }
    // setTo is given the whole list of controls at once.
    m_engine->setTo(controls);
}

void TDesigner::deleteSelection()
{
    requireActive();
    DsgDeletion(*m_engine).deleteSelection();
}

// The three queries answer false while inactive instead of throwing.
bool TDesigner::canCopy() const
{
    return m_engine && DsgClipboard(*m_engine).canCopy();
}

bool TDesigner::canCut() const
{
    return m_engine && DsgClipboard(*m_engine).canCut();
}

bool TDesigner::canPaste() const
{
    return m_engine && DsgClipboard(*m_engine).canPaste();
}

void TDesigner::copyToClipboard()
{
    requireActive();
    DsgClipboard(*m_engine).copy();
}

void TDesigner::cutToClipboard()
{
    requireActive();
    DsgClipboard(*m_engine).cut();
}

void TDesigner::pasteFromClipboard()
{
    requireActive();
    DsgClipboard(*m_engine).paste();
}

void TDesigner::lockAll(TDesignLock lock)
{
    requireActive();
    DsgArranger(*m_engine).lockAll(lock);
}

QString TDesigner::uniqueName(const QString &className)
{
    requireActive();
    return DsgNaming(*m_engine).uniqueName(className);
}

// The current name is not used; only the new one is checked.
void TDesigner::checkElementRename(Component *element, const QString &, const QString &newName)
{
    requireActive();
    DsgNaming(*m_engine).checkElementRename(element, newName);
}

// While inactive this does nothing and throws nothing.
void TDesigner::modified()
{
    if (m_engine)
        m_engine->modified();
}

} // namespace vq
