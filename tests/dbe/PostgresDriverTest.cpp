/*
 * Runs the same kinds of checks against a PostgreSQL server reached through the alias "Pg": table
 * and field listing with server types mapped to field kinds, text and bytea columns, joins with
 * filters and a query run again past a small window, two tables read at the same time, refusal of
 * writing statements, connection errors, and asking for a password. SetUp skips every test when
 * VORTIQ_TEST_PG_HOST is empty. Otherwise it registers the alias from the VORTIQ_TEST_PG_*
 * variables, so these must be set in the environment before the run.
 */
#include "DbeTestSupport.h"

#include "dbe/Catalog.h"
#include "dbe/DbeError.h"
#include "dbe/Field.h"
#include "dbe/FilterError.h"
#include "dbe/Query.h"
#include "dbe/Session.h"
#include "dbe/Table.h"

#include <QDateTime>

using namespace vq::dbe;
using vq::FieldKind;

// The demo data on the private server that scripts/test-services.sh starts, as alias "Pg".
class PostgresDriverTest : public DbeTest
{
protected:
    // The base SetUp runs first, so its setup is in place before the skip check and before the
    // alias is added.
    void SetUp() override
    {
        DbeTest::SetUp();
        // GTEST_SKIP inside SetUp marks the test as skipped and its body does not run.
        if (qEnvironmentVariableIsEmpty("VORTIQ_TEST_PG_HOST"))
            GTEST_SKIP() << "no PostgreSQL test server: VORTIQ_TEST_PG_HOST is unset (source "
                            "scripts/test-services.sh and run start_test_services)";
        addAlias("Pg", serverPath(qEnvironmentVariable("VORTIQ_TEST_PG_DB")), "POSTGRESQL");
    }

    // Builds a keyword=value connection string with host, port, database and user, and no
    // password.
    static QString serverPath(const QString &database)
    {
        return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
            .arg(qEnvironmentVariable("VORTIQ_TEST_PG_HOST"),
                 qEnvironmentVariable("VORTIQ_TEST_PG_PORT"), database,
                 qEnvironmentVariable("VORTIQ_TEST_PG_USER"));
    }
};

TEST_F(PostgresDriverTest, TablesAndKinds)
{
    QStringList names = tableNames("Pg");
    names.removeIf([](const QString &n) { return n.startsWith("copia_"); }); // CopyTest's
    EXPECT_EQ(names, (QStringList{"cidades", "clientes", "fornecedores", "funcionarios", "itens",
                                  "pedidos", "produtos"}));
    // Server tables have no file extensions, so asking to keep them gives the same list.
    EXPECT_EQ(tableNames("Pg", false, true), tableNames("Pg")); // no file extensions
    // Asking for system tables adds the server's catalog tables, such as pg_class.
    EXPECT_TRUE(tableNames("Pg", true).contains("pg_class"));
    EXPECT_TRUE(isServerDatabase("Pg"));

    const QList<FieldDef> defs = fieldDefs("Pg", "CLIENTES"); // letter case ignored
    ASSERT_EQ(defs.size(), 14);
    EXPECT_EQ(defs[0].kind, FieldKind::Integer);
    EXPECT_EQ(defs[1].kind, FieldKind::String);
    // A length-limited character column keeps its declared length, 60, as the field size.
    EXPECT_EQ(defs[1].size, 60);
    EXPECT_EQ(defs[10].kind, FieldKind::Date);
    // The numeric credit-limit column maps to Bcd, where the CSV file gave Float.
    EXPECT_EQ(defs[11].kind, FieldKind::Bcd);
    EXPECT_EQ(defs[12].kind, FieldKind::Boolean);
    EXPECT_EQ(defs[13].kind, FieldKind::String); // observacoes text: a string, never a memo
    // A small-integer column maps to SmallInt rather than Integer.
    EXPECT_EQ(fieldDefs("Pg", "itens").at(1).kind, FieldKind::SmallInt);
    EXPECT_EQ(fieldDefs("Pg", "pedidos").at(4).kind, FieldKind::DateTime);
}

