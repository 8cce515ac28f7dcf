/*
 * Drives the frame's designer commands end to end. A shown TfrmMain with one new document is given
 * three labels, and a selection is made through the document's designer. Each command is then run
 * the way a menu runs it: rule update, then trigger. Results are read back from the labels, the
 * report's components, the designer's selection and the document's modified flag. Scripted message
 * and dialog helpers are handed to the frame in place of real prompts.
 */
#include "shell/DesignerCommands.h"

#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "designer/DesignTypes.h"
#include "designer/TDesigner.h"
#include "document/TfrmDoc.h"
#include "engine/ReportClasses.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQLabel.h"
#include "shell/DocumentCommands.h"
#include "shell/TfrmMain.h"

#include <QAction>

#include <gtest/gtest.h>

using namespace vq;

namespace {

// A frame with one new document holding three texts at different places and sizes.
class DesignerCommandsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        registerReportClasses();
        m_frame.resize(900, 700);
        m_frame.show();
        m_frame.documentCommands()->newDocument();
        m_doc = m_frame.documentCommands()->activeDocument();
        ASSERT_NE(m_doc, nullptr);
        m_labels = {addLabel(QRect(16, 24, 40, 20)), addLabel(QRect(80, 64, 60, 30)),
                    addLabel(QRect(200, 40, 20, 50))};
    }

    TVQLabel *addLabel(QRect bounds)
    {
        TNotifyReport *report = m_doc->report();
        // The label is owned by the report and named from its class name, so the first one becomes
        // VQLabel1, as the cut-and-delete test expects. Auto size is turned off so the given
        // bounds hold.
        auto *label = new TVQLabel(report);
        label->setName(report->uniqueComponentName(TVQLabel::staticClassInfo().className()));
        label->setParentControl(report);
        label->setAutoSize(false);
        label->setBounds(bounds);
        return label;
    }

    void select(const QList<Component *> &components)
    {
        m_doc->designer()->selectComponents(components);
    }

    // Runs a command as the menu does: its update rule first, then its handler.
    void run(const char *command)
    {
        // Refreshing the commands first makes each action's enabled and checked state match the
        // current selection before the trigger.
        m_frame.updateCommands();
        m_frame.action(QString::fromLatin1(command))->trigger();
    }

    ScriptedMessages m_messages;
    ScriptedDialogs m_dialogs;
    // Declared after the scripted helpers it is given, so it is built after them and destroyed
    // before them.
    TfrmMain m_frame{m_messages, m_dialogs};
    TfrmDoc *m_doc = nullptr;
    QList<TVQLabel *> m_labels;
};

TEST_F(DesignerCommandsTest, CopyAndPasteGoThroughTheClipboardIntoTheReport)
{
    select({m_labels[1]});
    m_frame.updateCommands();
    ASSERT_TRUE(m_frame.action("actCopy")->isEnabled());
    run("actCopy");
    m_frame.updateCommands();
    EXPECT_TRUE(m_frame.action("actPaste")->isEnabled());
    run("actPaste");
    const auto *copy = dynamic_cast<Control *>(m_doc->designer()->selection().current());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, m_labels[1]);
    // The pasted copy becomes the current selection and is offset by 8 in each direction from the
    // original.
    EXPECT_EQ(copy->boundsRect(), m_labels[1]->boundsRect().translated(8, 8));
    EXPECT_TRUE(m_doc->isModified());

    const QString copyName = copy->name();
    // The copy is still selected, so Cut removes it from the report. Delete then removes the first
    // label, VQLabel1.
    run("actCut");
    EXPECT_EQ(m_doc->report()->findComponent(copyName), nullptr);
    select({m_labels[0]});
    run("actDelete");
    EXPECT_EQ(m_doc->report()->findComponent(QStringLiteral("VQLabel1")), nullptr);
}

