/*
 * Exercises the local driver against the demo database of CSV files: listing tables and fields
 * with their kinds, running queries, moving through a limited row window, filtering, refusing
 * anything but one reading statement, reporting errors, component ownership and removing stale
 * cache folders. Each test builds a Query or Table, gives it a database (an alias or a directory
 * path) and SQL or a table name, and calls open() before reading. Setters used after open() act on
 * the live dataset at once. A failed open() leaves the dataset inactive.
 */
#include "DbeTestSupport.h"

#include "dbe/Catalog.h"
#include "dbe/DbeError.h"
#include "dbe/Field.h"
#include "dbe/FilterError.h"
#include "dbe/Query.h"
#include "dbe/Table.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>

using namespace vq::dbe;
using vq::FieldKind;

using LocalDriverTest = DbeTest;

namespace {

// Collects one field's text from every record, starting with first(). It leaves the dataset at
// eof, so a caller that reads fields afterwards must move it first.
QStringList column(DataSet &d, const QString &field)
{
    QStringList values;
    for (d.first(); !d.eof(); d.next())
        values << d.fieldByName(field)->text();
    return values;
}

} // namespace

TEST_F(LocalDriverTest, ListsDemoTables)
{
    const QStringList tables{"CIDADES", "CLIENTES", "FORNECEDORES", "FUNCIONARIOS",
                             "ITENS",   "PEDIDOS",  "PRODUTOS"};
    EXPECT_EQ(tableNames("ReportDemo"), tables);
    // The second argument asks for system tables too; the list is unchanged, and the alias is
    // found whatever its letter case.
    EXPECT_EQ(tableNames("reportdemo", true), tables); // a directory has no system tables
    // The third argument keeps file extensions, so names come back as the files are named.
    EXPECT_EQ(tableNames("ReportDemo", false, true).first(), "CIDADES.csv");
    EXPECT_EQ(tableNames(demoPath()), tables); // a directory is a database too
    EXPECT_FALSE(isServerDatabase("ReportDemo"));
}

TEST_F(LocalDriverTest, FieldsOfATableWithTheirKinds)
{
    // The table is named here with its file extension and in lower case, while "PEDIDOS" below has
    // neither; both forms are accepted.
    const QList<FieldDef> defs = fieldDefs("ReportDemo", "clientes.csv");
    const QList<std::pair<QString, FieldKind>> expected{
        {"CODIGO", FieldKind::Integer},     {"NOME", FieldKind::String},
        {"CONTATO", FieldKind::String},     {"ENDERECO", FieldKind::String},
        {"BAIRRO", FieldKind::String},      {"CIDADE", FieldKind::String},
        {"ESTADO", FieldKind::String},      {"CEP", FieldKind::String},
        {"TELEFONE", FieldKind::String},    {"EMAIL", FieldKind::String},
        {"DATA_CADASTRO", FieldKind::Date}, {"LIMITE_CREDITO", FieldKind::Float},
        {"ATIVO", FieldKind::Boolean},      {"OBSERVACOES", FieldKind::Memo},
    };
    ASSERT_EQ(defs.size(), expected.size());
    for (int i = 0; i < defs.size(); ++i) {
        EXPECT_EQ(defs[i].name, expected[i].first);
        // The field name is streamed so that a failure shows which column got the wrong kind.
        EXPECT_EQ(defs[i].kind, expected[i].second) << defs[i].name.toStdString();
    }
    EXPECT_EQ(fieldNames("ReportDemo", "PEDIDOS").at(4), "DATA_HORA");
    // The fifth PEDIDOS column holds a date with a time, so its kind is DateTime rather than Date.
    EXPECT_EQ(fieldDefs("ReportDemo", "PEDIDOS").at(4).kind, FieldKind::DateTime);
}

