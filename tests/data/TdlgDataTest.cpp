/*
 * Tests a four-page wizard. Page 0 picks an alias, page 1 picks table or query, page 2 picks the
 * table or takes the SQL, and page 3 previews the opened dataset. The fixture begins each test
 * with start(nullptr) and captures errors through ScriptedMessages. Tests move through the pages
 * with next and back and end a run with finish, which either hands the open dataset to the caller
 * or destroys it. execute shows the wizard modally and is driven from timers. QPointer handles
 * show whether the wizard deleted a dataset.
 */
#include "data/TdlgData.h"

#include "LocalDatabases.h"
#include "ScriptedMessages.h"
#include "UnnamedControls.h"
#include "dbe/DataSet.h"
#include "dbe/Query.h"
#include "dbe/Table.h"

#include <QAbstractButton>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using namespace vq;

namespace {

class TdlgDataTest : public LocalDatabases
{
protected:
    void SetUp() override
    {
        LocalDatabases::SetUp();
        // Every test calls start with nullptr before using any page, and calls it again to begin
        // another run.
        m_wizard.start(nullptr);
    }

    void chooseAlias(const QString &name)
    {
        // An exact match and a count of one ensure that no similarly named alias is picked by
        // mistake.
        const auto found = m_wizard.aliasList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        m_wizard.aliasList()->setCurrentItem(found.first());
    }

    // Walks to the preview of a table of "Vendas".
    void previewTable(const QString &table)
    {
        // The two nexts pass page 1 with its default table choice and land on the table list of
        // page 2.
        chooseAlias(QStringLiteral("Vendas"));
        m_wizard.next();
        m_wizard.next();
        // Table items carry more text after the table name, hence the prefix match.
        const auto found = m_wizard.tableList()->findItems(table, Qt::MatchStartsWith);
        ASSERT_FALSE(found.isEmpty());
        m_wizard.tableList()->setCurrentItem(found.first());
        m_wizard.next();
        ASSERT_EQ(m_wizard.page(), 3);
    }

    // Which of the four page panels show.
    QList<bool> visiblePages() const
    {
        QList<bool> shown;
        // Panels are checked with isHidden because isVisible stays false while the wizard itself
        // is not shown.
        for (int i = 0; i < 4; ++i)
            shown << !m_wizard.pagePanel(i)->isHidden();
        return shown;
    }

    // Next should be enabled on every page. Only its text changes, to Ok on the last page.
    void expectButtons(bool back, const QString &next)
    {
        EXPECT_EQ(m_wizard.backButton()->isEnabled(), back);
        EXPECT_TRUE(m_wizard.nextButton()->isEnabled());
        EXPECT_EQ(m_wizard.nextButton()->text(), next);
    }

