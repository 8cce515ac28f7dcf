/*
 * Runs the New and Change data commands against a real local database. SetUp writes a two-row
 * CLIENTES table and an alias for its folder. Each New is answered through the connection dialog
 * on a zero-delay timer and through a scripted SQL builder, where an unset builder answer stands
 * for a cancelled builder. Results are read from the frame's document area, its run state, the new
 * document's dataset and SQL page, and the scripted messages.
 */
#include "shell/DocumentCommands.h"

#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "data/TOpenDatabaseDlg.h"
#include "data/TdlgData.h"
#include "dbe/AliasTable.h"
#include "dbe/Query.h"
#include "dbe/Session.h"
#include "dbe/Table.h"
#include "document/SqlPage.h"
#include "document/TfrmDoc.h"
#include "engine/ReportClasses.h"
#include "shell/TfrmMain.h"
#include "widgets/TDirectoryEdit.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vq;

namespace {

// A frame with its long-lived windows and a folder of local tables (also the alias "Teste"); the
// connection dialog is answered by typing that folder and pressing OK, the builder by a scripted
// answer.
class NewDocumentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        registerReportClasses();
        // The database engine's configuration is pointed at a file in the temporary folder before
        // the alias table is built and saved. TearDown removes the variable again.
        qputenv("VORTIQ_DBE_CONFIG", m_dir.filePath(QStringLiteral("dbe.ini")).toUtf8());
        QFile csv(m_dir.filePath(QStringLiteral("CLIENTES.csv")));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("CODIGO,NOME\n1,Ana\n2,Bia\n");
        csv.close();
        dbe::AliasTable aliases;
        // The alias's path is the folder later typed into the dialog, which is how the document's
        // database name becomes Teste.
        aliases.addStandardAlias(QStringLiteral("Teste"), m_dir.path(), QStringLiteral("STANDARD"));
        aliases.save();
        m_frame.runState().programDir = m_dir.path() + u'/';
        // The long-lived windows must exist before dialog() is used, since it reads the frame's
        // connection dialog from them.
        m_frame.createLongLivedWindows();
        m_frame.resize(900, 700);
        m_frame.show();
        // The builder ignores its argument and returns whatever the current test stored; nullopt
        // means cancelled.
        dialog()->setSqlBuilder([this](const QString &) { return m_builderSql; });
    }

    void TearDown() override
    {
        // Closing every database session and clearing the variable keep one test's connections and
        // configuration from reaching the next.
        dbe::Session::instance().closeAll();
        qunsetenv("VORTIQ_DBE_CONFIG");
    }

    TOpenDatabaseDlg *dialog() const { return m_frame.windows().openDatabaseDlg; }

    // Presses OK (with the folder typed) or Cancel when the dialog shows; then runs New.
    void newDocument(bool confirm)
    {
        // The timer fires once newDocument has the dialog running its own event loop. Tying the
        // timer to the dialog drops the click if the dialog is gone.
        QTimer::singleShot(0, dialog(), [this, confirm] {
            if (!confirm) {
                dialog()->cancelButton()->click();
                return;
            }
            dialog()->directoryEdit()->lineEdit()->setText(m_dir.path());
            dialog()->okButton()->click();
        });
        m_frame.documentCommands()->newDocument();
    }

    QTemporaryDir m_dir;
    ScriptedMessages m_messages;
    ScriptedDialogs m_dialogs;
    TfrmMain m_frame{m_messages, m_dialogs};
    std::optional<QStringList> m_builderSql;
};

