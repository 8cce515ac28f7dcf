#pragma once

#include "sqlbuilder/model/TSQBEngine.h" // complete for the inline QPointer accessors

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class QWidget;

namespace vq {

class Dialogs;
class Messages;
class TSQBForm;

// The SQL builder as its callers see it: give it a binding whose database name is set, run
// execute(), and read sql() when it returns true.
class TSqlBuilderDialog : public QObject
{
    Q_OBJECT

public:
    enum ShowButton {
        bSelectDBDialog = 0x01,
        bOpenDialog = 0x02,
        bSaveDialog = 0x04,
        bRunQuery = 0x08,
        bSaveResultsDialog = 0x10,
    };
    Q_DECLARE_FLAGS(ShowButtons, ShowButton)
    Q_FLAG(ShowButtons)

    // The services stay the caller's and must outlive the builder.
    TSqlBuilderDialog(Messages &messages, Dialogs &dialogs, QObject *parent = nullptr);

    // The database binding; not owned, and cleared when the binding is destroyed.
    TSQBEngine *sqbEngine() const { return m_engine; }
    void setSqbEngine(TSQBEngine *engine) { m_engine = engine; }
    ShowButtons showButtons() const { return m_showButtons; }
    void setShowButtons(ShowButtons buttons) { m_showButtons = buttons; }
    // The SQL text of the last confirmed run.
    const QStringList &sql() const { return m_sql; }
    bool isShowing() const { return m_showing; }

    // Shows the builder window modally. False without a binding or while already showing,
    // and when the user cancels; on "OK" the SQL page's text becomes sql() and it returns
    // true. Either way the binding's result query is closed and the window destroyed.
    bool execute(QWidget *parent = nullptr);

    // The steps of execute() around the modal loop, for callers and tests that drive the
    // window themselves: the window prepared for the binding (buttons shown as set, the
    // database loaded when named), and the end of a run.
    std::unique_ptr<TSQBForm> createForm(QWidget *parent = nullptr);
    bool finish(TSQBForm &form, bool accepted);

private:
    Messages &m_messages;
    Dialogs &m_dialogs;
    QPointer<TSQBEngine> m_engine;
    ShowButtons m_showButtons{bSelectDBDialog | bOpenDialog | bSaveDialog | bRunQuery
                              | bSaveResultsDialog};
    QStringList m_sql;
    bool m_showing = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TSqlBuilderDialog::ShowButtons)

} // namespace vq