TEST_F(LocalDriverTest, QueryWithJoinsAndTypedValues)
{
    Query q;
    q.setName("Query1");
    q.setDatabaseName("ReportDemo");
    // setSql takes the statement as a list of lines, and the trailing semicolon is accepted.
    q.setSql({"SELECT c.NOME, c.CIDADE, p.NUMERO, p.DATA, p.DATA_HORA, p.DATA_ENTREGA,",
              "       SUM(i.QUANTIDADE * i.PRECO_UNITARIO) AS BRUTO", //
              "FROM clientes c, pedidos p, itens i",
              "WHERE c.codigo = p.cliente AND i.pedido = p.numero",
              "GROUP BY p.numero ORDER BY p.NUMERO;"});
    q.open();
    ASSERT_TRUE(q.isActive());
    // After GROUP BY there is one record per order: 90 in the demo data.
    EXPECT_EQ(q.recordCount(), 90);
    EXPECT_EQ(q.fieldByName("numero")->value(), QVariant(qint64(1001)));
    EXPECT_EQ(q.fieldByName("NOME")->value(), QString::fromUtf8("Livraria Machado de Assis"));
    EXPECT_EQ(q.fieldByName("DATA")->value(), QVariant(QDate(2024, 1, 6)));
    // displayText formats a date as day/month/year, so a value of 6 January 2024 reads
    // "06/01/2024".
    EXPECT_EQ(q.fieldByName("DATA")->displayText(), "06/01/2024");
    EXPECT_EQ(q.fieldByName("DATA_HORA")->value(),
              QVariant(QDateTime(QDate(2024, 1, 6), QTime(11, 15, 30))));
    // A computed aggregate column has no declared type, yet it still gets the Float kind.
    EXPECT_EQ(q.fieldByName("BRUTO")->kind(), FieldKind::Float);
    // Orders not delivered yet have no delivery date.
    int nulls = 0;
    for (q.first(); !q.eof(); q.next())
        nulls += q.fieldByName("DATA_ENTREGA")->isNull() ? 1 : 0;
    // Both bounds are needed: some records must be null, and not all of them.
    EXPECT_GT(nulls, 0);
    EXPECT_LT(nulls, 90);
}

TEST_F(LocalDriverTest, ForwardAndBackAcrossTheWindow)
{
    Query q;
    q.setDatabaseName("ReportDemo");
    q.setSqlText("SELECT PEDIDO * 10 + ITEM AS K FROM ITENS ORDER BY PEDIDO, ITEM");
    q.setWindowSize(3); // moving back beyond 3 records runs the query again
    q.open();
    QList<qint64> forward;
    EXPECT_TRUE(q.bof());
    // next() on the last record sets eof without moving, so the loop still reads record 221 before
    // it stops, giving 222 values.
    for (; !q.eof(); q.next())
        forward << q.field(0)->value().toLongLong();
    ASSERT_EQ(forward.size(), 222);
    EXPECT_EQ(q.recordIndex(), 221); // next() past the end stays on the last record
    EXPECT_EQ(q.recordCount(), 222);
    QList<qint64> backward;
    // The loop walks back from record 221. After prior() reaches record 0 it reads that record,
    // and the next prior() only sets bof, which ends the loop.
    for (q.last(); !q.bof(); q.prior())
        backward.prepend(q.field(0)->value().toLongLong());
    // Prepending the current value and then removing it leaves the list as the loop built it.
    backward.prepend(q.field(0)->value().toLongLong());
    backward.removeFirst(); // prior() on the first record stays there and sets bof
    EXPECT_EQ(backward, forward);
    EXPECT_EQ(q.recordIndex(), 0);
    // Two next() calls from record 0 reach record 2 even though the query was run again on the way
    // back.
    q.next();
    q.next();
    EXPECT_EQ(q.field(0)->value().toLongLong(), forward[2]);
    EXPECT_FALSE(q.bof());
    // first() sets bof as well as moving, unlike reaching record 0 with prior().
    q.first();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.field(0)->value().toLongLong(), forward[0]);
}

