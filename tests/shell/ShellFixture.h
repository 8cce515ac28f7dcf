#pragma once

#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "designer/TDesigner.h"
#include "document/TfrmDoc.h"
#include "engine/ReportClasses.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQLabel.h"
#include "shell/DocumentCommands.h"
#include "shell/TfrmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

// A shown frame with its long-lived windows, for tests that open real documents.
class ShellFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        vq::registerReportClasses();
        m_messages.setDefaultAnswer(vq::Messages::Answer::No);
        m_frame.resize(1000, 760);
        m_frame.show();
        m_frame.createLongLivedWindows();
    }

    // A new document without data, as New makes one, without its modal connection dialog.
    vq::TfrmDoc *newDocument()
    {
        vq::DocumentCommands &documents = *m_frame.documentCommands();
        documents.addDocument(std::make_unique<vq::TfrmDoc>(documents));
        m_frame.runState().lastWasNew = true;
        return documents.activeDocument();
    }

    static vq::TVQLabel *addLabel(vq::TfrmDoc *doc, QRect bounds)
    {
        vq::TNotifyReport *report = doc->report();
        auto *label = new vq::TVQLabel(report);
        label->setName(report->uniqueComponentName(vq::TVQLabel::staticClassInfo().className()));
        label->setParentControl(report);
        label->setAutoSize(false);
        label->setBounds(bounds);
        return label;
    }

    static QMdiSubWindow *windowOf(vq::TfrmDoc *doc)
    {
        return qobject_cast<QMdiSubWindow *>(doc->parentWidget());
    }

    void activate(vq::TfrmDoc *doc) { m_frame.documentArea()->setActiveSubWindow(windowOf(doc)); }

    // Closes a document window and lets its deferred deletion run.
    static void close(vq::TfrmDoc *doc)
    {
        windowOf(doc)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs a command as the menu does: its update rule first, then its handler.
    void run(const char *command)
    {
        m_frame.updateCommands();
        m_frame.action(QString::fromLatin1(command))->trigger();
    }

    vq::ScriptedMessages m_messages;
    vq::ScriptedDialogs m_dialogs;
    vq::TfrmMain m_frame{m_messages, m_dialogs};
};
