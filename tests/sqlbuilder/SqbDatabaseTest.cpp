/*
 * Runs the SQL builder against each database named by the test parameter. SetUp writes an alias
 * list into a scratch directory, adds the PostgreSQL alias only when VORTIQ_TEST_PG_HOST is set
 * and otherwise skips that parameter. Each test then loads the database into an engine, model and
 * session. Helpers turn demo table names into the database's own names and fields into item
 * indices, and they place, tick and link tables through the model. Expected results come from
 * reading whole tables with dbe::Table and comparing them with the engine's result query.
 */
#include "CommandRun.h"
#include "TestServices.h"

#include "dbe/AliasTable.h"
#include "dbe/Field.h"
#include "dbe/Query.h"
#include "dbe/Session.h"
#include "dbe/Table.h"
#include "kernel/VortiqError.h"
#include "sqlbuilder/TSQBForm.h"
#include "sqlbuilder/model/SqbCliCommand.h"
#include "sqlbuilder/model/SqbModel.h"
#include "sqlbuilder/model/SqbSession.h"
#include "sqlbuilder/model/TSQBEngineDBE.h"

#include <QFileInfo>
#include <QMap>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vq;

namespace {

// The builder on real databases: the demo data through the local driver ("ReportDemo") and,
// when scripts/test-services.sh started one, the same data on PostgreSQL ("VendasPG").
class SqbDatabaseTest : public testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        // The variable points into the scratch directory before the aliases are saved, so each
        // test writes its own file.
        qputenv("VORTIQ_DBE_CONFIG", scratch.filePath("dbe.ini").toUtf8());
        dbe::AliasTable aliases;
        aliases.addStandardAlias("ReportDemo", VORTIQ_SOURCE_DIR "/data/DATA", "STANDARD");
        const QString host = qEnvironmentVariable("VORTIQ_TEST_PG_HOST");
        if (!host.isEmpty())
            aliases.addStandardAlias("VendasPG",
                                     QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
                                         .arg(host, qEnvironmentVariable("VORTIQ_TEST_PG_PORT"),
                                              qEnvironmentVariable("VORTIQ_TEST_PG_DB"),
                                              qEnvironmentVariable("VORTIQ_TEST_PG_USER")),
                                     "POSTGRESQL");
        aliases.save();
        // The skip comes after the aliases are saved, and GTEST_SKIP inside SetUp keeps the test
        // body from running.
        if (database() == "VendasPG" && host.isEmpty())
            GTEST_SKIP() << "PostgreSQL is not running: VORTIQ_TEST_PG_HOST is not set "
                            "(scripts/test-services.sh starts it)";
        // The engine gets its database name before the session loads, because loadDatabase reads
        // through that engine.
        engine.setDatabaseName(database());
        session.loadDatabase();
    }
    // Closes the result and every dbe session and clears the variable, so the next test starts
    // with nothing open.
    void TearDown() override
    {
        engine.closeResult();
        dbe::Session::instance().closeAll();
        qunsetenv("VORTIQ_DBE_CONFIG");
    }

    QString database() const { return QString::fromLatin1(GetParam()); }

    // The database's own name for a demo table: "CLIENTES.csv" locally, "clientes" on a server.
    QString table(const QString &name) const
    {
        for (const QString &t : engine.tableNames())
            if (t.section(u'.', 0, 0).compare(name, Qt::CaseInsensitive) == 0)
                return t;
        ADD_FAILURE() << "no table " << name.toStdString();
        return name;
    }
    int item(const QString &tableName, const QString &field) const
    {
        return item(model, tableName, field);
    }
    // Looks up the field's index among the table box's items, ignoring case. A missing box or
    // field records a failure and gives 0.
    int item(const SqbModel &m, const QString &tableName, const QString &field) const
    {
        const SqbTableBox *box = m.table(table(tableName));
        for (int i = 0; box && i < box->items.size(); ++i)
            if (box->items.at(i).name.compare(field, Qt::CaseInsensitive) == 0)
                return i;
        ADD_FAILURE() << "no field " << field.toStdString();
        return 0;
    }
    void place(const QString &name, QPoint at)
    {
        // An empty string from addTable means the table was placed without error.
        EXPECT_EQ(session.addTable(table(name), at), QString());
    }
    void tick(const QString &tableName, const QString &field)
    {
        model.setTicked(table(tableName), item(tableName, field), true);
    }
    void link(const QString &t1, const QString &f1, const QString &t2, const QString &f2,
              int join = SqbLink::Inner)
    {
        model.addLink(table(t1), item(t1, f1), table(t2), item(t2, f2));
        // The new link is the last one in links(), so its index is size() - 1; it gets 0 and the
        // chosen join type as options.
        model.setLinkOptions(model.links().size() - 1, 0, join);
    }

    // Every record of a demo table, read through the engine's table dataset (no SQL joins).
    QList<QVariantMap> rows(const QString &name)
    {
        dbe::Table t;
        t.setDatabaseName(database());
        t.setTableName(table(name));
        t.open();
        QList<QVariantMap> result;
        for (t.first(); !t.eof(); t.next()) {
            QVariantMap row;
            for (int i = 0; i < t.fieldCount(); ++i)
                row.insert(t.field(i)->name().toUpper(), t.field(i)->value());
            result.append(row);
        }
        return result;
    }
    // The open result query's records, as numbers and texts.
    QList<QVariantList> resultRows()
    {
        QList<QVariantList> result;
        dbe::Query &q = engine.resultQuery();
        for (q.first(); !q.eof(); q.next()) {
            QVariantList row;
            for (int i = 0; i < q.fieldCount(); ++i)
                row.append(q.field(i)->value());
            result.append(row);
        }
        return result;
    }

    QTemporaryDir scratch;
    TSQBEngineDBE engine;
    SqbModel model;
    SqbSession session{engine, model};
};

