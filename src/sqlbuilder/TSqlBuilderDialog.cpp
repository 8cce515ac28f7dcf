/*
 * Runs the builder window for one binding at a time. execute refuses re-entry through m_showing,
 * builds the window with createForm and runs it modally. finish then stores the SQL on acceptance
 * and closes the binding's result query. On any exception the same flag reset and query close
 * happen before the exception is rethrown.
 */
#include "sqlbuilder/TSqlBuilderDialog.h"

#include "sqlbuilder/TSQBForm.h"
#include "sqlbuilder/model/TSQBEngine.h"

namespace vq {

TSqlBuilderDialog::TSqlBuilderDialog(Messages &messages, Dialogs &dialogs, QObject *parent)
    : QObject(parent), m_messages(messages), m_dialogs(dialogs)
{
}

bool TSqlBuilderDialog::execute(QWidget *parent)
{
    // m_engine is a QPointer, so a binding that has been destroyed reads as null here.
    if (m_showing || !m_engine)
        return false;
    m_showing = true;
    std::unique_ptr<TSQBForm> form;
    try {
        form = createForm(parent);
        // With no database named yet, the user is asked to choose one before the modal loop
        // starts.
        if (m_engine->databaseName().isEmpty())
            form->chooseDatabase();
        const bool accepted = form->exec() == QDialog::Accepted;
        return finish(*form, accepted);
    } catch (...) {
        m_showing = false;
        if (m_engine)
            m_engine->closeResult();
        throw;
    }
}

std::unique_ptr<TSQBForm> TSqlBuilderDialog::createForm(QWidget *parent)
{
    if (!m_engine)
        return nullptr;
    auto form = std::make_unique<TSQBForm>(*m_engine, m_messages, m_dialogs, parent);
    form->setButtonsShown(m_showButtons.testFlag(bSelectDBDialog),
                          m_showButtons.testFlag(bOpenDialog), m_showButtons.testFlag(bSaveDialog),
                          m_showButtons.testFlag(bRunQuery));
    if (!m_engine->databaseName().isEmpty())
        form->loadDatabase();
    return form;
}

bool TSqlBuilderDialog::finish(TSQBForm &form, bool accepted)
{
    if (accepted)
        m_sql = form.sqlLines();
    if (m_engine)
        m_engine->closeResult();
    m_showing = false;
    return accepted;
}

} // namespace vq
