/*
 * Checks the SQL text SqbSqlWriter produces from SqbModel states, one named case per query shape.
 * Helpers place tables with aliases computed from a fixed four-table database order, tick fields
 * by name, and add links with chosen options. Each Case builds a fresh model and compares the
 * generator's list of output lines exactly. Separate tests cover the refusal when no column is
 * shown, and the 70-character line wrapping of appendClause.
 */
#include "sqlbuilder/model/SqbSqlWriter.h"
#include "kernel/VortiqError.h"
#include "sqlbuilder/model/SqbAliases.h"
#include "sqlbuilder/model/SqbModel.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vq;

namespace {

// The demo's tables in database order; aliases come from this order as the builder computes
// them (CLIENTES c, CIDADES c2, PEDIDOS p, ITENS i).
const QList<std::pair<QString, QStringList>> database{
    {"CLIENTES", {"CODIGO", "NOME", "CIDADE", "ESTADO"}},
    {"CIDADES", {"CODIGO", "NOME"}},
    {"PEDIDOS", {"NUMERO", "CLIENTE", "DATA", "VALOR"}},
    {"ITENS", {"PEDIDO", "PRODUTO", "QUANTIDADE"}},
};

// Aliases are computed over all four database names and this table's alias is picked by its
// position, so an alias does not depend on placement order. A name missing from the database
// places nothing.
void place(SqbModel &m, const QString &table)
{
    QStringList names;
    for (const auto &t : database)
        names.append(t.first);
    for (const auto &t : database)
        if (t.first == table)
            m.addTable(table, tableAliases(names).at(names.indexOf(table)),
                       QStringList{"*"} + t.second, {});
}

// Looks up the item index by field name; "*" sits at 0, so real fields start at 1.
int item(const SqbModel &m, const QString &table, const QString &field)
{
    return m.table(table)->indexOf(field);
}

void tick(SqbModel &m, const QString &table, const QString &field)
{
    m.setTicked(table, item(m, table, field), true);
}

// Options are applied to the last link in the list, which is the one addLink just appended.
void link(SqbModel &m, const QString &t1, const QString &f1, const QString &t2, const QString &f2,
          int op = 0, int join = SqbLink::Inner)
{
    m.addLink(t1, item(m, t1, f1), t2, item(m, t2, f2));
    m.setLinkOptions(m.links().size() - 1, op, join);
}

// name becomes the test's name, build fills an empty model, and expected holds the generated lines
// in order.
struct Case
{
    const char *name;
    std::function<void(SqbModel &)> build;
    QStringList expected;
    bool useTableAliases = true;
};

class SqlGeneration : public testing::TestWithParam<Case>
{};

TEST_P(SqlGeneration, writesTheExpectedLines)
{
    SqbModel m;
    GetParam().build(m);
    // The generator returns one string per output line, so the comparison also checks where the
    // text wraps.
    EXPECT_EQ(SqbSqlWriter::generate(m, GetParam().useTableAliases), GetParam().expected);
}

// As the expected lines show, names are lowercased, each clause keyword is followed by two spaces,
// and columns keep grid order.
const Case cases[] = {
    {"OneTable",
     [](SqbModel &m) {
         place(m, "CLIENTES");
         tick(m, "CLIENTES", "NOME");
         tick(m, "CLIENTES", "CIDADE");
     },
     {"SELECT  c.nome, c.cidade", "FROM  clientes c"}},
    {"AliasesCAndC2",
     [](SqbModel &m) {
         // FROM lists tables in placement order, cidades first, while the aliases c2 and c still
         // follow database order.
         place(m, "CIDADES");
         place(m, "CLIENTES");
         tick(m, "CLIENTES", "NOME");
         tick(m, "CIDADES", "CODIGO");
     },
     {"SELECT  c.nome, c2.codigo", "FROM  cidades c2, clientes c"}},
    {"InnerLinkIsWhere",
     [](SqbModel &m) {
         place(m, "CLIENTES");
         place(m, "PEDIDOS");
         tick(m, "CLIENTES", "NOME");
         // An inner link produces no join in FROM; its condition goes to WHERE.
         link(m, "CLIENTES", "CODIGO", "PEDIDOS", "CLIENTE");
     },
     {"SELECT  c.nome", "FROM  clientes c, pedidos p", "WHERE  c.codigo=p.cliente"}},
    {"InnerLinksJoinedByAnd",
     [](SqbModel &m) {
         place(m, "CLIENTES");
         place(m, "PEDIDOS");
         tick(m, "CLIENTES", "NOME");
         link(m, "CLIENTES", "CODIGO", "PEDIDOS", "CLIENTE");
         // Operator 4 writes ">=". The two inner conditions are joined by AND on one WHERE line.
         link(m, "PEDIDOS", "VALOR", "CLIENTES", "CODIGO", 4);
     },
     {"SELECT  c.nome", "FROM  clientes c, pedidos p",
      "WHERE  c.codigo=p.cliente AND p.valor>=c.codigo"}},
    {"LeftOuterJoinInFrom",
     [](SqbModel &m) {
         place(m, "CLIENTES");
         place(m, "PEDIDOS");
         tick(m, "CLIENTES", "NOME");
         // An outer link moves its condition into FROM as a JOIN … ON, and no WHERE line is
         // written.
         link(m, "CLIENTES", "CODIGO", "PEDIDOS", "CLIENTE", 0, SqbLink::LeftOuter);
     },
     {"SELECT  c.nome", "FROM  clientes c LEFT OUTER JOIN pedidos p ON c.codigo=p.cliente"}},
    {"RightAndFullOuterWithOperators",
     [](SqbModel &m) {
         place(m, "CLIENTES");
         place(m, "PEDIDOS");
         place(m, "CIDADES");
         place(m, "ITENS");
         tick(m, "CLIENTES", "NOME");
         // In the expected text, operator 5 writes "<>" and operator 1 (next link) writes "<".
         link(m, "CLIENTES", "CODIGO", "PEDIDOS", "CLIENTE", 5, SqbLink::RightOuter);
         link(m, "CIDADES", "CODIGO", "ITENS", "PEDIDO", 1, SqbLink::FullOuter);
     },
     // The first join fits in 70 characters, so the second follows on the same line.
     {"SELECT  c.nome", "FROM  clientes c RIGHT OUTER JOIN pedidos p ON c.codigo<>p.cliente, "
                        "cidades c2 FULL OUTER JOIN itens i ON c2.codigo<i.pedido"}},
    {"OuterLinksSharingATableChain",
     [](SqbModel &m) {
         place(m, "CLIENTES");
         place(m, "PEDIDOS");
         place(m, "ITENS");
         place(m, "CIDADES");
         tick(m, "CLIENTES", "NOME");
         link(m, "CLIENTES", "CODIGO", "PEDIDOS", "CLIENTE", 0, SqbLink::LeftOuter);
         // The first table of this link, ITENS, joins a chain that already holds PEDIDOS. The
         // expected line writes it as RIGHT OUTER JOIN itens but keeps the condition as
         // i.pedido=p.numero.
         link(m, "ITENS", "PEDIDO", "PEDIDOS", "NUMERO", 0, SqbLink::LeftOuter);
         // Operator 3 writes "<=". Because this pair is already joined, the condition is added
         // with AND to the existing ON.
         link(m, "CLIENTES", "NOME", "PEDIDOS", "DATA", 3, SqbLink::LeftOuter);
     },
     // The second link between clientes and pedidos belongs to the join of pedidos.
     {"SELECT  c.nome",
      "FROM  clientes c LEFT OUTER JOIN pedidos p ON c.codigo=p.cliente AND c.nome<=p.data "
      "RIGHT OUTER JOIN itens i ON i.pedido=p.numero, ",
      "  cidades c2"}},
    {"OuterLinkJoiningTwoChainsNestsTheSecond",
     [](SqbModel &m) {
         place(m, "CLIENTES");
         place(m, "CIDADES");
         place(m, "PEDIDOS");
         place(m, "ITENS");
         tick(m, "CLIENTES", "NOME");
         link(m, "CLIENTES", "CODIGO", "PEDIDOS", "CLIENTE", 0, SqbLink::LeftOuter);
         link(m, "CIDADES", "CODIGO", "ITENS", "PRODUTO", 0, SqbLink::LeftOuter);
         // This link connects two chains that already exist. The second chain is wrapped in
         // parentheses and joined with this link's condition as its ON.
         link(m, "PEDIDOS", "NUMERO", "ITENS", "PEDIDO", 0, SqbLink::LeftOuter);
     },
     {"SELECT  c.nome",
      "FROM  clientes c LEFT OUTER JOIN pedidos p ON c.codigo=p.cliente LEFT OUTER JOIN "
      "(cidades c2 LEFT OUTER JOIN itens i ON c2.codigo=i.produto) ON p.numero=i.pedido"}},
    {"OuterLinkWithinOneTableOnlyFilters",
     [](SqbModel &m) {
         place(m, "CLIENTES");
         tick(m, "CLIENTES", "NOME");
         // Both ends are the same table, so the outer join type has no effect and the condition
         // goes to WHERE.
         link(m, "CLIENTES", "CODIGO", "CLIENTES", "CIDADE", 0, SqbLink::LeftOuter);
     },
     {"SELECT  c.nome", "FROM  clientes c", "WHERE  c.codigo=c.cidade"}},
    {"CountDescOrdersByColumnNumber",
     [](SqbModel &m) {
         place(m, "CLIENTES");
         tick(m, "CLIENTES", "CIDADE");
         tick(m, "CLIENTES", "CODIGO");
         // The counted column is sorted by its position in the SELECT list (2), not by its
         // expression.
         m.setColumnFunction(1, SqbFunction::Count);
         m.setColumnSort(1, SqbSort::Desc);
         // Grouping column 0 adds a GROUP BY line.
         m.setColumnGrouped(0, true);
     },
     {"SELECT  c.cidade, COUNT(c.codigo)", "FROM  clientes c", "GROUP BY  c.cidade",
      "ORDER BY  2 DESC"}},
    {"AggregatesSortByTheirPlaceAmongShownColumns",
     [](SqbModel &m) {
         place(m, "PEDIDOS");
         tick(m, "PEDIDOS", "CLIENTE");
         tick(m, "PEDIDOS", "DATA");
         tick(m, "PEDIDOS", "VALOR");
         // The hidden plain column p.data is sorted by its expression. Asc adds no keyword.
         m.setColumnShown(1, false);
         m.setColumnSort(1, SqbSort::Asc);
         // SUM(p.valor) is the second shown column, because p.data is hidden, so it sorts as 2
         // rather than 3.
         m.setColumnFunction(2, SqbFunction::Sum);
         m.setColumnSort(2, SqbSort::Asc);
         m.setColumnSort(0, SqbSort::Desc);
         m.setColumnGrouped(0, true);
     },
     {"SELECT  p.cliente, SUM(p.valor)", "FROM  pedidos p", "GROUP BY  p.cliente",
      "ORDER BY  p.cliente DESC, p.data, 2"}},
    {"AHiddenAggregateSortsByItself",
     [](SqbModel &m) {
         place(m, "PEDIDOS");
         tick(m, "PEDIDOS", "CLIENTE");
         tick(m, "PEDIDOS", "VALOR");
         m.setColumnFunction(1, SqbFunction::Sum);
         m.setColumnShown(1, false);
         // A hidden aggregate has no position in the SELECT list, so ORDER BY repeats the
         // expression itself.
         m.setColumnSort(1, SqbSort::Desc);
         m.setColumnGrouped(0, true);
     },
     {"SELECT  p.cliente", "FROM  pedidos p", "GROUP BY  p.cliente",
      "ORDER BY  SUM(p.valor) DESC"}},
    {"EveryFunction",
     [](SqbModel &m) {
         place(m, "PEDIDOS");
         for (const char *f : {"NUMERO", "CLIENTE", "DATA", "VALOR"})
             tick(m, "PEDIDOS", f);
         m.setColumnFunction(0, SqbFunction::Avg);
         m.setColumnFunction(1, SqbFunction::Max);
         m.setColumnFunction(2, SqbFunction::Min);
         m.setColumnFunction(3, SqbFunction::Sum);
     },
     {"SELECT  AVG(p.numero), MAX(p.cliente), MIN(p.data), SUM(p.valor)", "FROM  pedidos p"}},
    {"StarColumn",
     [](SqbModel &m) {
         place(m, "ITENS");
         // The "*" item is written as the alias followed by ".*".
         tick(m, "ITENS", "*");
     },
     {"SELECT  i.*", "FROM  itens i"}},
    {"LongSelectListWrapsAfter70",
     [](SqbModel &m) {
         place(m, "CLIENTES");
         place(m, "PEDIDOS");
         place(m, "ITENS");
         // selectAll adds every field but "*", giving eleven columns.
         m.selectAll("CLIENTES");
         m.selectAll("PEDIDOS");
         m.selectAll("ITENS");
     },
     // A line is emitted once it passes 70 characters, separator and all.
     {"SELECT  c.codigo, c.nome, c.cidade, c.estado, p.numero, p.cliente, p.data, ",
      "  p.valor, i.pedido, i.produto, i.quantidade", "FROM  clientes c, pedidos p, itens i"}},
    {"TableNamesWithoutAliases",
     [](SqbModel &m) {
         place(m, "CLIENTES");
         place(m, "PEDIDOS");
         tick(m, "CLIENTES", "NOME");
         link(m, "CLIENTES", "CODIGO", "PEDIDOS", "CLIENTE", 0, SqbLink::LeftOuter);
     },
     {"SELECT  clientes.nome",
      "FROM  clientes clientes LEFT OUTER JOIN pedidos pedidos ON clientes.codigo=pedidos.cliente"},
     false},
};

INSTANTIATE_TEST_SUITE_P(Models, SqlGeneration, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case> &info) {
                             // Uses the case's name as the test name suffix, so a failure names
                             // the query shape.
                             return std::string(info.param.name);
                         });