TEST_F(PostgresDriverTest, TextColumnsAreStringsAndByteaIsABlob)
{
    Query q;
    q.setDatabaseName("Pg");
    // Each cast yields a different server type: text, varchar, char(2) and bytea. The first three
    // must all come back as String and the last as Blob.
    q.setSqlText("SELECT repeat('x', 300)::text AS longo, 'SP'::varchar AS codigo, "
                 "'ab'::char(2) AS par, '\\x00ff'::bytea AS dados");
    q.open();
    const struct
    {
        const char *field;
        FieldKind kind;
    } rows[] = {{"longo", FieldKind::String},
                {"codigo", FieldKind::String},
                {"par", FieldKind::String},
                {"dados", FieldKind::Blob}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.field);
        EXPECT_EQ(q.fieldByName(row.field)->kind(), row.kind);
    }
    EXPECT_EQ(q.fieldByName("longo")->text().size(), 300); // the whole value, not cut
    // The bytea value comes back as the same two bytes, the zero byte included.
    EXPECT_EQ(q.fieldByName("dados")->value().toByteArray(), QByteArray("\x00\xff", 2));
}

TEST_F(PostgresDriverTest, JoinsFiltersCountsAndNavigation)
{
    Query q;
    q.setDatabaseName("Pg");
    q.setSqlText("SELECT c.nome, p.numero, p.data, p.data_hora, p.valor_total\n"
                 "FROM clientes c JOIN pedidos p ON p.cliente = c.codigo ORDER BY p.numero");
    q.setWindowSize(2);
    q.open();
    EXPECT_EQ(q.recordCount(), 90);
    EXPECT_EQ(q.fieldByName("numero")->value(), QVariant(qint64(1001)));
    EXPECT_EQ(q.fieldByName("nome")->value(), QString::fromUtf8("Livraria Machado de Assis"));
    EXPECT_EQ(q.fieldByName("data")->value(), QVariant(QDate(2024, 1, 6)));
    EXPECT_EQ(q.fieldByName("data_hora")->value(),
              QVariant(QDateTime(QDate(2024, 1, 6), QTime(11, 15, 30))));
    // 347.72 is compared as a double, since the column may arrive as an exact numeric.
    EXPECT_DOUBLE_EQ(q.fieldByName("valor_total")->value().toDouble(), 347.72);
    // Five next() calls go from record 0 (order 1001) to record 5, and three prior() calls lead
    // back to record 2, which is order 1003.
    for (int i = 0; i < 5; ++i)
        q.next();
    q.prior();
    q.prior();
    q.prior(); // beyond the window of 2: the query runs again
    EXPECT_EQ(q.fieldByName("numero")->value(), QVariant(qint64(1003)));

    q.setFilter(QString::fromUtf8("nome = 'Livraria Machado de Assis' AND valor_total > 100"));
    q.setFiltered(true);
    // Only the count being non-zero is checked; the loop below checks that each record meets the
    // filter's amount condition.
    EXPECT_GT(q.recordCount(), 0);
    for (q.first(); !q.eof(); q.next())
        EXPECT_GT(q.fieldByName("valor_total")->value().toDouble(), 100);
    // Both refused filters leave the query open, with the filter that was in force before.
    EXPECT_THROW(q.setFilter("nome = Ana"), FilterError); // needs quotes
    EXPECT_THROW(q.setFilter("naoexiste > 1"), FilterError);
    EXPECT_TRUE(q.isActive());
}

TEST_F(PostgresDriverTest, TwoOpenDatasetsReadSideBySide)
{
    Table a, b;
    for (Table *t : {&a, &b}) {
        t->setDatabaseName("Pg");
        t->setTableName("itens");
        t->open();
    }
    int rows = 0;
    // a and b are advanced together, so each open dataset must keep its own place while the other
    // reads.
    for (; !a.eof(); a.next(), b.next(), ++rows)
        EXPECT_EQ(a.field(0)->value(), b.field(0)->value());
    // Both tables are read in full, all 222 rows.
    EXPECT_EQ(rows, 222);
}

