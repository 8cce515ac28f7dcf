#pragma once

#include "shell/CommandState.h"
#include "shell/RuleContext.h"

#include <QKeySequence>
#include <QList>
#include <QString>

namespace vq {

// One command of the frame: its action name, caption, shortcut and update rule.
struct CommandSpec
{
    using UpdateRule = CommandState (*)(const RuleContext &);

    QString name;
    QString caption;
    QKeySequence shortcut;
    UpdateRule rule;
    // Read by the shared handler of the ten alignment commands; -1 elsewhere.
    int tag = -1;
    // The text of its menu entry when it differs from the caption.
    QString menuCaption = {};
    // Whether the command's check mark is used.
    bool checkable = false;

    QString menuText() const { return menuCaption.isEmpty() ? caption : menuCaption; }

    // Every command of the frame, the menu items without an action of their own included.
    static const QList<CommandSpec> &all();
    // The command of that name, or nullptr.
    static const CommandSpec *find(const QString &name);
};

} // namespace vq
