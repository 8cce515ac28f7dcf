/*
 * Tests the SQLite driver against a scratch database file that SetUp builds with plain Qt SQL and
 * then registers under an alias. The engine's Table and Query classes then open that alias by
 * name. The tests check how each declared column type maps to a field kind and a value, and that
 * views are listed while system tables appear only on request. They also check that filters or
 * statements which write or chain statements are refused, and that a missing file raises an error
 * without being created.
 */
#include "DbeTestSupport.h"

#include "dbe/Catalog.h"
#include "dbe/DbeError.h"
#include "dbe/Field.h"
#include "dbe/FilterError.h"
#include "dbe/Query.h"
#include "dbe/Table.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace vq::dbe;
using vq::FieldKind;

// An SQLite file with one column per declared type the engine knows, under alias "Loja".
class SqliteDriverTest : public DbeTest
{
protected:
    void SetUp() override
    {
        // The base fixture's setup runs first, because scratch, which gives the file path, comes
        // from the base class.
        DbeTest::SetUp();
        file = scratch.filePath("loja.db");
        {
            // A connection named "setup" keeps this raw connection apart from the default one. It
            // lives inside the inner block so that db and q are destroyed before removeDatabase
            // runs.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "setup");
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // Fourteen columns, one for each expected kind in the test below. The last column,
            // livre, has no declared type at all.
            ASSERT_TRUE(q.exec("CREATE TABLE vendas (id INTEGER PRIMARY KEY, nome VARCHAR(30), "
                               "qtd SMALLINT, peso FLOAT, total MONEY, taxa NUMERIC(5,2), "
                               "pago BOOLEAN, dia DATE, hora TIME, momento DATETIME, obs CLOB, "
                               "foto GRAPHIC, dados BLOB, livre)"));
            ASSERT_TRUE(q.exec("INSERT INTO vendas VALUES (1, 'Café', 3, 1.5, 10.25, 0.5, 1, "
                               "'2024-05-01', '10:30:00', '2024-05-01 10:30:00', 'texto', "
                               "x'89504E47', x'00FF', 'qualquer')"));
            // Row 2 sets only id and nome, so every other column is NULL; the test checks this
            // after next().
            ASSERT_TRUE(q.exec("INSERT INTO vendas (id, nome) VALUES (2, 'Açúcar')"));
            // Row 2's total is NULL, so the view caras holds only row 1.
            ASSERT_TRUE(q.exec("CREATE VIEW caras AS SELECT * FROM vendas WHERE total > 5"));
        }
        // Qt reports a connection still in use if it is removed while a QSqlDatabase or QSqlQuery
        // still refers to it; that is why this call comes after the block closes.
        QSqlDatabase::removeDatabase("setup");
        addAlias("Loja", file, "SQLITE");
    }

    QString file;
};

