/*
 * Implements visual controls, which have a parent control separate from their owner. Each parent
 * keeps its children in m_controls, and that order is the z-order: the end of the list is the
 * front. Colour and font can follow the parent's, controlled by the ParentColor and ParentFont
 * flags, and a change is passed down to the children that follow it. Bounds are relative to the
 * parent, and every visible change ends in invalidate(), which signals from the top control of the
 * tree.
 */
#include "kernel/Control.h"

namespace vq {

Control::Control(Component *owner) : Component(owner)
{
    // Every change to m_font, whether made by the user or copied from the parent, goes through
    // onFontChanged().
    m_font.setOnChange([this] { onFontChanged(); });
}

Control::~Control()
{
    // Child controls are deleted before Component's destructor runs, so they unlink from this
    // control while it is still a Control.
    while (!m_controls.isEmpty())
        delete m_controls.last(); // its destructor unlinks it from this control
    if (m_parent) {
        m_parent->m_controls.removeOne(this);
        m_parent->invalidate();
    }
}

const ClassInfo &Control::staticClassInfo()
{
    // Extends TComponent, so Tag comes before these properties in stream order.
    static const ClassInfo info(
        QStringLiteral("TControl"), &Component::staticClassInfo(), {},
        {published(QStringLiteral("Left"), PropertyKind::Integer, &Control::left,
                   &Control::setLeft),
         published(QStringLiteral("Top"), PropertyKind::Integer, &Control::top, &Control::setTop),
         published(QStringLiteral("Width"), PropertyKind::Integer, &Control::width,
                   &Control::setWidth),
         published(QStringLiteral("Height"), PropertyKind::Integer, &Control::height,
                   &Control::setHeight),
         published(QStringLiteral("Cursor"), PropertyKind::Cursor, &Control::cursor,
                   &Control::setCursor)
             .withDefault(0),
         published(QStringLiteral("Hint"), PropertyKind::String, &Control::hint, &Control::setHint),
         published(QStringLiteral("HelpContext"), PropertyKind::Integer, &Control::helpContext,
                   &Control::setHelpContext)
             .withDefault(0)});
    return info;
}

void Control::setParentControl(Control *parent)
{
    if (parent == m_parent)
        return;
    // The old parent is repainted because this control no longer covers part of it.
    if (m_parent) {
        m_parent->m_controls.removeOne(this);
        m_parent->invalidate();
    }
    m_parent = parent;
    if (m_parent) {
        // A newly parented control is appended, which puts it in front of its siblings.
        m_parent->m_controls.append(this);
        if (m_parentColor)
            takeParentColor();
        if (m_parentFont)
            takeParentFont();
    }
    invalidate();
}

bool Control::isAncestorOf(const Control *other) const
{
    // The search starts from other's parent, so a control is not its own ancestor, and a null
    // other gives false.
    for (const Control *c = other ? other->m_parent : nullptr; c; c = c->m_parent)
        if (c == this)
            return true;
    return false;
}

QList<Component *> Control::childComponents(const Component *root) const
{
    QList<Component *> children;
    // Nested controls first, in z-order. Example: a form that owns Panel1 (parented to the form),
    // Button1 (parented to Panel1) and a Timer gives Panel1 and the Timer at the form, and Button1
    // under Panel1.
    for (Control *child : m_controls)
        if (child->owner() == root)
            children.append(child);
    if (root == this) {
        for (Component *owned : components()) {
            auto *control = dynamic_cast<Control *>(owned);
            // Non-controls and unparented controls have no parent record to nest in, so the root
            // writes them itself.
            if (!control || !control->m_parent)
                children.append(owned);
        }
    }
    return children;
}

void Control::setParentComponent(Component *parent)
{
    // Parents that are not controls are ignored.
    if (auto *control = dynamic_cast<Control *>(parent))
        setParentControl(control);
}

void Control::setBounds(int left, int top, int width, int height)
{
    const QRect r(left, top, width, height);
    if (r == m_bounds)
        return;
    m_bounds = r;
    // Subclasses see the new bounds before the repaint is requested.
    boundsChanged();
    invalidate();
}

void Control::setEnabled(bool value)
{
    if (value == m_enabled)
        return;
    m_enabled = value;
    invalidate();
}

void Control::setVisible(bool value)
{
    if (value == m_visible)
        return;
    m_visible = value;
    invalidate();
}

void Control::setColor(ColorValue value)
{
    // An explicit colour always stops the control from following its parent, even when the value
    // is unchanged.
    m_parentColor = false;
    if (value == m_color)
        return;
    m_color = value;
    // The change reaches the whole subtree, because each child's takeParentColor calls setColor
    // again.
    for (Control *child : m_controls)
        if (child->m_parentColor)
            child->takeParentColor();
    invalidate();
}

void Control::setParentColor(bool value)
{
    m_parentColor = value;
    if (value)
        takeParentColor();
}

void Control::takeParentColor()
{
    if (!m_parent)
        return;
    // setColor clears m_parentColor, so the flag is restored afterwards.
    setColor(m_parent->m_color);
    m_parentColor = true;
}

void Control::setParentFont(bool value)
{
    m_parentFont = value;
    if (value)
        takeParentFont();
}

void Control::takeParentFont()
{
    if (!m_parent)
        return;
    // The guard tells onFontChanged that this copy came from the parent, so m_parentFont stays
    // set.
    m_applyingParentFont = true;
    m_font.assign(m_parent->m_font);
    m_applyingParentFont = false;
}

void Control::onFontChanged()
{
    if (!m_applyingParentFont)
        m_parentFont = false;
    // Children that follow this font copy it, which propagates the change recursively through
    // their own onFontChanged.
    for (Control *child : m_controls)
        if (child->m_parentFont)
            child->takeParentFont();
    fontChanged();
    invalidate();
}

void Control::bringToFront()
{
    // last() is safe here, because a control with a parent is always in that parent's list.
    if (!m_parent || m_parent->m_controls.last() == this)
        return;
    m_parent->m_controls.removeOne(this);
    m_parent->m_controls.append(this);
    invalidate();
}

void Control::sendToBack()
{
    if (!m_parent || m_parent->m_controls.first() == this)
        return;
    m_parent->m_controls.removeOne(this);
    m_parent->m_controls.prepend(this);
    invalidate();
}

void Control::paint(QPainter &) const {}

void Control::invalidate()
{
    // A control being destroyed emits nothing.
    if (isDestroying())
        return;
    // Only the top control emits, so a single connection on it covers the whole tree.
    emit topControl()->invalidated();
}

Control *Control::topControl()
{
    Control *c = this;
    while (c->m_parent)
        c = c->m_parent;
    return c;
}

QPoint Control::mapToAncestor(QPoint point, const Control *ancestor) const
{
    // Adds the offset of this control and of each ancestor below `ancestor`; the top control's own
    // offset is never added. Example: Button1 at (10,5) in a panel at (20,30) on a form gives
    // (30,35) for point (0,0).
    for (const Control *c = this; c && c != ancestor && c->m_parent; c = c->m_parent)
        point += c->m_bounds.topLeft();
    return point;
}

QPoint Control::mapFromAncestor(QPoint point, const Control *ancestor) const
{
    // Subtracts the same accumulated offset, so the two methods are inverse for the same ancestor.
    return point - mapToAncestor(QPoint(0, 0), ancestor);
}

} // namespace vq