TEST_F(LocalDriverTest, FilterNarrowsTheRecordsAndCanBeChanged)
{
    Query q;
    q.setDatabaseName("ReportDemo");
    q.setSqlText("SELECT NOME, CIDADE, ESTADO, LIMITE_CREDITO FROM CLIENTES ORDER BY NOME");
    q.open();
    // The spy counts stateChanged emissions, which shows when the filter actually takes effect.
    QSignalSpy changed(&q, &DataSet::stateChanged);
    // The filter grid joins conditions with " AND ".
    q.setFilter("ESTADO='SP' AND LIMITE_CREDITO>=3000");
    EXPECT_EQ(changed.count(), 0); // not filtered yet
    q.setFiltered(true);
    // Turning filtering on emits one change and applies the filter already set: 3 of the 40
    // clients match.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(column(q, "NOME"),
              (QStringList{"Café Colonial Gramado", "Escritório Contábil Lima & Souza",
                           "Ótica Visão Clara"}));
    // Replacing the filter while filtering is on applies the new one at once.
    q.setFilter(QString::fromUtf8("CIDADE = 'Belém'"));
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(column(q, "ESTADO"), QStringList(3, "PA"));
    q.setFiltered(false);
    // Turning filtering off brings back all 40 clients without closing the query.
    EXPECT_EQ(q.recordCount(), 40);
    // A filter stays in force when the query runs again.
    q.setFiltered(true);
    q.close();
    q.open();
    EXPECT_EQ(q.recordCount(), 3);
    // An empty filter filters nothing.
    q.setFilter("");
    EXPECT_EQ(q.recordCount(), 40);
}

TEST_F(LocalDriverTest, MalformedFilterRaisesFilterErrorAndKeepsTheRecords)
{
    Query q;
    q.setName("Query1");
    q.setDatabaseName("ReportDemo");
    q.setSqlText("SELECT NOME, ESTADO FROM CLIENTES ORDER BY NOME");
    q.setFilter("ESTADO='RJ'");
    q.setFiltered(true);
    q.open();
    // The count and the current record are taken after next(), so the loop below also checks that
    // the position survives a refused filter.
    const qint64 before = q.recordCount();
    q.next();
    const QString current = q.fieldByName("NOME")->text();
    // Each entry fails for a different reason: a bad name, a bad value, an incomplete expression,
    // a second statement, breaking out of the expression, or a comment.
    const QString bad[] = {
        "CIDADE_NAO_EXISTE = 1",       // unknown field
        "NOME = Ana",                  // a text value without quotes
        "ESTADO = ",                   // incomplete
        "ESTADO = 'RJ' OR",            //
        "1=1; DROP TABLE CLIENTES",    // a second statement
        "1=1) UNION SELECT 1, 2 --",   // escaping the expression
        "NOME = 'x' /* comentário */", //
    };
    for (const QString &filter : bad) {
        try {
            q.setFilter(filter);
            ADD_FAILURE() << "accepted: " << filter.toStdString();
        } catch (const FilterError &e) {
            // The message must name both the dataset and the refused filter text.
            EXPECT_TRUE(e.message().contains("Query1")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(filter)) << e.message().toStdString();
        }
        // A refused filter changes nothing: the old filter, the open state, the count and the
        // current record all stay.
        EXPECT_EQ(q.filter(), "ESTADO='RJ'");
        EXPECT_TRUE(q.isActive());
        EXPECT_EQ(q.recordCount(), before);
        EXPECT_EQ(q.fieldByName("NOME")->text(), current);
    }
    // Nothing was changed by any of them.
    EXPECT_EQ(fieldNames("ReportDemo", "CLIENTES").size(), 14);
    Query all;
    all.setDatabaseName("ReportDemo");
    all.setSqlText("SELECT * FROM CLIENTES");
    all.open();
    EXPECT_EQ(all.recordCount(), 40);
}

TEST_F(LocalDriverTest, BadFilterOnAClosedQueryFailsAtOpen)
{
    Query q;
    q.setDatabaseName("ReportDemo");
    q.setSqlText("SELECT * FROM CLIENTES");
    // On a closed query the filter is stored without being checked; the check happens in open().
    q.setFiltered(true);
    q.setFilter("NAO_EXISTE > 3");
    EXPECT_THROW(q.open(), FilterError);
    EXPECT_FALSE(q.isActive());
    // A broken query is the query's fault, not the filter's.
    q.setSqlText("SELECT * FROM CLIENTES WHERE");
    // FilterError is caught before DbeError, so a broken query that is reported as a filter error
    // shows up as its own failure.
    try {
        q.open();
        ADD_FAILURE();
    } catch (const FilterError &) {
        ADD_FAILURE() << "blamed the filter";
    } catch (const DbeError &e) {
        // The message must start with the driver's text for an SQL error in the database.
        EXPECT_TRUE(e.message().startsWith("Erro de SQL no banco de dados"))
            << e.message().toStdString();
    }
}