TEST_F(PostgresDriverTest, NothingChangesThroughFiltersOrQueries)
{
    Query q;
    q.setDatabaseName("Pg");
    q.setSqlText("SELECT * FROM cidades");
    q.open();
    // These filters try to end the expression through the server's own quoting forms, dollar
    // quotes and escape strings. Whether each one throws does not matter here; what matters is the
    // row count afterwards.
    const QString filters[] = {
        "1=1; DROP TABLE cidades",
        "1=1); DELETE FROM cidades; SELECT (1",
        "nome = $$x$$; DROP TABLE cidades",
        "nome = E'\\''; DROP TABLE cidades; --'",
    };
    for (const QString &f : filters) {
        try {
            q.setFilter(f);
        } catch (const FilterError &) {
        }
    }
    // Each statement would write or lock rows, once inside a WITH and once through FOR UPDATE, so
    // open() must refuse it.
    const char *statements[] = {
        "DELETE FROM cidades",
        "SELECT 1; DELETE FROM cidades",
        "WITH d AS (DELETE FROM cidades RETURNING *) SELECT * FROM d",
        "SELECT * FROM cidades FOR UPDATE",
    };
    for (const char *sql : statements) {
        Query w;
        w.setDatabaseName("Pg");
        w.setSqlText(sql);
        EXPECT_THROW(w.open(), DbeError) << sql;
    }
    Query count;
    count.setDatabaseName("Pg");
    count.setSqlText("SELECT COUNT(*) FROM cidades");
    count.open();
    // The 18 rows are still there after every attempt.
    EXPECT_EQ(count.field(0)->value(), QVariant(qint64(18)));
}

TEST_F(PostgresDriverTest, UnreachableServerAndMissingDatabase)
{
    // Port 1 with a two-second connect timeout makes the connection fail quickly.
    addAlias("Longe", "host=127.0.0.1 port=1 dbname=x user=postgres connect_timeout=2",
             "POSTGRESQL");
    // This alias reaches the real server but names a database that does not exist.
    addAlias("SemBanco", serverPath("nao_existe"), "POSTGRESQL");
    for (const char *alias : {"Longe", "SemBanco"}) {
        Query q;
        q.setDatabaseName(alias);
        q.setSqlText("SELECT 1");
        try {
            q.open();
            ADD_FAILURE() << alias;
        } catch (const DbeError &e) {
            // The message starts by naming the alias, while driverText keeps the server's own
            // text.
            EXPECT_TRUE(e.message().startsWith(
                QStringLiteral("Não foi possível conectar ao banco de dados \"%1\"").arg(alias)))
                << e.message().toStdString();
            EXPECT_FALSE(e.driverText().isEmpty());
        }
    }
}

TEST_F(PostgresDriverTest, PasswordIsAskedForAndNeverStored)
{
    // scripts/test-services.sh makes this role log in with a password.
    const QString path =
        serverPath(qEnvironmentVariable("VORTIQ_TEST_PG_DB"))
            .replace("user=" + qEnvironmentVariable("VORTIQ_TEST_PG_USER"), "user=vortiq_senha");
    addAlias("Senha", path, "POSTGRESQL");
    // The provider gives the wrong answer first and the right one second; when the list runs out
    // it returns nullopt.
    QStringList answers{"errada", "segredo"};
    int asked = 0;
    Session::instance().setPasswordProvider([&](const Alias &alias) -> std::optional<QString> {
        EXPECT_EQ(alias.name, "Senha");
        ++asked;
        return answers.isEmpty() ? std::nullopt : std::optional(answers.takeFirst());
    });
    // A wrong password is the login's error; the next connection asks again.
    EXPECT_THROW(tableNames("Senha"), DbeError);
    EXPECT_EQ(asked, 1);
    EXPECT_NO_THROW(tableNames("Senha"));
    EXPECT_EQ(asked, 2);
    // Further sessions of the same database reuse it without asking.
    Query a, b;
    for (Query *q : {&a, &b}) {
        q->setDatabaseName("Senha");
        q->setSqlText("SELECT 1");
        q->open();
    }
    EXPECT_EQ(asked, 2);
    // The provider is removed and every session is closed, so the next connection must log in
    // again.
    Session::instance().setPasswordProvider({});
    Session::instance().closeAll();

    // Without a provider the server's refusal is the error; PGPASSWORD is the other way in.
    EXPECT_THROW(tableNames("Senha"), DbeError);
    // PGPASSWORD is the PostgreSQL client library's environment variable for a password; it is
    // unset right after so later tests do not see it.
    qputenv("PGPASSWORD", "segredo");
    EXPECT_NO_THROW(tableNames("Senha"));
    qunsetenv("PGPASSWORD");

    // The alias configuration file must not hold the password that was typed.
    QFile config(vq::dbe::AliasTable::defaultConfigPath());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_FALSE(config.readAll().contains("segredo"));
}