// Tables are taken in sorted order, so CIDADES gets C and CLIENTES gets C2. Case is ignored
// because the two databases spell names differently. Field lists start with "*", and an unknown
// table throws VortiqError.
TEST_P(SqbDatabaseTest, listsTablesWithAliasesAndFields)
{
    const bool local = database() == "ReportDemo";
    EXPECT_EQ(table("CLIENTES"), local ? "CLIENTES.csv" : "clientes");
    // Sorted tables: CIDADES takes C, CLIENTES C2.
    EXPECT_EQ(engine.aliasOf(table("CIDADES")).toLower(), "c");
    EXPECT_EQ(engine.aliasOf(table("CLIENTES")).toLower(), "c2");
    const QStringList fields = engine.fieldNames(table("PEDIDOS"));
    ASSERT_GE(fields.size(), 3);
    EXPECT_EQ(fields.mid(0, 3).join(',').toUpper(), "*,NUMERO,CLIENTE");
    EXPECT_THROW(engine.fieldNames("NAO_EXISTE"), VortiqError);
}

TEST_P(SqbDatabaseTest, threeTablesJoinedGroupedAndSummedReturnTheExpectedRows)
{
    place("CLIENTES", {10, 10});
    place("PEDIDOS", {250, 10});
    place("ITENS", {500, 10});
    tick("CLIENTES", "ESTADO");
    tick("ITENS", "QUANTIDADE");
    tick("PEDIDOS", "NUMERO");
    link("CLIENTES", "CODIGO", "PEDIDOS", "CLIENTE");
    link("PEDIDOS", "NUMERO", "ITENS", "PEDIDO");
    // Columns follow the tick order: 0 is the grouped state, 1 the summed quantity sorted
    // descending and 2 the counted order number.
    model.setColumnGrouped(0, true);
    model.setColumnFunction(1, SqbFunction::Sum);
    model.setColumnSort(1, SqbSort::Desc);
    model.setColumnFunction(2, SqbFunction::Count);

    const QStringList sql = session.generateSql();
    const QString ext = database() == "ReportDemo" ? ".csv" : "";
    EXPECT_EQ(sql,
              QStringList({"SELECT  c2.estado, SUM(i.quantidade), COUNT(p.numero)",
                           "FROM  clientes" + ext + " c2, pedidos" + ext + " p, itens" + ext + " i",
                           "WHERE  c2.codigo=p.cliente AND p.numero=i.pedido",
                           "GROUP BY  c2.estado", "ORDER BY  2 DESC"}));

    // What the rows must be, worked out from the tables themselves.
    QMap<qint64, QString> stateOfClient;
    for (const QVariantMap &c : rows("CLIENTES"))
        stateOfClient.insert(c["CODIGO"].toLongLong(), c["ESTADO"].toString());
    QMap<qint64, qint64> clientOfOrder;
    for (const QVariantMap &p : rows("PEDIDOS"))
        clientOfOrder.insert(p["NUMERO"].toLongLong(), p["CLIENTE"].toLongLong());
    // Rebuilds the grouped result without SQL. An item whose order or client is missing is skipped
    // as the inner join would drop it; otherwise its quantity is added to its client's state and
    // that state's item count rises by one.
    QMap<QString, std::pair<qint64, qint64>> expected; // state -> quantity, items
    for (const QVariantMap &i : rows("ITENS")) {
        const qint64 order = i["PEDIDO"].toLongLong();
        if (!clientOfOrder.contains(order) || !stateOfClient.contains(clientOfOrder[order]))
            continue;
        auto &[quantity, items] = expected[stateOfClient[clientOfOrder[order]]];
        quantity += i["QUANTIDADE"].toLongLong();
        ++items;
    }
    // More than three states make the grouping check meaningful.
    ASSERT_GT(expected.size(), 3);

    engine.openResult(sql);
    const QList<QVariantList> result = resultRows();
    ASSERT_EQ(result.size(), expected.size());
    // Starting at the largest qint64 lets the first row pass; after that each sum must be no
    // larger than the one before, which checks ORDER BY 2 DESC.
    qint64 previous = std::numeric_limits<qint64>::max();
    for (const QVariantList &row : result) {
        const QString state = row.at(0).toString();
        ASSERT_TRUE(expected.contains(state)) << state.toStdString();
        EXPECT_EQ(row.at(1).toLongLong(), expected[state].first) << state.toStdString();
        EXPECT_EQ(row.at(2).toLongLong(), expected[state].second) << state.toStdString();
        EXPECT_LE(row.at(1).toLongLong(), previous) << "ORDER BY 2 DESC";
        previous = row.at(1).toLongLong();
    }
}

