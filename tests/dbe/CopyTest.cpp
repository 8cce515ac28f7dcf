/*
 * Exercises copying an open dataset elsewhere: copyToTable into a CSV folder, an empty SQLite file
 * and, when the server variables are set, PostgreSQL, each read back and compared row by row;
 * copyToFile writing CSV text; the refusals for a closed source or a bad or taken table name; and
 * Connection::createTable fed by a row callback that fails part-way. Each test registers its
 * target aliases through addTargetDatabases first. Server tables are dropped afterwards through a
 * separate Qt connection, since the engine itself never drops them.
 */
#include "DbeTestSupport.h"
#include "FileSizeLimit.h"

#include "dbe/Catalog.h"
#include "dbe/Connection.h"
#include "dbe/DbeError.h"
#include "dbe/Field.h"
#include "dbe/Query.h"
#include "dbe/Table.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace vq::dbe;
using vq::FieldKind;

// Empty databases to copy into: "Saida" (a SQLite file) and, with the test server, "Pg".
class CopyTest : public DbeTest
{
protected:
    // Returns the aliases it registered, so callers learn from the list whether "Pg" exists and
    // whether a server table must be dropped later.
    QStringList addTargetDatabases()
    {
        const QString sqliteFile = scratch.filePath("saida.db");
        {
            // Opening a QSQLITE database creates the file. The inner scope destroys this handle
            // before removeDatabase runs, because Qt warns about removing a connection that is
            // still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "create");
            db.setDatabaseName(sqliteFile);
            EXPECT_TRUE(db.open()); // an empty database file
        }
        QSqlDatabase::removeDatabase("create");
        addAlias("Saida", sqliteFile, "SQLITE");
        // Without a server host only the SQLite target is returned, and every server step is
        // skipped.
        if (qEnvironmentVariableIsEmpty("VORTIQ_TEST_PG_HOST"))
            return {"Saida"};
        // The connection text is built from the same four environment variables that
        // dropServerTable reads, so both reach one server and database.
        addAlias("Pg",
                 QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
                     .arg(qEnvironmentVariable("VORTIQ_TEST_PG_HOST"),
                          qEnvironmentVariable("VORTIQ_TEST_PG_PORT"),
                          qEnvironmentVariable("VORTIQ_TEST_PG_DB"),
                          qEnvironmentVariable("VORTIQ_TEST_PG_USER")),
                 "POSTGRESQL");
        return {"Saida", "Pg"};
    }

    // The engine only reads and never drops; the test's own session cleans up the server.
    static void dropServerTable(const QString &table)
    {
        {
            // Uses its own connection name, "cleanup", so it never collides with "create" or with
            // the engine's connections, and it is removed after the scope for the same reason as
            // above.
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "cleanup");
            db.setHostName(qEnvironmentVariable("VORTIQ_TEST_PG_HOST"));
            db.setPort(qEnvironmentVariable("VORTIQ_TEST_PG_PORT").toInt());
            db.setDatabaseName(qEnvironmentVariable("VORTIQ_TEST_PG_DB"));
            db.setUserName(qEnvironmentVariable("VORTIQ_TEST_PG_USER"));
            EXPECT_TRUE(db.open());
            // The table name is streamed into the failure message so a leftover table on the
            // server can be found.
            EXPECT_TRUE(QSqlQuery(db).exec("DROP TABLE " + table)) << table.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase("cleanup");
    }
};

namespace {

// Walks from first() to eof() collecting every field value, and leaves the dataset at eof; callers
// reposition it afterwards if the position matters.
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
    const QStringList databases = addTargetDatabases();

    Query source;
    source.setDatabaseName("ReportDemo");
    source.setSqlText("SELECT NUMERO, DATA, DATA_HORA, DATA_ENTREGA, STATUS, FRETE, OBSERVACAO "
                      "FROM PEDIDOS ORDER BY NUMERO");
    // The filter keeps only NUMERO below 1030. The ASSERT below needs more than ten rows so that
    // the comparison covers a real run of records.
    source.setFilter("NUMERO < 1030");
    source.setFiltered(true);
    source.open();
    const QList<QVariantList> expected = rows(source);
    ASSERT_GT(expected.size(), 10);
    // first() then next() puts the source on record index 1, which the final check expects to be
    // unchanged after all the copies.
    source.first();
    source.next();

    struct Target
    {
        QString database, table;
    };
    // The folder target becomes Copia.csv, which is checked at the end. The server table name ends
    // with the process id so that runs sharing one server do not meet.
    QList<Target> targets{{folder, "Copia"}, {"Saida", "copia"}};
    if (databases.contains("Pg"))
        targets.append({"Pg", QStringLiteral("copia_%1").arg(QCoreApplication::applicationPid())});
    for (const Target &target : targets) {
        copyToTable(source, target.database, target.table);
        Query back;
        back.setDatabaseName(target.database);
        // ORDER BY 1 sorts on NUMERO, the first column, matching the source's order so that whole
        // row lists can be compared.
        back.setSqlText("SELECT * FROM " + target.table + " ORDER BY 1");
        back.open();
        // Columns 1 and 2 are DATA and DATA_HORA. Their Date and DateTime kinds must come back
        // from every driver, not just their values.
        EXPECT_EQ(back.fieldDefs().at(1).kind, FieldKind::Date) << target.database.toStdString();
        EXPECT_EQ(back.fieldDefs().at(2).kind, FieldKind::DateTime);
        EXPECT_EQ(rows(back), expected) << target.database.toStdString();
        // A table is never replaced.
        EXPECT_THROW(copyToTable(source, target.database, target.table.toUpper()), DbeError);
    }
    // A third target exists only when "Pg" was added, and only that one lives outside the scratch
    // directory.
    if (targets.size() > 2)
        dropServerTable(targets.last().table);
    EXPECT_TRUE(QFile::exists(folder + "/Copia.csv"));
    EXPECT_EQ(source.recordIndex(), 1); // the source's current record did not move
}

