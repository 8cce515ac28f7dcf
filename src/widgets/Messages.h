#pragma once

#include <QString>

namespace vq {

// The program's message boxes. Every module that talks to the user goes through one instance,
// so tests can script the answers. All calls are modal: they return once the user answered.
class Messages
{
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Messages() = default;

    // A confirmation with Yes and No buttons, or Yes, No and Cancel when withCancel is set.
    virtual Answer ask(const QString &text, bool withCancel = false) = 0;
    // An information box with an OK button.
    virtual void inform(const QString &text) = 0;
    // A warning box with an OK button.
    virtual void warn(const QString &text) = 0;
    // The standard error box: shows the message of a failed command.
    virtual void error(const QString &text) = 0;
};

} // namespace vq
