/*
 * Test doubles for the message and file dialog services. Every call is recorded in public lists,
 * and answers come from queues the test fills beforehand, so nothing modal is shown. An empty
 * queue stands for No or for a cancelled dialog.
 */
#pragma once

#include "widgets/Dialogs.h"
#include "widgets/Messages.h"

#include <QQueue>
#include <QStringList>

// Message boxes recorded instead of shown; questions answered from a queue (No when empty).
class RecordedMessages : public vq::Messages
{
public:
    QStringList informed, warned, errors, asked;
    QQueue<Answer> answers;

    Answer ask(const QString &text, bool) override
    {
        asked.append(text);
        // Defaults to No, so a test that queues nothing sees every question declined.
        return answers.isEmpty() ? Answer::No : answers.dequeue();
    }
    void inform(const QString &text) override { informed.append(text); }
    void warn(const QString &text) override { warned.append(text); }
    void error(const QString &text) override { errors.append(text); }
    // Joins all four lists, so one emptiness check covers every kind of message.
    QStringList all() const { return informed + warned + errors + asked; }
};

// File dialogs answered from queues; an empty queue is a cancelled dialog.
class RecordedDialogs : public vq::Dialogs
{
public:
    QQueue<QString> openFiles, saveFiles;
    QList<FileRequest> requests;

    std::optional<QString> openFile(const FileRequest &r) override
    {
        requests.append(r);
        return openFiles.isEmpty() ? std::nullopt : std::optional(openFiles.dequeue());
    }
    std::optional<QString> saveFile(const FileRequest &r) override
    {
        requests.append(r);
        return saveFiles.isEmpty() ? std::nullopt : std::optional(saveFiles.dequeue());
    }
    // Font, printer and folder requests always behave as cancelled, and none is recorded.
    std::optional<QFont> chooseFont(const QFont &) override { return std::nullopt; }
    bool setupPrinter(QPrinter &) override { return false; }
    std::optional<QString> chooseFolder(const QString &) override { return std::nullopt; }
};
