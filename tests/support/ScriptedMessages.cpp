/*
 * Records each message box as a Shown entry in m_shown. Questions take the next queued answer or,
 * once the queue is empty, the default one, so a test can script replies and read back afterwards
 * what was shown.
 */
#include "ScriptedMessages.h"

namespace vq {

QStringList ScriptedMessages::texts(Kind kind) const
{
    QStringList result;
    for (const Shown &s : m_shown)
        if (s.kind == kind)
            result << s.text;
    return result;
}

Messages::Answer ScriptedMessages::ask(const QString &text, bool withCancel)
{
    m_shown.append({Kind::Ask, text});
    Answer answer = m_answers.isEmpty() ? m_defaultAnswer : m_answers.dequeue();
    // A Yes/No box has no Cancel button to press.
    if (answer == Answer::Cancel && !withCancel)
        answer = Answer::No;
    return answer;
}

void ScriptedMessages::inform(const QString &text)
{
    m_shown.append({Kind::Inform, text});
}

void ScriptedMessages::warn(const QString &text)
{
    m_shown.append({Kind::Warn, text});
}

void ScriptedMessages::error(const QString &text)
{
    m_shown.append({Kind::Error, text});
}

} // namespace vq
