#pragma once

#include "widgets/Messages.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace vq {

// Messages for tests: records every box instead of showing it and answers questions from a
// queue filled beforehand. An unscripted question gets the default answer (No unless set).
class ScriptedMessages : public Messages
{
public:
    enum class Kind { Ask, Inform, Warn, Error };
    struct Shown
    {
        Kind kind;
        QString text;
        bool operator==(const Shown &) const = default;
    };

    void queueAnswer(Answer answer) { m_answers.enqueue(answer); }
    void setDefaultAnswer(Answer answer) { m_defaultAnswer = answer; }
    int pendingAnswers() const { return int(m_answers.size()); }

    const QList<Shown> &shown() const { return m_shown; }
    // Texts of the boxes of one kind, in the order shown.
    QStringList texts(Kind kind) const;
    void clear() { m_shown.clear(); }

    Answer ask(const QString &text, bool withCancel = false) override;
    void inform(const QString &text) override;
    void warn(const QString &text) override;
    void error(const QString &text) override;

private:
    QList<Shown> m_shown;
    QQueue<Answer> m_answers;
    Answer m_defaultAnswer = Answer::No;
};

} // namespace vq
