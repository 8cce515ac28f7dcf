/*
 * Runs the command-line SQL builder on saved model files and checks its exit code and its two
 * output streams. The fixture builds a two-table linked model on one fake engine and saves it. The
 * command runs on a second engine with the same tables, so the database name and model must come
 * from the file alone.
 */
#include "CommandRun.h"
#include "FakeEngine.h"

#include "sqlbuilder/model/SqbCliCommand.h"
#include "sqlbuilder/model/SqbModel.h"
#include "sqlbuilder/model/SqbSession.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vq;

namespace {

CommandRun run(TSQBEngine &engine, const QStringList &args)
{
    // Binds the engine so that runCommand can invoke the command with only arguments and streams.
    const auto onEngine = [&engine](const QStringList &a, QTextStream &out, QTextStream &err) {
        return sqlBuilderCommandOn(engine, a, out, err);
    };
    return runCommand(onEngine, args);
}

class SqbCliCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Both engines get the same tables; only the first is named and loaded, so the second must
        // learn its database name from the file.
        for (FakeEngine *e : {&engine, &cliEngine}) {
            e->addTable("CLIENTES", {"CODIGO", "NOME"});
            e->addTable("PEDIDOS", {"NUMERO", "CLIENTE"});
        }
        engine.setDatabaseName("ReportDemo");
        engine.loadTables();
        session.addTable("CLIENTES", {10, 10});
        session.addTable("PEDIDOS", {200, 10});
        model.setTicked("CLIENTES", 2, true);
        model.addLink("CLIENTES", 1, "PEDIDOS", 2);
    }
    QString save()
    {
        const QString path = dir.filePath("m.qb");
        session.writeFile(path, {});
        return path;
    }

    QTemporaryDir dir;
    FakeEngine engine;
    SqbModel model;
    SqbSession session{engine, model};
    FakeEngine cliEngine;
};

TEST_F(SqbCliCommandTest, printsTheGeneratedSql)
{
    const CommandRun r = run(cliEngine, {save()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "SELECT  c.nome\nFROM  clientes c, pedidos p\nWHERE  c.codigo=p.cliente\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(cliEngine.databaseName(), "ReportDemo");
}

TEST_F(SqbCliCommandTest, printsWhatTheBuilderWouldShow)
{
    model.setColumnShown(0, false);
    CommandRun r = run(cliEngine, {save()});
    // Exit code 1, with the message on stderr, when the model yields no SQL or the file is not a
    // model.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Colunas não selecionadas.\n");

    QFile other(dir.filePath("x.qb"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("SELECT 1\r\n");
    other.close();
    r = run(cliEngine, {other.fileName()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Arquivo " + other.fileName() + " não é um Vortiq.\n");

    // Exit code 2 for a wrong number of arguments, whether none or two.
    EXPECT_EQ(run(cliEngine, {}).code, 2);
    EXPECT_EQ(run(cliEngine, {"a.qb", "b.qb"}).code, 2);
}

TEST_F(SqbCliCommandTest, reportsTablesLeftOutBeforeTheSql)
{
    const QString path = save();
    // With PEDIDOS gone from the command's database, the SQL is still printed with code 0, after a
    // warning on stderr; the link goes with the table.
    cliEngine.tables.removeLast();
    const CommandRun r = run(cliEngine, {path});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "SELECT  c.nome\nFROM  clientes c\n");
    EXPECT_TRUE(r.err.startsWith("Tabela PEDIDOS não pôde ser aberta")) << r.err.toStdString();
}

} // namespace