TEST_F(LocalDriverTest, OnlyOneReadingStatementRuns)
{
    // Each entry is either a second statement after a read or a statement that is not a read.
    const QString attempts[] = {
        "SELECT * FROM CLIENTES; DELETE FROM CLIENTES",
        "DELETE FROM CLIENTES",
        "DROP TABLE CLIENTES",
        "PRAGMA writable_schema = ON",
        "ATTACH DATABASE '/tmp/x.db' AS x",
    };
    for (const QString &sql : attempts) {
        Query q;
        q.setDatabaseName("ReportDemo");
        q.setSqlText(sql);
        EXPECT_THROW(q.open(), DbeError) << sql.toStdString();
    }
    Query q;
    q.setDatabaseName("ReportDemo");
    q.setSqlText("SELECT COUNT(*) FROM CLIENTES");
    q.open();
    // COUNT(*) comes back as qint64 40, which shows that no refused statement touched the table.
    EXPECT_EQ(q.field(0)->value(), QVariant(qint64(40)));
}

TEST_F(LocalDriverTest, TableDatasetReadsAllRecordsInFileOrder)
{
    Table t;
    t.setDatabaseName("ReportDemo");
    // The table is named in lower case, without its file extension.
    t.setTableName("produtos");
    t.open();
    EXPECT_EQ(t.recordCount(), 30);
    EXPECT_EQ(t.fieldByName("CODIGO")->value(), QVariant(qint64(1)));
    // A float shows with a comma as the decimal separator and no trailing zero: 24.90 displays as
    // "24,9".
    EXPECT_EQ(t.fieldByName("PRECO")->displayText(), "24,9");
    EXPECT_EQ(t.fieldByName("ATIVO")->value(), QVariant(true));
    // A Table takes the same filters as a Query; 6 of the 30 products are in that category.
    t.setFilter("CATEGORIA = 'Limpeza'");
    t.setFiltered(true);
    EXPECT_EQ(t.recordCount(), 6);
    // last() on a filtered table lands on the last matching record in file order.
    t.last();
    EXPECT_EQ(t.fieldByName("DESCRICAO")->text(), "Esponja dupla face (c/ 4)");
}

TEST_F(LocalDriverTest, ErrorsNameWhatIsWrong)
{
    // One alias points at a directory that does not exist and the other names a driver that is not
    // supported, so open() fails in a different way for each.
    addAlias("Sumido", scratch.filePath("nao-existe"), "STANDARD");
    addAlias("Estranho", demoPath(), "ORACLE");
    // An empty sql selects a Table on row.table; any other text builds a Query, so the blank " "
    // of the "empty SQL" row is run as a Query.
    const struct
    {
        const char *why;
        QString database, table, sql;
        QString message;
    } rows[] = {
        {"unknown alias", "NaoExiste", "", "SELECT 1", "\"NaoExiste\" desconhecido"},
        {"missing directory", "Sumido", "", "SELECT 1",
         "nao-existe\" do banco de dados \"Sumido\" não existe"},
        {"unsupported driver", "Estranho", "", "SELECT 1", "driver \"ORACLE\""},
        {"no database", "", "", "SELECT 1", "Nenhum banco de dados"},
        {"missing table", "ReportDemo", "VENDAS", "",
         "Tabela \"VENDAS\" não encontrada no banco de dados \"ReportDemo\""},
        {"SQL error", "ReportDemo", "", "SELECT NADA FROM CLIENTES", "no such column: NADA"},
        {"query on a missing table", "ReportDemo", "", "SELECT * FROM VENDAS",
         "no such table: VENDAS"},
        {"empty SQL", "ReportDemo", "", " ", "o texto SQL está vazio"},
    };
    for (const auto &row : rows) {
        std::unique_ptr<DataSet> d;
        if (row.sql.isEmpty()) {
            auto t = std::make_unique<Table>();
            t->setTableName(row.table);
            d = std::move(t);
        } else {
            auto q = std::make_unique<Query>();
            q->setSqlText(row.sql);
            d = std::move(q);
        }
        // The database is set after the dataset is built, so both kinds go through the same path.
        d->setDatabaseName(row.database);
        try {
            d->open();
            ADD_FAILURE() << row.why;
        } catch (const DbeError &e) {
            EXPECT_TRUE(e.message().contains(row.message))
                << row.why << ": " << e.message().toStdString();
        }
        // Every failed open() leaves the dataset inactive.
        EXPECT_FALSE(d->isActive());
    }
}

