#include "DbeTestSupport.h"

#include "dbe/AliasListModel.h"
#include "dbe/DataSetModel.h"
#include "dbe/Field.h"
#include "dbe/Query.h"

#include <QAbstractItemModelTester>

using namespace vq::dbe;

using DataSetModelTest = DbeTest;

namespace {
// Qt's own consistency checks on every change the model announces; a broken rule aborts the
// test program with the rule's message.
using Tester = QAbstractItemModelTester;
constexpr auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
} // namespace

TEST_F(DataSetModelTest, ShowsRecordsInBatchesWithoutMovingTheDataset)
{
    Query q;
    q.setDatabaseName("ReportDemo");
    q.setSqlText("SELECT i.PEDIDO, i.ITEM, i.PRECO_UNITARIO, c.NOME FROM ITENS i, CIDADES c "
                 "ORDER BY i.PEDIDO, i.ITEM, c.NOME");
    q.open();
    q.next();
    q.next();
    const QVariant current = q.field(0)->value();

    // No tester here: Qt 6.4's calls fetchMore() from inside its own reset handler and then
    // takes the rows it asked for as a change made during the reset, for any model that still
    // has rows to fetch. The tests below, whose records fit one batch, run under it.
    DataSetModel model;
    model.setDataSet(&q);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "PRECO_UNITARIO");
    EXPECT_EQ(model.rowCount(), DataSetModel::batchSize);
    EXPECT_TRUE(model.canFetchMore());
    model.fetchMore();
    EXPECT_EQ(model.rowCount(), 2 * DataSetModel::batchSize);
    while (model.canFetchMore())
        model.fetchMore();
    EXPECT_EQ(model.rowCount(), 222 * 18);
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), "7,8");
    EXPECT_EQ(model.data(model.index(0, 2), Qt::EditRole), QVariant(7.8));
    EXPECT_EQ(model.data(model.index(0, 2), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(q.field(0)->value(), current);
    EXPECT_EQ(q.recordIndex(), 2);
}

TEST_F(DataSetModelTest, FollowsFilterCloseAndDestruction)
{
    auto q = std::make_unique<Query>();
    q->setDatabaseName("ReportDemo");
    q->setSqlText("SELECT NOME, ESTADO FROM CLIENTES");
    DataSetModel model;
    Tester tester(&model, fatal);
    model.setDataSet(q.get());
    EXPECT_EQ(model.rowCount(), 0); // closed
    q->open();
    EXPECT_EQ(model.rowCount(), 40);
    q->setFilter("ESTADO = 'PA'");
    q->setFiltered(true);
    EXPECT_EQ(model.rowCount(), 3);
    q->close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    q->open();
    EXPECT_EQ(model.rowCount(), 3);
    q.reset();
    EXPECT_EQ(model.dataSet(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(DataSetModelTest, AliasListHasTheThreeFields)
{
    addAlias("Outro", "/srv/dados", "sqlite");
    AliasListModel model;
    Tester tester(&model, fatal);
    model.reload();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "PHYNAME");
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "Outro");
    EXPECT_EQ(model.data(model.index(1, AliasListModel::column("dbtype"))).toString(), "sqlite");
    EXPECT_EQ(model.findRow("PHYNAME", "/SRV/DADOS"), 1);
    EXPECT_EQ(model.findRow("NAME", "reportdemo"), 0);
    EXPECT_EQ(model.findRow("NAME", "nenhum"), -1);
}
