#include "DbeTestSupport.h"

#include "dbe/Catalog.h"
#include "dbe/DbeError.h"
#include "dbe/Field.h"
#include "dbe/Query.h"
#include "dbe/Table.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace vq::dbe;
using vq::FieldKind;

using CopyTest = DbeTest;

namespace {

QList<QVariantList> rows(DataSet &d)
{
    QList<QVariantList> all;
    for (d.first(); !d.eof(); d.next()) {
        QVariantList row;
        for (int i = 0; i < d.fieldCount(); ++i)
            row << d.field(i)->value();
        all << row;
    }
    return all;
}

} // namespace

// Copies a filtered demo query to each kind of target and reads it back unchanged.
TEST_F(CopyTest, RowsSurviveACopyToEveryDriver)
{
    const QString folder = makeFolder("saida", {});
    const QString sqliteFile = scratch.filePath("saida.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "create");
        db.setDatabaseName(sqliteFile);
        ASSERT_TRUE(db.open()); // an empty database file
    }
    QSqlDatabase::removeDatabase("create");
    addAlias("Saida", sqliteFile, "SQLITE");

    Query source;
    source.setDatabaseName("ReportDemo");
    source.setSqlText("SELECT NUMERO, DATA, DATA_HORA, DATA_ENTREGA, STATUS, FRETE, OBSERVACAO "
                      "FROM PEDIDOS ORDER BY NUMERO");
    source.setFilter("NUMERO < 1030");
    source.setFiltered(true);
    source.open();
    const QList<QVariantList> expected = rows(source);
    ASSERT_GT(expected.size(), 10);
    source.first();
    source.next();

    struct Target
    {
        QString database, table;
    };
    QList<Target> targets{{folder, "Copia"}, {"Saida", "copia"}};
    if (!qEnvironmentVariableIsEmpty("VORTIQ_TEST_PG_HOST")) {
        addAlias("Pg",
                 QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
                     .arg(qEnvironmentVariable("VORTIQ_TEST_PG_HOST"),
                          qEnvironmentVariable("VORTIQ_TEST_PG_PORT"),
                          qEnvironmentVariable("VORTIQ_TEST_PG_DB"),
                          qEnvironmentVariable("VORTIQ_TEST_PG_USER")),
                 "POSTGRESQL");
        targets.append({"Pg", QStringLiteral("copia_%1").arg(QCoreApplication::applicationPid())});
    }
    for (const Target &target : targets) {
        copyToTable(source, target.database, target.table);
        Query back;
        back.setDatabaseName(target.database);
        back.setSqlText("SELECT * FROM " + target.table + " ORDER BY 1");
        back.open();
        EXPECT_EQ(back.fieldDefs().at(1).kind, FieldKind::Date) << target.database.toStdString();
        EXPECT_EQ(back.fieldDefs().at(2).kind, FieldKind::DateTime);
        EXPECT_EQ(rows(back), expected) << target.database.toStdString();
        // A table is never replaced.
        EXPECT_THROW(copyToTable(source, target.database, target.table.toUpper()), DbeError);
    }
    if (targets.size() > 2) { // the engine only reads; the test's own session cleans up
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "cleanup");
        db.setHostName(qEnvironmentVariable("VORTIQ_TEST_PG_HOST"));
        db.setPort(qEnvironmentVariable("VORTIQ_TEST_PG_PORT").toInt());
        db.setDatabaseName(qEnvironmentVariable("VORTIQ_TEST_PG_DB"));
        db.setUserName(qEnvironmentVariable("VORTIQ_TEST_PG_USER"));
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("DROP TABLE " + targets.last().table);
        db.close();
    }
    QSqlDatabase::removeDatabase("cleanup");
    EXPECT_TRUE(QFile::exists(folder + "/Copia.csv"));
    EXPECT_EQ(source.recordIndex(), 1); // the source's current record did not move
}

TEST_F(CopyTest, CopyToFileWritesCsvWithNullsAndQuotes)
{
    Query q;
    q.setDatabaseName("ReportDemo");
    q.setSqlText("SELECT CODIGO, NOME, EMAIL, '' AS VAZIO FROM CLIENTES WHERE CODIGO IN (3, 4)");
    q.open();
    const QString path = scratch.filePath("clientes.txt");
    copyToFile(q, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QString::fromUtf8("CODIGO,NOME,EMAIL,VAZIO\r\n"
                                "3,Restaurante Sabor Mineiro,,\"\"\r\n"
                                "4,Escritório Contábil Lima & Souza,"
                                "rogerio.souza@escritorio.com.br,\"\"\r\n"));
    EXPECT_THROW(copyToFile(q, scratch.filePath("nao/existe/x.csv")), DbeError);
}

TEST_F(CopyTest, ClosedSourceOrBadNameIsAnError)
{
    Query q;
    q.setDatabaseName("ReportDemo");
    q.setSqlText("SELECT 1 AS A");
    EXPECT_THROW(copyToTable(q, scratch.path(), "x"), DbeError);
    q.open();
    EXPECT_THROW(copyToTable(q, scratch.path(), "../fora"), DbeError);
    EXPECT_THROW(copyToTable(q, "ReportDemo", "CLIENTES"), DbeError);
    EXPECT_EQ(fieldNames("ReportDemo", "CLIENTES").size(), 14);
}
