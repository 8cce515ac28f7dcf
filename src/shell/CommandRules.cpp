/*
 * Update rules that map the frame's RuleContext to a CommandState of enabled and checked flags.
 * Each rule reads only the context and the active DocumentView, so it can be called at any time.
 * Only elementEnabled and propertiesWindow ever report a check mark; the others always return
 * false for it.
 */
#include "shell/CommandRules.h"

#include "document/DocumentView.h"

namespace vq::rules {

CommandState always(const RuleContext &)
{
    return {true, false};
}

CommandState documentActive(const RuleContext &context)
{
    return {context.activeDocument != nullptr, false};
}

CommandState anyDocument(const RuleContext &context)
{
    return {context.documentCount > 0, false};
}

// For example, a modified document that was never saved has an empty file name, so save is
// disabled while saveOrSaveAs stays enabled.
CommandState save(const RuleContext &context)
{
    const DocumentView *doc = context.activeDocument;
    return {doc && doc->isModified() && !doc->fileName().isEmpty(), false};
}

CommandState saveOrSaveAs(const RuleContext &context)
{
    const DocumentView *doc = context.activeDocument;
    return {doc && (doc->isModified() || doc->fileName().isEmpty()), false};
}

CommandState cut(const RuleContext &context)
{
    return {context.activeDocument && context.activeDocument->canCut(), false};
}

CommandState copy(const RuleContext &context)
{
    return {context.activeDocument && context.activeDocument->canCopy(), false};
}

CommandState paste(const RuleContext &context)
{
    return {context.activeDocument && context.activeDocument->canPaste(), false};
}

// The check mark requires the enabled condition, so doc is known to be non-null before
// currentControlEnabled() is called; a control whose state is unknown counts as unchecked.
CommandState elementEnabled(const RuleContext &context)
{
    const DocumentView *doc = context.activeDocument;
    const bool enabled = doc && doc->selectionCount() == 1 && !doc->isReportSelected();
    return {enabled, enabled && doc->currentControlEnabled().value_or(false)};
}

CommandState propertiesWindow(const RuleContext &context)
{
    return {true, context.propertiesVisible};
}

} // namespace vq::rules
