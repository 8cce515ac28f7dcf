/*
 * Checks that every widget a user can reach in the main frame has a non-blank accessible name.
 * This covers toolbar widgets other than separators, component palette buttons, and the properties
 * window's object list and grid. The zoom box and the first palette button must carry the exact
 * names "Zoom" and "Ponteiro".
 */
#include "ShellFixture.h"

#include "shell/ComponentPalette.h"
#include "shell/TfrmProps.h"
#include "widgets/ObjectComboBox.h"
#include "widgets/TPropertyInspector.h"

#include <QAccessible>
#include <QComboBox>
#include <QToolBar>
#include <QToolButton>

using namespace vq;

namespace {

// Widgets without an accessibility interface give an empty name, which fails the check.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

using AccessibleNamesTest = ShellFixture;

TEST_F(AccessibleNamesTest, EveryButtonAndBoxAUserCanReachIsNamed)
{
    QList<QWidget *> reachable;
    for (QToolBar *bar : m_frame.findChildren<QToolBar *>())
        for (QAction *action : bar->actions())
            if (QWidget *w = bar->widgetForAction(action); w && !action->isSeparator())
                reachable << w;
    for (QToolButton *button : m_frame.componentPalette()->findChildren<QToolButton *>())
        reachable << button;
    TfrmProps *props = m_frame.windows().frmProps;
    // The object list's focus proxy is the widget that actually takes focus.
    reachable << props->objectList()->focusProxy() << props->grid();
    // More than 30 widgets, so an empty collection can't pass by accident.
    ASSERT_GT(reachable.size(), 30);
    for (QWidget *w : reachable)
        EXPECT_FALSE(accessibleName(w).trimmed().isEmpty()) << w->objectName().toStdString();
    EXPECT_EQ(accessibleName(m_frame.zoomBox()), QStringLiteral("Zoom"));
    EXPECT_EQ(accessibleName(m_frame.componentPalette()->button(0)), QStringLiteral("Ponteiro"));
}

} // namespace
