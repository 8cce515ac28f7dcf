#pragma once

#include "shell/CommandState.h"
#include "shell/RuleContext.h"

namespace vq::rules {

// The frame's update rules. Each is a function of the active document's state only, so the
// frame can evaluate them whenever the application becomes idle.

CommandState always(const RuleContext &context);
// A document window is active.
CommandState documentActive(const RuleContext &context);
// At least one document window exists.
CommandState anyDocument(const RuleContext &context);
// Save: the active document is modified and has a file name.
CommandState save(const RuleContext &context);
// The toolbar's save button: the active document is modified or was never saved.
CommandState saveOrSaveAs(const RuleContext &context);
CommandState cut(const RuleContext &context);
CommandState copy(const RuleContext &context);
CommandState paste(const RuleContext &context);
// Enabled: exactly one element other than the report is selected; checked when that element is
// an enabled control.
CommandState elementEnabled(const RuleContext &context);
// The property window command: always enabled, checked while the window is visible.
CommandState propertiesWindow(const RuleContext &context);

} // namespace vq::rules
