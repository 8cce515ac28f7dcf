/*
 * Tests that runGuarded returns false and sends the exception text to the error box for both
 * VortiqError and std::runtime_error, and returns true and shows nothing when the command
 * finishes. It also checks that ScriptedMessages hands back queued answers in order and then falls
 * back to No.
 */
#include "widgets/RunGuarded.h"

#include "ScriptedMessages.h"
#include "kernel/VortiqError.h"

#include <gtest/gtest.h>

#include <stdexcept>

using vq::ScriptedMessages;

TEST(RunGuarded, FailuresGoToTheErrorBoxAndChangesMadeStay)
{
    ScriptedMessages messages;
    int steps = 0;
    // The lambda increments steps before throwing, so steps being 1 after both calls shows the
    // failed command's change is kept.
    EXPECT_FALSE(vq::runGuarded(messages, [&] {
        ++steps;
        throw vq::VortiqError(QStringLiteral("Senha Inválida!."));
    }));
    EXPECT_FALSE(vq::runGuarded(messages, [] { throw std::runtime_error("disk full"); }));
    EXPECT_EQ(steps, 1);
    // Error texts are recorded in the order the failures happened.
    EXPECT_EQ(messages.texts(ScriptedMessages::Kind::Error),
              QStringList({QStringLiteral("Senha Inválida!."), QStringLiteral("disk full")}));
}

TEST(RunGuarded, ACommandThatFinishesShowsNothing)
{
    ScriptedMessages messages;
    bool ran = false;
    EXPECT_TRUE(vq::runGuarded(messages, [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST(ScriptedMessages, AnswersInOrderThenTheDefault)
{
    ScriptedMessages messages;
    messages.queueAnswer(ScriptedMessages::Answer::Yes);
    messages.queueAnswer(ScriptedMessages::Answer::Cancel);
    messages.queueAnswer(ScriptedMessages::Answer::Cancel);
    EXPECT_EQ(messages.ask(QStringLiteral("a ?")), ScriptedMessages::Answer::Yes);
    // Only this call passes true, and it is the only one answered with the queued Cancel.
    EXPECT_EQ(messages.ask(QStringLiteral("b ?"), true), ScriptedMessages::Answer::Cancel);
    // A Yes/No box cannot answer Cancel.
    EXPECT_EQ(messages.ask(QStringLiteral("c ?")), ScriptedMessages::Answer::No);
    // The queue is empty by now, so the default No is returned.
    EXPECT_EQ(messages.ask(QStringLiteral("d ?")), ScriptedMessages::Answer::No);
    // Every ask is recorded, including those answered by the default.
    EXPECT_EQ(messages.texts(ScriptedMessages::Kind::Ask).size(), 4);
}