TEST_F(NewDocumentTest, CancellingTheDialogOrTheBuilderLeavesNoWindowButUsesTheNumber)
{
    m_frame.runState().lastWasNew = false;
    newDocument(false);
    EXPECT_TRUE(m_frame.documentArea()->subWindowList().isEmpty());
    newDocument(true); // the builder is cancelled
    EXPECT_TRUE(m_frame.documentArea()->subWindowList().isEmpty());
    // Cancelled attempts leave lastWasNew false; a completed New sets it, as the next test checks.
    EXPECT_FALSE(m_frame.runState().lastWasNew);
    EXPECT_TRUE(m_messages.shown().isEmpty());

    m_builderSql = QStringList{QStringLiteral("SELECT NOME FROM CLIENTES")};
    newDocument(true);
    TfrmDoc *doc = m_frame.documentCommands()->activeDocument();
    ASSERT_NE(doc, nullptr);
    // The two cancelled attempts took numbers 1 and 2, so the first real window is number 3.
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("Documento3"));
}

TEST_F(NewDocumentTest, ANewDocumentShowsTheBuildersSqlAndItsRows)
{
    m_builderSql = QStringList{QStringLiteral("SELECT NOME"), QStringLiteral("FROM CLIENTES")};
    newDocument(true);
    TfrmDoc *doc = m_frame.documentCommands()->activeDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(m_frame.runState().lastWasNew);
    // The typed folder is the alias's: the alias is the database.
    EXPECT_EQ(m_frame.runState().sqlDatabaseName, QStringLiteral("Teste"));
    auto *query = dynamic_cast<dbe::Query *>(doc->dataSet());
    ASSERT_NE(query, nullptr);
    EXPECT_TRUE(query->isActive());
    EXPECT_EQ(dialog()->lastQuery(), query);
    // The builder's lines are joined with line feeds in the editor, and the grid shows the table's
    // two rows.
    EXPECT_EQ(doc->sqlPage()->editor()->toPlainText(),
              QStringLiteral("SELECT NOME\nFROM CLIENTES"));
    EXPECT_EQ(doc->sqlPage()->resultGrid()->model()->rowCount(), 2);
    EXPECT_FALSE(doc->isModified());
}

TEST_F(NewDocumentTest, ChangeDataGivesTheDocumentTheWizardsTable)
{
    m_builderSql = QStringList{QStringLiteral("SELECT NOME FROM CLIENTES")};
    newDocument(true);
    TfrmDoc *doc = m_frame.documentCommands()->activeDocument();
    ASSERT_NE(doc, nullptr);
    // A guarded pointer shows whether the old dataset is destroyed when it is replaced.
    QPointer<dbe::DataSet> before = doc->dataSet();
    TdlgData *wizard = m_frame.windows().dlgData;

    // Cancelled: nothing changes.
    QTimer::singleShot(0, wizard, [wizard] { wizard->cancelButton()->click(); });
    // Commands are updated once here so Change data is enabled, and the second trigger below
    // relies on that same state.
    m_frame.updateCommands();
    m_frame.action(QStringLiteral("actChangeData"))->trigger();
    EXPECT_EQ(doc->dataSet(), before.data());
    EXPECT_FALSE(doc->isModified());

    // Alias, table, the first table, preview, Ok.
    QTimer::singleShot(0, wizard, [wizard] {
        wizard->aliasList()->setCurrentRow(0);
        for (int i = 0; i < 4; ++i)
            wizard->nextButton()->click();
    });
    m_frame.action(QStringLiteral("actChangeData"))->trigger();
    // Accepting the wizard replaced and destroyed the query. The new table has no SQL text, yet it
    // keeps the alias as the database name and marks the document changed.
    EXPECT_TRUE(before.isNull());
    auto *table = dynamic_cast<dbe::Table *>(doc->dataSet());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isActive());
    EXPECT_TRUE(doc->sqlPage()->sqlText().isEmpty());
    EXPECT_EQ(doc->sqlPage()->resultGrid()->model()->rowCount(), 2);
    EXPECT_EQ(m_frame.runState().sqlDatabaseName, QStringLiteral("Teste"));
    EXPECT_TRUE(doc->isModified());
    EXPECT_TRUE(m_messages.shown().isEmpty());
}

} // namespace
