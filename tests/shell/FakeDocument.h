#pragma once

#include "document/DocumentView.h"

#include <QCloseEvent>
#include <QStringList>
#include <QWidget>

// A document window for frame tests: its state is set directly; it records its closing in a
// shared log and can refuse to close, as a cancelled save prompt does.
class FakeDocument : public QWidget, public vq::DocumentView
{
public:
    explicit FakeDocument(QString name = {}, QStringList *closeLog = nullptr)
        : m_name(std::move(name)), m_closeLog(closeLog)
    {
    }

    bool isModified() const override { return modified; }
    QString fileName() const override { return file; }
    bool canCut() const override { return cut; }
    bool canCopy() const override { return copy; }
    bool canPaste() const override { return paste; }
    int selectionCount() const override { return selected; }
    bool isReportSelected() const override { return reportSelected; }
    std::optional<bool> currentControlEnabled() const override { return controlEnabled; }

    bool modified = false;
    QString file;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    int selected = 0;
    bool reportSelected = false;
    std::optional<bool> controlEnabled;
    bool refuseClose = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (m_closeLog)
            *m_closeLog << m_name + (refuseClose ? QStringLiteral(" refused") : QString());
        if (refuseClose)
            event->ignore();
        else
            event->accept();
    }

private:
    QString m_name;
    QStringList *m_closeLog;
};
