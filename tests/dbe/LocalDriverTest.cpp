#include "DbeTestSupport.h"

#include "dbe/Catalog.h"
#include "dbe/Field.h"
#include "dbe/Query.h"
#include "dbe/Table.h"

using namespace vq::dbe;

using LocalDriverTest = DbeTest;

TEST_F(LocalDriverTest, ListsDemoTables)
{
    const QStringList tables{"CIDADES", "CLIENTES", "FORNECEDORES", "FUNCIONARIOS", "ITENS",
                             "PEDIDOS", "PRODUTOS"};
    EXPECT_EQ(tableNames("ReportDemo"), tables);
    EXPECT_EQ(tableNames("reportdemo", true), tables); // a directory has no system tables
    EXPECT_EQ(tableNames("ReportDemo", false, true).first(), "CIDADES.csv");
    EXPECT_EQ(tableNames(demoPath()), tables); // a directory is a database too
}

TEST_F(LocalDriverTest, QueryJoinsTables)
{
    Query q;
    q.setDatabaseName("ReportDemo");
    q.setSqlText("SELECT c.NOME, p.NUMERO, p.DATA, p.VALOR_TOTAL\n"
                 "FROM clientes c, pedidos p\nWHERE c.codigo = p.cliente ORDER BY p.NUMERO");
    q.open();
    ASSERT_TRUE(q.isActive());
    EXPECT_EQ(q.fieldNames(), (QStringList{"NOME", "NUMERO", "DATA", "VALOR_TOTAL"}));
    EXPECT_EQ(q.fieldByName("numero")->value(), QVariant(qint64(1001)));
    EXPECT_EQ(q.fieldByName("DATA")->kind(), FieldKind::Date);
    EXPECT_EQ(q.fieldByName("DATA")->value(), QVariant(QDate(2024, 1, 6)));
    EXPECT_EQ(q.recordCount(), 90);
}