    ScriptedMessages m_messages;
    // Declared after m_messages, so the messages object exists before the wizard is built with it
    // and outlives the wizard.
    TdlgData m_wizard{m_messages};
};

// A second start must undo a finished query run: page 0 with only the first panel shown, Back
// disabled, empty SQL and no dataset.
TEST_F(TdlgDataTest, EveryRunStartsOnPageZeroWithTheAliasesAndNoSql)
{
    EXPECT_EQ(m_wizard.windowTitle(), QStringLiteral("Data for report"));
    EXPECT_EQ(m_wizard.page(), 0);
    EXPECT_EQ(visiblePages(), (QList<bool>{true, false, false, false}));
    expectButtons(false, QStringLiteral("Next >>"));
    EXPECT_EQ(m_wizard.aliasList()->count(), 4);

    // Whatever the last run left.
    chooseAlias(QStringLiteral("Vendas"));
    m_wizard.next();
    m_wizard.queryChoice()->setChecked(true);
    m_wizard.next();
    m_wizard.sqlEdit()->setPlainText(QStringLiteral("SELECT * FROM CLIENTES"));
    m_wizard.next();
    ASSERT_EQ(m_wizard.page(), 3);
    std::unique_ptr<dbe::DataSet> kept;
    // finish(true) moves the preview dataset into kept, so what start has left to reset is the
    // pages and the SQL text.
    m_wizard.finish(true, kept);

    m_wizard.start(nullptr);
    EXPECT_EQ(m_wizard.page(), 0);
    EXPECT_EQ(visiblePages(), (QList<bool>{true, false, false, false}));
    expectButtons(false, QStringLiteral("Next >>"));
    EXPECT_TRUE(m_wizard.sqlEdit()->toPlainText().isEmpty());
    EXPECT_EQ(m_wizard.resultDataSet(), nullptr);
}

// Page 0 refuses next without an alias and reports one error. Page 1 defaults to the table choice.
// Back stops at page 0.
TEST_F(TdlgDataTest, NextAndBackFollowThePagesOfATable)
{
    m_wizard.next();
    EXPECT_EQ(m_wizard.page(), 0) << "page 0 needs an alias";
    EXPECT_EQ(m_messages.texts(ScriptedMessages::Kind::Error).size(), 1);

    chooseAlias(QStringLiteral("Vendas"));
    m_wizard.next();
    EXPECT_EQ(m_wizard.page(), 1);
    EXPECT_EQ(visiblePages(), (QList<bool>{false, true, false, false}));
    expectButtons(true, QStringLiteral("Next >>"));
    EXPECT_TRUE(m_wizard.tableChoice()->isChecked());

    m_wizard.next();
    EXPECT_EQ(m_wizard.page(), 2);
    EXPECT_FALSE(m_wizard.tablePanel()->isHidden());
    EXPECT_TRUE(m_wizard.queryPanel()->isHidden());
    // Vendas has two tables. Row 1 opens on page 3 as an active dbe::Table with two rows in the
    // preview grid.
    ASSERT_EQ(m_wizard.tableList()->count(), 2);
    EXPECT_TRUE(m_wizard.tableList()->item(0)->text().startsWith(QStringLiteral("CLIENTES")));

    m_wizard.tableList()->setCurrentRow(1);
    m_wizard.next();
    EXPECT_EQ(m_wizard.page(), 3);
    expectButtons(true, QStringLiteral("Ok"));
    auto *table = dynamic_cast<dbe::Table *>(m_wizard.resultDataSet());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isActive());
    EXPECT_EQ(table->databaseName(), QStringLiteral("Vendas"));
    EXPECT_EQ(m_wizard.previewGrid()->model()->rowCount(), 2);

    m_wizard.back();
    EXPECT_EQ(m_wizard.page(), 2);
    expectButtons(true, QStringLiteral("Next >>"));
    m_wizard.back();
    m_wizard.back();
    EXPECT_EQ(m_wizard.page(), 0);
    expectButtons(false, QStringLiteral("Next >>"));
    m_wizard.back();
    EXPECT_EQ(m_wizard.page(), 0);
}