TEST(SqlGenerationErrors, noShownColumnIsRefused)
{
    SqbModel empty;
    SqbModel hidden;
    place(hidden, "CLIENTES");
    tick(hidden, "CLIENTES", "NOME");
    hidden.setColumnShown(0, false);
    // An empty model and a model whose only column is hidden both throw the same message.
    for (const SqbModel *m : {&empty, &hidden}) {
        try {
            SqbSqlWriter::generate(*m);
            ADD_FAILURE() << "generated SQL without a shown column";
        } catch (const VortiqError &e) {
            EXPECT_EQ(e.message(), "Colunas não selecionadas.");
        }
    }
}

TEST(SqlGenerationLayout, wrapsEveryClauseTheSameWay)
{
    QStringList lines;
    QStringList items;
    // Items 0–9 are 17 characters each and items 10–11 are 19, each followed by the five-character
    // separator.
    for (int i = 0; i < 12; ++i)
        items.append(QStringLiteral("a.campo%1=b.campo%1").arg(i));
    SqbSqlWriter::appendClause(lines, "WHERE  ", items, " AND ");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(i == 0 ? lines[i].startsWith("WHERE  ") : lines[i].startsWith("  "));
        if (i < lines.size() - 1) {
            EXPECT_GT(lines[i].size(), 70);
            EXPECT_TRUE(lines[i].endsWith(" AND "));
        }
    }
    // Rejoining the lines and splitting on the separator must give back all twelve items, none
    // lost or split at a wrap.
    EXPECT_EQ(lines.join("").remove("WHERE  ").split(" AND ").size(), 12);
    // An empty item list adds no line, so the count stays at the four WHERE lines.
    SqbSqlWriter::appendClause(lines, "GROUP BY  ", {}, ", ");
    EXPECT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
}

} // namespace
