/*
 * Checks the enable and check rules of the shell's commands, looked up by name through CommandSpec
 * and evaluated against a RuleContext. As these tests build it, a context holds the active
 * document, the number of document windows and whether the properties window is shown. The active
 * document is a FakeDocument whose state is set field by field. Each test builds one context, or
 * one per table row, and compares the resulting CommandState, whose first part is enabled and
 * second checked.
 */
#include "shell/CommandRules.h"

#include "FakeDocument.h"
#include "shell/CommandSpec.h"

#include <gtest/gtest.h>

using vq::CommandSpec;
using vq::CommandState;
using vq::RuleContext;

namespace {

// Looks a command up by name and runs its rule. An unknown name is reported as a non-fatal failure
// and yields a default CommandState, so the test goes on instead of dereferencing null.
CommandState evaluate(const QString &name, const RuleContext &context)
{
    const CommandSpec *spec = CommandSpec::find(name);
    EXPECT_NE(spec, nullptr) << qPrintable(name);
    return spec ? spec->rule(context) : CommandState();
}

} // namespace

TEST(CommandRules, WithoutDocumentsOnlyTheProgramWideCommandsAreEnabled)
{
    const QStringList enabled = {QStringLiteral("actNew"),
                                 QStringLiteral("actOpen"),
                                 QStringLiteral("Sair1"),
                                 QStringLiteral("actPropsView"),
                                 QStringLiteral("ProtegerRelatorio1"),
                                 QStringLiteral("AjudadoVortiq1"),
                                 QStringLiteral("SobreVortiq1")};
    // A default-constructed context stands for no document at all, so every command outside the
    // list must come out disabled.
    const RuleContext none;
    for (const CommandSpec &spec : CommandSpec::all())
        EXPECT_EQ(spec.rule(none).enabled, enabled.contains(spec.name)) << qPrintable(spec.name);
}

TEST(CommandRules, SaveCommandsFollowModifiedAndFileName)
{
    struct Row
    {
        const char *what;
        bool modified;
        const char *file;
        bool save, saveSaveAll, saveAs;
    };
    // Save needs both a change and a file name. Save-and-save-all is enabled when there is a
    // change or no file name yet, so only an opened, unchanged report disables it. Save As is
    // enabled in every row.
    const Row rows[] = {
        {"new, never saved", false, "", false, true, true},
        {"new, changed", true, "", false, true, true},
        {"opened, unchanged", false, "/r/a.rpt", false, false, true},
        {"opened, changed", true, "/r/a.rpt", true, true, true},
    };
    for (const Row &r : rows) {
        FakeDocument doc;
        doc.modified = r.modified;
        doc.file = QString::fromUtf8(r.file);
        const RuleContext context{&doc, 1, false};
        EXPECT_EQ(evaluate(QStringLiteral("actSave"), context).enabled, r.save) << r.what;
        EXPECT_EQ(evaluate(QStringLiteral("actSaveSaveAll"), context).enabled, r.saveSaveAll)
            << r.what;
        EXPECT_EQ(evaluate(QStringLiteral("actSaveAs"), context).enabled, r.saveAs) << r.what;
    }
}

TEST(CommandRules, EnabledNeedsOneElementOtherThanTheReport)
{
    struct Row
    {
        const char *what;
        int selected;
        bool reportSelected;
        std::optional<bool> controlEnabled;
        CommandState expected;
    };
    // Only a single selected element that is not the report enables the command. It is then
    // checked only when that element is a control reporting itself enabled, so an element that is
    // no control (nullopt) gives enabled but unchecked.
    const Row rows[] = {
        {"the report itself", 1, true, std::nullopt, {false, false}},
        {"two elements", 2, false, true, {false, false}},
        {"nothing", 0, false, std::nullopt, {false, false}},
        {"an enabled control", 1, false, true, {true, true}},
        {"a disabled control", 1, false, false, {true, false}},
        {"an element that is no control", 1, false, std::nullopt, {true, false}},
    };
    for (const Row &r : rows) {
        FakeDocument doc;
        doc.selected = r.selected;
        doc.reportSelected = r.reportSelected;
        doc.controlEnabled = r.controlEnabled;
        EXPECT_EQ(evaluate(QStringLiteral("actEnabled"), {&doc, 1, false}), r.expected) << r.what;
    }
}

TEST(CommandRules, ClipboardCommandsAskTheDesigner)
{
    FakeDocument doc;
    doc.paste = true;
    const RuleContext context{&doc, 1, false};
    EXPECT_FALSE(evaluate(QStringLiteral("actCut"), context).enabled);
    EXPECT_FALSE(evaluate(QStringLiteral("actCopy"), context).enabled);
    EXPECT_TRUE(evaluate(QStringLiteral("actPaste"), context).enabled);
    // Cut and copy follow the document's own answers, independently of paste.
    doc.cut = doc.copy = true;
    EXPECT_TRUE(evaluate(QStringLiteral("actCut"), context).enabled);
    EXPECT_TRUE(evaluate(QStringLiteral("actCopy"), context).enabled);
}

TEST(CommandRules, WindowCommandsNeedADocumentWindowNotAnActiveOne)
{
    // A document window may exist while none is active (a dialog has the focus).
    const RuleContext context{nullptr, 2, false};
    for (const char *name : {"WindowCascade1", "WindowTileHorizontal1", "WindowTileVertical1",
                             "WindowArrange1", "WindowMinimizeAll1", "actCloseAll"})
        EXPECT_TRUE(evaluate(QString::fromLatin1(name), context).enabled) << name;
    EXPECT_FALSE(evaluate(QStringLiteral("actClose"), context).enabled);
}

TEST(CommandRules, PropertiesWindowIsCheckedWhileVisible)
{
    EXPECT_EQ(evaluate(QStringLiteral("actPropsView"), {nullptr, 0, true}),
              CommandState({true, true}));
    EXPECT_EQ(evaluate(QStringLiteral("actPropsView"), {nullptr, 0, false}),
              CommandState({true, false}));
}