TEST_F(DesignerCommandsTest, EachAlignmentCommandAlignsByItsOwnKinds)
{
    struct Case
    {
        const char *command;
        // The value every selected label must share afterwards.
        int (*edge)(const Control &);
    };
    const Case cases[] = {
        {"actALLeft", [](const Control &c) { return c.left(); }},
        {"actALRight", [](const Control &c) { return c.left() + c.width(); }},
        {"actALTop", [](const Control &c) { return c.top(); }},
        {"actALBottom", [](const Control &c) { return c.top() + c.height(); }},
        {"actALHCenter", [](const Control &c) { return c.left() + c.width() / 2; }},
        {"actALVCenter", [](const Control &c) { return c.top() + c.height() / 2; }},
    };
    for (const Case &c : cases) {
        // Every case starts from the same three rectangles, since the previous command moved the
        // labels.
        const QList<QRect> start = {QRect(16, 24, 40, 20), QRect(80, 64, 60, 30),
                                    QRect(200, 40, 20, 50)};
        for (int i = 0; i < 3; ++i)
            m_labels[i]->setBounds(start[i]);
        select({m_labels[0], m_labels[1], m_labels[2]});
        run(c.command);
        // Only the other two labels are compared with the first. Centres use integer halves: a
        // label at left 16 with width 40 has its centre at 36.
        EXPECT_EQ(c.edge(*m_labels[1]), c.edge(*m_labels[0])) << c.command;
        EXPECT_EQ(c.edge(*m_labels[2]), c.edge(*m_labels[0])) << c.command;
    }
}

TEST_F(DesignerCommandsTest, UnlockingAProtectedOpenedReportNeedsTheAdministrator)
{
    EXPECT_TRUE(m_frame.runState().lastWasNew); // New made this report
    select({m_labels[0]});
    run("actLock");
    EXPECT_FALSE(m_doc->isModified()); // locks are not stored
    // Lock sets the move, size and delete locks together.
    const auto locked = TDesignLock(dlMove | dlSize | dlDelete);
    ASSERT_EQ(designLock(m_labels[0]), locked);

    struct Case
    {
        const char *name;
        const char *protection;
        bool lastWasNew;
        bool unlocks;
    };
    // In these cases unlocking is refused only when protection is on and the report was not made
    // by New in this run.
    const Case cases[] = {
        {"protected, opened", "T", false, false},
        {"protected, after New", "T", true, true},
        {"not protected", "", false, true},
    };
    for (const Case &c : cases) {
        m_frame.runState().protectionActive = QString::fromLatin1(c.protection);
        m_frame.runState().lastWasNew = c.lastWasNew;
        for (const char *command : {"actUnlock", "actUnlockAll"}) {
            // The label is relocked before each command, so Unlock and Unlock all each start from
            // the same locked state.
            m_doc->designer()->lockAll(locked);
            select({m_labels[0]});
            run(command);
            EXPECT_EQ(designLock(m_labels[0]), c.unlocks ? TDesignLock(0) : locked)
                << c.name << ", " << command;
        }
    }
}

TEST_F(DesignerCommandsTest, EnabledTogglesTheSelectedElementAndEnableAllRestoresEvery)
{
    select({m_labels[2]});
    run("actEnabled");
    EXPECT_FALSE(m_labels[2]->isEnabled());
    EXPECT_TRUE(m_doc->isModified());
    m_frame.updateCommands();
    // After the toggle, the command's check mark follows the now-disabled label.
    EXPECT_FALSE(m_frame.action("actEnabled")->isChecked());
    const QRect where = m_labels[2]->boundsRect();

    // This label is disabled directly, not through the command, so Enable all must reach elements
    // the command never touched. The third label's bounds must survive too.
    m_labels[0]->setEnabled(false);
    run("actEnableAll");
    for (const TVQLabel *label : m_labels)
        EXPECT_TRUE(label->isEnabled()) << label->name().toStdString();
    EXPECT_EQ(m_labels[2]->boundsRect(), where);
}

} // namespace