// Every client starts with a count of 0, and orders of unknown clients are ignored. The SQL's
// COUNT of the order number skips the nulls from the outer join, so clients without orders must
// come back as 0.
TEST_P(SqbDatabaseTest, leftOuterJoinKeepsClientsWithoutOrders)
{
    place("CLIENTES", {10, 10});
    place("PEDIDOS", {250, 10});
    tick("CLIENTES", "CODIGO");
    tick("PEDIDOS", "NUMERO");
    link("CLIENTES", "CODIGO", "PEDIDOS", "CLIENTE", SqbLink::LeftOuter);
    model.setColumnGrouped(0, true);
    model.setColumnSort(0, SqbSort::Asc);
    model.setColumnFunction(1, SqbFunction::Count);
    const QStringList sql = session.generateSql();
    // Four lines and no WHERE, because the outer join condition goes into the FROM line.
    ASSERT_EQ(sql.size(), 4);
    EXPECT_TRUE(sql.at(1).contains(" c2 LEFT OUTER JOIN pedidos")) << sql.at(1).toStdString();

    QMap<qint64, qint64> expected;
    for (const QVariantMap &c : rows("CLIENTES"))
        expected.insert(c["CODIGO"].toLongLong(), 0);
    for (const QVariantMap &p : rows("PEDIDOS"))
        if (expected.contains(p["CLIENTE"].toLongLong()))
            ++expected[p["CLIENTE"].toLongLong()];
    // Without a client that has no orders, this test could not tell an outer join from an inner
    // one.
    ASSERT_TRUE(std::count(expected.cbegin(), expected.cend(), 0) > 0)
        << "the demo data should have a client without orders";

    engine.openResult(sql);
    QMap<qint64, qint64> counted;
    for (const QVariantList &row : resultRows())
        counted.insert(row.at(0).toLongLong(), row.at(1).toLongLong());
    EXPECT_EQ(counted, expected);
}

