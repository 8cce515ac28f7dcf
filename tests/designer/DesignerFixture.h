/*
 * Shared fixture for the designer tests. It registers two control classes, shows a panel with a
 * 600 by 400 root named "Report", and activates a TDesigner attached to both. Helpers add boxes
 * and labels owned by the root and named through the designer, and drive the panel's surface with
 * synthetic mouse and key events. The onChange, onChangeSelection and onError callbacks feed
 * counters, so tests call resetCounts just before the action they check. Teardown destroys the
 * designer before the root and the panel it points at.
 */
#pragma once

#include "designer/TDesignPanel.h"
#include "designer/TDesignPanelForm.h"
#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/ClassRegistry.h"
#include "kernel/Control.h"
#include "kernel/VortiqError.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace vqtest {

using namespace vq;

// A control that takes children, like a band or the report.
class TestBox : public Control
{
public:
    // Accepting controls lets a box hold children, so it can serve as a band or as the root.
    explicit TestBox(Component *owner = nullptr) : Control(owner) { setAcceptsControls(true); }
    static const ClassInfo &staticClassInfo()
    {
        // The class info names the class and gives createOwned<TestBox> as its factory.
        static const ClassInfo info(QStringLiteral("TTestBox"), &Control::staticClassInfo(),
                                    createOwned<TestBox>);
        return info;
    }
    const ClassInfo &classInfo() const override { return staticClassInfo(); }
    void paint(QPainter &painter) const override { painter.fillRect(clientRect(), Qt::white); }
};

// A leaf element with a default size of its own.
class TestLabel : public Control
{
public:
    // The default 65 by 17 size applies only when no bounds are set afterwards; addLabel always
    // sets them.
    explicit TestLabel(Component *owner = nullptr) : Control(owner) { setBounds(0, 0, 65, 17); }
    static const ClassInfo &staticClassInfo()
    {
        static const ClassInfo info(QStringLiteral("TVQLabel"), &Control::staticClassInfo(),
                                    createOwned<TestLabel>);
        return info;
    }
    const ClassInfo &classInfo() const override { return staticClassInfo(); }
    void paint(QPainter &painter) const override
    {
        painter.fillRect(clientRect(), QColor(200, 220, 255));
    }
};

// A component that is not a control.
class TestThing : public Component
{
public:
    using Component::Component;
};

// A designer active on a shown, focused panel with a 600 by 400 root named "Report".
class DesignerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both classes are registered before any designer exists, so the registry knows them when
        // elements are created by class.
        ClassRegistry::instance().registerClass(TestBox::staticClassInfo());
        ClassRegistry::instance().registerClass(TestLabel::staticClassInfo());
        panel = std::make_unique<TDesignPanel>();
        panel->setObjectName(QStringLiteral("DesignPanel1"));
        panel->resize(700, 500);
        root = std::make_unique<TestBox>();
        root->setName(QStringLiteral("Report"));
        root->setBounds(0, 0, 600, 400);
        designer = std::make_unique<TDesigner>();
        designer->setDesignPanel(panel.get());
        designer->setDesignedRoot(root.get());
        designer->setHintPauses(0, 100000);
        designer->onChange = [this](TDesigner *) { ++changes; };
        designer->onChangeSelection = [this](TDesigner *) { ++selectionChanges; };
        designer->onError = [this](TDesigner *, const VortiqError &e) {
            errors.append(e.message());
        };
        panel->show();
        // The panel must be the active window before focus and key events can reach its surface.
        EXPECT_TRUE(QTest::qWaitForWindowActive(panel.get()));
        panel->surface()->setFocus();
        // The designer is made active last, once the panel is shown and focused.
        designer->setActive(true);
        resetCounts();
    }

    void TearDown() override
    {
        // The designer goes first, so it never refers to a root or panel already destroyed.
        designer.reset();
        root.reset();
        panel.reset();
    }

    void resetCounts()
    {
        changes = 0;
        selectionChanges = 0;
        errors.clear();
    }

    TDsgEngine &engine() { return *designer->engine(); }
    TDesignPanelForm *surface() { return panel->surface(); }

    TestBox *addBox(QRect bounds, Control *parent = nullptr)
    {
        // The root owns every element, which frees them when it is reset, even when the parent is
        // a band.
        auto *box = new TestBox(root.get());
        // Asking the designer for the name keeps it unique among the components already present.
        box->setName(designer->uniqueName(QStringLiteral("TTestBox")));
        box->setParentControl(parent ? parent : root.get());
        box->setBounds(bounds);
        return box;
    }

    TestLabel *addLabel(QRect bounds, Control *parent = nullptr)
    {
        auto *label = new TestLabel(root.get());
        label->setName(designer->uniqueName(QStringLiteral("TVQLabel")));
        label->setParentControl(parent ? parent : root.get());
        label->setBounds(bounds);
        return label;
    }

    // A point given in a control's client coordinates, on the surface.
    QPoint at(const Control *control, QPoint local)
    {
        // Adds the control's client origin on the surface to the local point.
        return engine().clientOrigin(control) + local;
    }

    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = {})
    {
        // The global position is mapped from the surface, so it matches the local one.
        QMouseEvent event(type, QPointF(pos), QPointF(surface()->mapToGlobal(pos)), button, buttons,
                          modifiers);
        QApplication::sendEvent(surface(), &event);
    }
    void press(QPoint pos, Qt::KeyboardModifiers modifiers = {},
               Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, pos, button, button, modifiers);
    }
    void moveTo(QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        // A move changes no button, but it still reports the ones held down.
        mouse(QEvent::MouseMove, pos, Qt::NoButton, buttons);
    }
    void release(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        // After a release, no buttons are reported as held.
        mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    void click(QPoint pos, Qt::KeyboardModifiers modifiers = {})
    {
        press(pos, modifiers);
        release(pos);
    }
    // Press, move in one step and release.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        press(from, modifiers);
        moveTo(to);
        release(to);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(surface(), Qt::Key(key), modifiers);
    }

    QList<Component *> selected()
    {
        QList<Component *> list;
        // getList fills the list in selection order, which the tests compare against.
        designer->selection().getList(list);
        return list;
    }

    std::unique_ptr<TDesignPanel> panel;
    std::unique_ptr<TestBox> root;
    std::unique_ptr<TDesigner> designer;
    int changes = 0;
    int selectionChanges = 0;
    QStringList errors;
};

} // namespace vqtest