// On the query path, SQL that cannot be opened keeps page 2 with one error and no dataset. Only a
// query that opens reaches page 3.
TEST_F(TdlgDataTest, AQueryThatCannotBeOpenedKeepsThePageAndLeavesNoDataSet)
{
    chooseAlias(QStringLiteral("Vendas"));
    m_wizard.next();
    m_wizard.queryChoice()->setChecked(true);
    m_wizard.next();
    EXPECT_TRUE(m_wizard.tablePanel()->isHidden());
    EXPECT_FALSE(m_wizard.queryPanel()->isHidden());

    struct Case
    {
        const char *name;
        const char *sql;
        int page;
    };
    // Blank text, an unknown table and a statement that is not a SELECT all fail the same way.
    const Case cases[] = {
        {"no SQL", "  ", 2},
        {"unknown table", "SELECT * FROM NENHUMA", 2},
        {"not a query", "DELETE FROM CLIENTES", 2},
        {"good query", "SELECT NOME FROM CLIENTES ORDER BY NOME", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the messages on each pass makes the error count belong to one case.
        m_messages.clear();
        m_wizard.sqlEdit()->setPlainText(QString::fromLatin1(c.sql));
        m_wizard.next();
        EXPECT_EQ(m_wizard.page(), c.page);
        EXPECT_EQ(m_wizard.resultDataSet() != nullptr, c.page == 3);
        EXPECT_EQ(m_messages.texts(ScriptedMessages::Kind::Error).size(), c.page == 3 ? 0 : 1);
    }
    auto *query = dynamic_cast<dbe::Query *>(m_wizard.resultDataSet());
    ASSERT_NE(query, nullptr);
    // The dataset left is the last, good query, and it holds three CLIENTES records.
    EXPECT_EQ(query->recordCount(), 3);
}

// Vazio has no tables and Sumiu's folder is gone. For both, leaving page 1 fails with one error
// and the wizard stays on page 1.
TEST_F(TdlgDataTest, AnAliasWithoutTablesOrFolderStaysOnPageOne)
{
    for (const char *alias : {"Vazio", "Sumiu"}) {
        SCOPED_TRACE(alias);
        m_messages.clear();
        // A fresh start for each alias begins at page 0 with no earlier state carried over.
        m_wizard.start(nullptr);
        chooseAlias(QString::fromLatin1(alias));
        m_wizard.next();
        m_wizard.next();
        EXPECT_EQ(m_wizard.page(), 1);
        EXPECT_EQ(m_messages.texts(ScriptedMessages::Kind::Error).size(), 1);
    }
}

// Going back and picking another table must delete the first dataset when page 2 is left again.
// The QPointer turning null shows the deletion.
TEST_F(TdlgDataTest, ADataSetOfAnEarlierPassIsDestroyedWhenPageTwoIsLeftAgain)
{
    previewTable(QStringLiteral("CLIENTES"));
    QPointer<dbe::DataSet> first = m_wizard.resultDataSet();
    m_wizard.back();
    m_wizard.tableList()->setCurrentRow(1);
    m_wizard.next();
    EXPECT_EQ(first, nullptr);
    ASSERT_NE(m_wizard.resultDataSet(), nullptr);
    EXPECT_TRUE(dynamic_cast<dbe::Table *>(m_wizard.resultDataSet())
                    ->tableName()
                    .startsWith(QStringLiteral("PEDIDOS")));
}

// finish(true) moves ownership out and empties the preview grid. finish(false) deletes the dataset
// and nulls the out parameter, even after going back one or three pages from the preview.
TEST_F(TdlgDataTest, OkHandsTheOpenDataSetOverAndCancelDestroysIt)
{
    previewTable(QStringLiteral("CLIENTES"));
    QPointer<dbe::DataSet> made = m_wizard.resultDataSet();
    std::unique_ptr<dbe::DataSet> handed;
    EXPECT_TRUE(m_wizard.finish(true, handed));
    EXPECT_EQ(handed.get(), made.data());
    EXPECT_TRUE(handed->isActive());
    EXPECT_EQ(m_wizard.resultDataSet(), nullptr);
    EXPECT_EQ(m_wizard.previewGrid()->model()->rowCount(), 0);

    // Cancel on the preview page, and after going back from it.
    for (int backs : {0, 1, 3}) {
        SCOPED_TRACE(backs);
        m_wizard.start(nullptr);
        previewTable(QStringLiteral("CLIENTES"));
        QPointer<dbe::DataSet> dropped = m_wizard.resultDataSet();
        for (int i = 0; i < backs; ++i)
            m_wizard.back();
        // out starts non-null, so the test shows that cancel resets it rather than leaving it
        // untouched.
        std::unique_ptr<dbe::DataSet> out = std::make_unique<dbe::Query>();
        EXPECT_FALSE(m_wizard.finish(false, out));
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(dropped, nullptr);
    }
    EXPECT_TRUE(handed->isActive()) << "a handed-over dataset is never the wizard's again";
}

// Four clicks on Next take page 0 through to page 3 and then accept. A second run cancelled at
// once returns false and resets the earlier dataset held in data.
TEST_F(TdlgDataTest, ExecuteClosesWithOkOnTheLastPageOnly)
{
    // A zero-delay timer makes the lambda run inside execute's modal loop.
    QTimer::singleShot(0, &m_wizard, [this] {
        chooseAlias(QStringLiteral("Vendas"));
        for (int i = 0; i < 4; ++i)
            m_wizard.nextButton()->click();
    });
    std::unique_ptr<dbe::DataSet> data;
    ASSERT_TRUE(m_wizard.execute(data, nullptr));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isActive());

    QTimer::singleShot(0, &m_wizard, [this] { m_wizard.cancelButton()->click(); });
    EXPECT_FALSE(m_wizard.execute(data, nullptr));
    EXPECT_EQ(data, nullptr);
}

TEST_F(TdlgDataTest, NavigatorMovesTheCurrentRecordAndEveryControlIsNamed)
{
    previewTable(QStringLiteral("CLIENTES"));
    dbe::DataSet *data = m_wizard.resultDataSet();
    // With three records, button 3 moves to index 2 and button 1 then moves back to index 1, and
    // the grid selection follows. Button 0 returns to index 0.
    m_wizard.navigatorButton(3)->click();
    EXPECT_EQ(data->recordIndex(), 2);
    m_wizard.navigatorButton(1)->click();
    EXPECT_EQ(data->recordIndex(), 1);
    EXPECT_EQ(m_wizard.previewGrid()->selectionModel()->selectedRows().value(0).row(), 1);
    m_wizard.navigatorButton(0)->click();
    EXPECT_EQ(data->recordIndex(), 0);

    EXPECT_EQ(unnamedControls(m_wizard), QStringList());
}

} // namespace
