/*
 * Tests the combo box that lists an owner's components and reports the ones the user picks. Its
 * text follows the selection. A plain click replaces the selection and closes the list, while a
 * Ctrl click adds to it and keeps the list open. Removing an object takes it from both the object
 * list and the selection.
 */
#include "widgets/ObjectComboBox.h"

#include "kernel/Component.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace vq;

namespace {

class ObjectComboBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The components are created in this order, so components() gives Band1, Label1 and Label2
        // at indexes 0 to 2, which the tests index directly.
        for (const char *name : {"Band1", "Label1", "Label2"}) {
            auto *c = createOwned<Component>(&m_owner);
            c->setName(QString::fromLatin1(name));
        }
        // The box is sized and shown before the popup opens, so the list items have real
        // rectangles to click on.
        m_box.resize(170, 24);
        m_box.show();
        m_box.setObjects(m_owner.components());
    }

    // Clicks the list's row, with Ctrl held when `adding`.
    void click(int row, bool adding)
    {
        m_box.showPopup();
        QListWidget *list = m_box.list();
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton,
                          adding ? Qt::ControlModifier : Qt::NoModifier, r.center());
    }

    Component m_owner;
    ObjectComboBox m_box;
};

TEST_F(ObjectComboBoxTest, ShowsTheSelectionAndReportsWhatTheUserPicks)
{
    const QList<Component *> all = m_owner.components();
    m_box.setSelected({all[1]});
    EXPECT_EQ(m_box.text(), QStringLiteral("Label1"));
    m_box.setSelected({all[0], all[2]});
    // With more than one object selected, the text gives a count instead of a name.
    EXPECT_EQ(m_box.text(), QStringLiteral("2 elementos selecionados"));
    EXPECT_EQ(m_box.list()->item(2)->checkState(), Qt::Checked);

    QSignalSpy picked(&m_box, &ObjectComboBox::picked);
    click(1, false);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<QList<Component *>>(), QList<Component *>{all[1]});
    EXPECT_FALSE(m_box.isPopupVisible());
    click(2, true);
    EXPECT_EQ(picked.at(1).at(0).value<QList<Component *>>(), (QList<Component *>{all[1], all[2]}));
    // A Ctrl click adds to the selection, so the second signal carries both Label1 and Label2.
    EXPECT_TRUE(m_box.isPopupVisible()); // adding keeps the list open
}

TEST_F(ObjectComboBoxTest, RemovingAnObjectTakesItFromBothLists)
{
    const QList<Component *> all = m_owner.components();
    m_box.setSelected({all[1]});
    m_box.removeObject(all[1]);
    EXPECT_EQ(m_box.objects(), (QList<Component *>{all[0], all[2]}));
    EXPECT_TRUE(m_box.selected().isEmpty());
    EXPECT_EQ(m_box.list()->count(), 2);
    // Once the selection is empty, the text is blank.
    EXPECT_EQ(m_box.text(), QString());
    EXPECT_EQ(m_box.focusProxy()->accessibleName(), QStringLiteral("Elementos"));
}

} // namespace