TEST_F(LocalDriverTest, FieldLookupAndClosedDatasets)
{
    Query q;
    q.setName("Query1");
    q.setDatabaseName("ReportDemo");
    q.setSqlText("SELECT NOME FROM FORNECEDORES");
    // A closed dataset reports eof, while next() and recordCount() throw.
    EXPECT_TRUE(q.eof());
    EXPECT_THROW(q.next(), DbeError);
    EXPECT_THROW(q.recordCount(), DbeError);
    q.open();
    // findField ignores letter case and returns the same Field object as fieldByName.
    EXPECT_EQ(q.findField("nome"), q.fieldByName("NOME"));
    // An unknown name gives nullptr from findField, but fieldByName throws with a message naming
    // the field and the dataset.
    EXPECT_EQ(q.findField("CIDADE"), nullptr);
    try {
        q.fieldByName("CIDADE");
        ADD_FAILURE();
    } catch (const DbeError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Campo \"CIDADE\" não encontrado em Query1."));
    }
    // Index 1 is past the single selected column, so it throws.
    EXPECT_THROW(q.field(1), DbeError);
    // Changing the SQL closes the query.
    q.setSqlText("SELECT CIDADE FROM FORNECEDORES");
    EXPECT_FALSE(q.isActive());
}

TEST_F(LocalDriverTest, DatasetsAreOwnedComponents)
{
    auto owner = std::make_unique<vq::Component>();
    // The QPointer turns null when the owner deletes the query, which the last check relies on.
    QPointer<Query> q = new Query(owner.get());
    q->setName("Query1");
    q->setDatabaseName("ReportDemo");
    q->setSqlText("SELECT * FROM CIDADES");
    q->open();
    // The owner finds the component by name whatever its letter case.
    EXPECT_EQ(owner->findComponent("query1"), q.data());
    // Both dataset classes report a class name with a leading "T".
    EXPECT_EQ(q->classInfo().className(), "TQuery");
    EXPECT_EQ(Table().classInfo().className(), "TTable");
    // Destroying the owner deletes the query it owns.
    owner.reset();
    EXPECT_TRUE(q.isNull());
}

TEST_F(LocalDriverTest, CacheFoldersOfEndedProcessesAreRemoved)
{
    // A process that has ended, and one that is still running (this one).
    QProcess ended;
    // Running "true" to its end gives the pid of a process that has ended; this test's own pid
    // stands for a running one.
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const QDir temp(QDir::tempPath());
    // The folder name carries the pid of the process it belongs to.
    const QString stale = temp.filePath(QStringLiteral("vortiq-dbe-%1-test").arg(endedPid));
    const QString live =
        temp.filePath(QStringLiteral("vortiq-dbe-%1-test").arg(QCoreApplication::applicationPid()));
    // Each folder gets an empty cache.db, so there is a file inside when cleanup runs.
    for (const QString &folder : {stale, live}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile copy(folder + QStringLiteral("/cache.db"));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    }
    Query q;
    q.setDatabaseName(demoPath());
    q.setSqlText("SELECT NOME FROM CIDADES");
    // Opening a query on the demo directory sets off the cleanup.
    q.open();
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(live));
    // The live folder is not removed by the driver, so the test removes it itself.
    QDir(live).removeRecursively();
}