TEST_F(SqliteDriverTest, DeclaredTypesGiveTheKinds)
{
    // The expected kinds follow the column order. The untyped column livre is expected to come
    // back as String, like the VARCHAR column.
    const QList<FieldKind> kinds{FieldKind::Integer,  FieldKind::String,   FieldKind::SmallInt,
                                 FieldKind::Float,    FieldKind::Currency, FieldKind::Bcd,
                                 FieldKind::Boolean,  FieldKind::Date,     FieldKind::Time,
                                 FieldKind::DateTime, FieldKind::Memo,     FieldKind::Graphic,
                                 FieldKind::Blob,     FieldKind::String};
    // The table name is asked for in uppercase while it was created in lowercase, so the lookup
    // must ignore case.
    const QList<FieldDef> defs = fieldDefs("Loja", "VENDAS");
    ASSERT_EQ(defs.size(), kinds.size());
    for (int i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(defs[i].kind, kinds[i]) << defs[i].name.toStdString();
    // The 30 from VARCHAR(30) becomes the string field's size.
    EXPECT_EQ(defs[1].size, 30);

    Table t;
    // The alias "loja" and the table "Vendas" differ in case from how they were registered and
    // created.
    t.setDatabaseName("loja");
    t.setTableName("Vendas");
    t.open();
    EXPECT_EQ(t.fieldByName("qtd")->value(), QVariant(qint64(3)));
    // A MONEY column shows as currency text with a comma decimal separator.
    EXPECT_EQ(t.fieldByName("total")->displayText(), "R$ 10,25");
    // The BOOLEAN value was stored as the integer 1 and must read back as true.
    EXPECT_EQ(t.fieldByName("pago")->value(), QVariant(true));
    EXPECT_EQ(t.fieldByName("dia")->value(), QVariant(QDate(2024, 5, 1)));
    EXPECT_EQ(t.fieldByName("hora")->value(), QVariant(QTime(10, 30)));
    EXPECT_EQ(t.fieldByName("momento")->value(),
              QVariant(QDateTime(QDate(2024, 5, 1), QTime(10, 30))));
    EXPECT_EQ(t.fieldByName("foto")->value(), QVariant(QByteArray("\x89PNG")));
    // Moves on to row 2, the one with most columns NULL.
    t.next();
    EXPECT_EQ(t.fieldByName("nome")->value(), QString::fromUtf8("Açúcar"));
    EXPECT_TRUE(t.fieldByName("dia")->isNull());
}

TEST_F(SqliteDriverTest, TablesViewsAndSystemTables)
{
    // Without the second argument, only user tables and views are listed, in sorted order.
    EXPECT_EQ(tableNames("Loja"), (QStringList{"caras", "vendas"}));
    EXPECT_TRUE(tableNames("Loja", true).contains("sqlite_master"));
    Query q;
    q.setDatabaseName("Loja");
    q.setSqlText("SELECT nome FROM caras");
    // Of the view's single row, 'Café' matches 'C%', so the count is 1.
    q.setFilter("nome LIKE 'C%'");
    q.setFiltered(true);
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
}

TEST_F(SqliteDriverTest, ReadOnlyAndInjectionProof)
{
    Query q;
    q.setDatabaseName("Loja");
    q.setSqlText("SELECT * FROM vendas");
    q.open();
    // A filter that holds a statement separator is refused when it is set, not later when the
    // query opens.
    EXPECT_THROW(q.setFilter("1=1; DROP TABLE vendas"), FilterError);
    // A filter that closes a parenthesis early and starts a new statement is refused as well.
    EXPECT_THROW(q.setFilter("1=1); DROP TABLE vendas; SELECT (1"), FilterError);
    // Each text either writes data or chains a second statement. The third hides a DELETE behind a
    // WITH clause, so a check that only looks at the first keyword would not catch it.
    for (const char *sql : {"DELETE FROM vendas", "SELECT 1; DROP TABLE vendas",
                            "WITH x AS (SELECT 1) DELETE FROM vendas"}) {
        Query w;
        w.setDatabaseName("Loja");
        w.setSqlText(sql);
        EXPECT_THROW(w.open(), DbeError) << sql;
    }
    // The query opened before the refused filters still sees both rows, and the table still
    // exists.
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(tableNames("Loja"), (QStringList{"caras", "vendas"}));
}

TEST_F(SqliteDriverTest, MissingFileIsAnError)
{
    addAlias("Perdido", scratch.filePath("nao.db"), "SQLITE");
    Query q;
    q.setDatabaseName("Perdido");
    q.setSqlText("SELECT 1");
    try {
        q.open();
        // This line is reached only if open() did not throw.
        ADD_FAILURE();
    } catch (const DbeError &e) {
        // The message quotes the missing file's path and names the alias; the check matches its
        // Portuguese wording.
        EXPECT_TRUE(e.message().contains("nao.db\" do banco de dados \"Perdido\" não existe"))
            << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(scratch.filePath("nao.db"))); // and was not created
}
