#pragma once

#include "kernel/Colors.h"
#include "kernel/Component.h"
#include "kernel/Font.h"

#include <QPoint>
#include <QRect>

class QPainter;

namespace vq {

// A visual element: a node of the control tree with pixel bounds in its parent's client
// area. Controls are model objects painted by whoever shows them. A control frees its child
// controls with itself; child order is the stacking order (first at the back).
class Control : public Component
{
    Q_OBJECT

public:
    explicit Control(Component *owner = nullptr);
    ~Control() override;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    Control *parentControl() const { return m_parent; }
    // Appends this control at the front of the new parent's children. Subclasses may place
    // themselves elsewhere (a band dropped on a band goes to the report).
    virtual void setParentControl(Control *parent);
    const QList<Control *> &controls() const { return m_controls; }
    int controlCount() const { return int(m_controls.size()); }
    Control *control(int index) const { return m_controls.at(index); }
    bool isAncestorOf(const Control *other) const;

    // Streams nest the child controls the root owns, in stacking order; the root then adds
    // the components it owns that have no parent control.
    QList<Component *> childComponents(const Component *root) const override;
    // A control read inside another control's record becomes its child control.
    void setParentComponent(Component *parent) override;

    int left() const { return m_bounds.x(); }
    int top() const { return m_bounds.y(); }
    int width() const { return m_bounds.width(); }
    int height() const { return m_bounds.height(); }
    void setLeft(int value) { setBounds(value, top(), width(), height()); }
    void setTop(int value) { setBounds(left(), value, width(), height()); }
    void setWidth(int value) { setBounds(left(), top(), value, height()); }
    void setHeight(int value) { setBounds(left(), top(), width(), value); }
    QRect boundsRect() const { return m_bounds; }
    QRect clientRect() const { return QRect(0, 0, width(), height()); }
    // Pixels in the parent's client area. Width and height may be any integer, negative
    // included (sizing does not clamp).
    virtual void setBounds(int left, int top, int width, int height);
    void setBounds(const QRect &r) { setBounds(r.x(), r.y(), r.width(), r.height()); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool value);
    bool isVisible() const { return m_visible; }
    void setVisible(bool value);

    ColorValue color() const { return m_color; }
    // Setting a colour stops taking it from the parent.
    void setColor(ColorValue value);
    bool parentColor() const { return m_parentColor; }
    void setParentColor(bool value);

    Font *font() { return &m_font; }
    const Font *constFont() const { return &m_font; }
    bool parentFont() const { return m_parentFont; }
    void setParentFont(bool value);

    int cursor() const { return m_cursor; }
    void setCursor(int value) { m_cursor = value; }
    const QString &hint() const { return m_hint; }
    void setHint(const QString &value) { m_hint = value; }
    int helpContext() const { return m_helpContext; }
    void setHelpContext(int value) { m_helpContext = value; }

    // Whether the control takes child controls (bands and the report do, printables do not).
    bool acceptsControls() const { return m_acceptsControls; }

    void bringToFront();
    void sendToBack();

    // Paints the control's own content in its client coordinates (0, 0 at its top left),
    // children excluded. The design surface and the printed page use the same code.
    virtual void paint(QPainter &painter) const;

    // Asks whoever shows the tree to repaint; raised on the topmost control.
    void invalidate();
    Control *topControl();
    // Maps between this control's client coordinates and an ancestor's (nullptr: the top).
    QPoint mapToAncestor(QPoint point, const Control *ancestor = nullptr) const;
    QPoint mapFromAncestor(QPoint point, const Control *ancestor = nullptr) const;

signals:
    void invalidated();

protected:
    void setAcceptsControls(bool value) { m_acceptsControls = value; }
    // Hooks for subclasses; the defaults do nothing.
    virtual void boundsChanged() {}
    virtual void fontChanged() {}

private:
    void takeParentColor();
    void takeParentFont();
    void onFontChanged();

    Control *m_parent = nullptr;
    QList<Control *> m_controls;
    QRect m_bounds;
    bool m_enabled = true;
    bool m_visible = true;
    ColorValue m_color = colors::clBtnFace;
    bool m_parentColor = false;
    Font m_font;
    bool m_parentFont = true;
    bool m_applyingParentFont = false;
    int m_cursor = 0;
    QString m_hint;
    int m_helpContext = 0;
    bool m_acceptsControls = false;
};

} // namespace vq
