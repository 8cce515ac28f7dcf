#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the modal dialogs a test opens, in the order they show: each queued action gets the
// dialog once it is the active modal window, and a dialog the action left open is rejected.
// A dialog nobody expected is rejected and its title recorded, so a wrong path fails the test
// instead of hanging it. Polls with fresh single-shot timers, which also fire inside the
// nested loop of a dialog opened by an action (a repeating timer would not).
class ModalScript : public QObject
{
public:
    ModalScript() { schedule(); }

    void expect(std::function<void(QDialog &)> action) { m_actions.enqueue(std::move(action)); }
    bool allAnswered() const { return m_actions.isEmpty(); }

    QStringList unexpected;

private:
    void schedule()
    {
        QTimer::singleShot(5, this, [this] { poll(); });
    }

    void poll()
    {
        schedule();
        QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || m_handling.contains(dialog))
            return;
        m_handling.append(dialog);
        if (m_actions.isEmpty())
            unexpected << dialog->windowTitle();
        else
            m_actions.dequeue()(*dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
        m_handling.removeAll(dialog);
        m_handling.removeAll(nullptr);
    }

    QQueue<std::function<void(QDialog &)>> m_actions;
    QList<QPointer<QDialog>> m_handling;
};