// PEDIDOS is reached by outer links from both sides, so the generated SQL nests a join in
// parentheses. The counted column is hidden yet still sorted, and the result must still have one
// row per client.
TEST_P(SqbDatabaseTest, outerJoinsMeetingFromTwoSidesAndHiddenSortsRun)
{
    place("CLIENTES", {10, 10});
    place("PEDIDOS", {250, 10});
    place("ITENS", {10, 250});
    place("PRODUTOS", {250, 250});
    tick("CLIENTES", "CODIGO");
    tick("PRODUTOS", "PRECO");
    link("CLIENTES", "CODIGO", "PEDIDOS", "CLIENTE", SqbLink::LeftOuter);
    link("ITENS", "PRODUTO", "PRODUTOS", "CODIGO", SqbLink::LeftOuter);
    link("PEDIDOS", "NUMERO", "ITENS", "PEDIDO", SqbLink::LeftOuter);
    model.setColumnGrouped(0, true);
    model.setColumnFunction(1, SqbFunction::Count);
    model.setColumnShown(1, false);
    model.setColumnSort(1, SqbSort::Desc);
    const QStringList sql = session.generateSql();
    EXPECT_TRUE(sql.join(' ').contains("JOIN (")) << sql.join('\n').toStdString();

    engine.openResult(sql);
    // One row per client, with or without orders.
    EXPECT_EQ(resultRows().size(), rows("CLIENTES").size()) << sql.join('\n').toStdString();
}

// Drives the builder window through loading, placing, ticking, generating and running. Then it
// checks the result grid, saving the results twice to the same name, where the second attempt must
// raise one error, and bad SQL typed into the memo, which must raise a second error.
TEST_P(SqbDatabaseTest, theWindowRunsItsSqlOnTheResultsPage)
{
    RecordedMessages messages;
    RecordedDialogs dialogs;
    TSQBForm form(engine, messages, dialogs);
    form.loadDatabase();
    form.placeTable(table("PRODUTOS"), {20, 20});
    form.model().setTicked(table("PRODUTOS"), item(form.model(), "PRODUTOS", "DESCRICAO"), true);
    form.model().setTicked(table("PRODUTOS"), item(form.model(), "PRODUTOS", "PRECO"), true);
    form.generateSql();
    form.runQuery();
    EXPECT_TRUE(messages.all().isEmpty()) << messages.all().join('\n').toStdString();
    EXPECT_EQ(form.resultGrid()->model()->columnCount(), 2);
    EXPECT_GT(form.resultGrid()->model()->rowCount(), 10);
    // The result must have exactly as many records as a plain read of PRODUTOS.
    EXPECT_EQ(rows("PRODUTOS").size(), engine.resultQuery().recordCount());

    // The results go to a CSV file beside the chosen name; an existing one is not replaced.
    const QString file = scratch.filePath("precos.csv");
    dialogs.saveFiles.enqueue(file);
    form.saveResults();
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo(file).size() > 100);
    dialogs.saveFiles.enqueue(file);
    form.saveResults();
    EXPECT_EQ(messages.errors.size(), 1);

    form.memoSql()->setPlainText("SELECT nada FROM lugar_nenhum");
    form.runQuery();
    EXPECT_EQ(messages.errors.size(), 2);
}

TEST_P(SqbDatabaseTest, commandLinePrintsTheSqlOfAModelFile)
{
    place("CLIENTES", {10, 10});
    tick("CLIENTES", "NOME");
    const QString file = scratch.filePath("clientes.qb");
    session.writeFile(file, {});
    // Every session is closed before the command runs, so the command has to open the database
    // from the model file itself.
    dbe::Session::instance().closeAll();

    const CommandRun r = runCommand(sqlBuilderCommand, {file});
    EXPECT_EQ(r.code, 0);
    const QString ext = database() == "ReportDemo" ? ".csv" : "";
    EXPECT_EQ(r.out, "SELECT  c2.nome\nFROM  clientes" + ext + " c2\n");
    EXPECT_EQ(r.err, "");
}

// The name generator gives each instance the database name as its suffix; both names use only
// letters, as googletest's names require.
INSTANTIATE_TEST_SUITE_P(Databases, SqbDatabaseTest, testing::Values("ReportDemo", "VendasPG"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

} // namespace