// Expects a header line, CRLF line ends and UTF-8 text. A NULL (the empty EMAIL of client 3) is
// written as nothing, while an empty text is written as "", so the two can still be told apart
// when the file is read back.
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
    // A path whose directories do not exist is refused with DbeError rather than created.
    EXPECT_THROW(copyToFile(q, scratch.filePath("nao/existe/x.csv")), DbeError);

    // A disk that fills up while writing leaves the earlier file whole.
    const QByteArray before = [&] {
        // Keeps the bytes of the two-row file just written, to prove below that a failed write
        // leaves it untouched.
        QFile again(path);
        return again.open(QIODevice::ReadOnly) ? again.readAll() : QByteArray();
    }();
    q.close();
    q.setSqlText("SELECT * FROM CLIENTES");
    q.open();
    {
        // The limit is sized to the earlier file, which is smaller than the output of all CLIENTES
        // rows, so the write cannot finish. The block bounds the limit's lifetime so the read-back
        // below is not affected.
        const FileSizeLimit fullDisk(before.size());
        EXPECT_THROW(copyToFile(q, path), DbeError);
    }
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Byte-for-byte equality shows the failed copy did not truncate or partly overwrite the
    // existing file.
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(CopyTest, ClosedSourceOrBadNameIsAnError)
{
    Query q;
    q.setDatabaseName("ReportDemo");
    q.setSqlText("SELECT 1 AS A");
    // The source is not open yet. scratch.path() is used directly as a folder database name.
    EXPECT_THROW(copyToTable(q, scratch.path(), "x"), DbeError);
    q.open();
    // A name climbing out of the folder with ".." is refused. Copying onto an existing table such
    // as CLIENTES is refused too, and the column count check confirms it kept its 14 columns.
    EXPECT_THROW(copyToTable(q, scratch.path(), "../fora"), DbeError);
    EXPECT_THROW(copyToTable(q, "ReportDemo", "CLIENTES"), DbeError);
    EXPECT_EQ(fieldNames("ReportDemo", "CLIENTES").size(), 14);
}

// A copy that fails half-way, because the source fails or the database refuses a row, ends
// with the failure's error and no table: the rows already written go with it.
TEST_F(CopyTest, FailedCopyLeavesNoTable)
{
    // Two fields, so the three-value bad row cannot be stored.
    const QList<FieldDef> fields{{"N", FieldKind::Integer, 0}, {"NOME", FieldKind::String, 20}};
    struct Case
    {
        const char *what;
        QList<QVariant> badRow; // the second row; empty makes the source fail there
        bool databaseError;     // else the source's own error comes through
    };
    const QList<Case> cases{
        {"source fails", {}, false},
        {"row refused", {3, "três", "sobra"}, true},
    };
    // Named like the other copies, which the server's table list test passes over.
    const QString table = QStringLiteral("copia_quebra_%1").arg(QCoreApplication::applicationPid());
    // For each target, both failure cases run against the same table name, then one successful
    // create proves that name is still free.
    for (const QString &database : addTargetDatabases()) {
        auto connection = Session::instance().connection(database);
        for (const Case &c : cases) {
            int given = 0;
            // The callback fills values and returns true for each row and false at the end. Call 1
            // gives {1, "um"}; call 2 either throws or gives the bad row; a third call returns
            // false.
            const auto source = [&](QList<QVariant> &values) {
                if (++given == 1) {
                    values = {1, "um"};
                    return true;
                }
                if (given > 2)
                    return false;
                if (c.badRow.isEmpty())
                    throw DbeError("a fonte falhou");
                values = c.badRow;
                return true;
            };
            // A database refusal arrives as an SQL error naming the alias, while the source's own
            // DbeError message passes through as it was thrown; only the start of the message is
            // checked.
            const QString expected =
                c.databaseError
                    ? QStringLiteral("Erro de SQL no banco de dados \"%1\"").arg(database)
                    : QStringLiteral("a fonte falhou");
            const std::string label = database.toStdString() + ": " + c.what;
            try {
                connection->createTable(table, fields, source);
                // createTable returning normally is itself a failure here.
                ADD_FAILURE() << label;
            } catch (const DbeError &e) {
                EXPECT_TRUE(e.message().startsWith(expected))
                    << label << ": " << e.message().toStdString();
            }
            // The table must be absent; the name is compared without case.
            EXPECT_FALSE(tableNames(database).contains(table, Qt::CaseInsensitive)) << label;
        }
        // The failures left the database usable: the same table can be made afterwards.
        int given = 0;
        // Trace: given 0 stores {0, "ok"} and returns 1 <= 2; given 1 stores {1, "ok"} and returns
        // true; given 2 returns 3 <= 2, false. That makes two rows, which the COUNT(*) below
        // expects.
        connection->createTable(table, fields, [&](QList<QVariant> &values) {
            values = {given, "ok"};
            return ++given <= 2;
        });
        Query back;
        back.setDatabaseName(database);
        back.setSqlText("SELECT COUNT(*) FROM " + table);
        back.open();
        EXPECT_EQ(back.field(0)->value().toInt(), 2) << database.toStdString();
        back.close();
        // Only the server table needs dropping; the SQLite file goes away with the scratch
        // directory.
        if (database == "Pg")
            dropServerTable(table);
    }
}
