/*
 * Checks reading and writing model files: the exact bytes written, round trips between two
 * independent engine and model pairs, text encodings, byte order marks and line ends, and damaged
 * or partly usable files. Damaged files throw with the line number and leave the model unchanged.
 * Files whose tables or fields no longer exist load what they can and return a list of problems.
 * The second pair stands for another session opening the file, so no state is shared.
 */
#include "FakeEngine.h"

#include "sqlbuilder/model/SqbModel.h"
#include "sqlbuilder/model/SqbModelFile.h"
#include "sqlbuilder/model/SqbSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vq;

namespace {

// Gives an empty array when the file cannot be opened.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper ends only the helper, not the calling test, which then fails on its
// later expectations.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class SqbModelFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Both engines get the same tables, including names with accented letters, so a file
        // written by one can be read by the other.
        for (FakeEngine *e : {&engine, &otherEngine}) {
            e->addTable("CLIENTES", {"CODIGO", "NOME", "CIDADE"});
            e->addTable("CIDADES", {"CODIGO", "NOME"});
            e->addTable("PEDIDOS", {"NUMERO", "CLIENTE", "VALOR"});
            e->addTable("FUNÇÕES", {"CÓDIGO", "DESCRIÇÃO"});
        }
        engine.setDatabaseName("ReportDemo");
        engine.loadTables();
    }

    // Two boxes linked Left Outer, a grouped column, a counted one sorted descending.
    void buildModel()
    {
        // The boxes go at (12, 30) and (240, 18). The ticks make three columns in tick order:
        // CIDADE, NUMERO, then "*".
        session.addTable("CLIENTES", {12, 30});
        session.addTable("PEDIDOS", {240, 18});
        model.setTicked("CLIENTES", 3, true);
        model.setTicked("PEDIDOS", 1, true);
        model.setTicked("CLIENTES", 0, true);
        model.addLink("CLIENTES", 1, "PEDIDOS", 2);
        // Link 0 gets option 3 and Left Outer, written as the last two values, 3,1, of its line.
        model.setLinkOptions(0, 3, SqbLink::LeftOuter);
        model.setColumnGrouped(0, true);
        model.setColumnSort(0, SqbSort::Asc);
        model.setColumnFunction(1, SqbFunction::Count);
        model.setColumnSort(1, SqbSort::Desc);
        // Column 2, the "*" column, is hidden, so its display field is written empty.
        model.setColumnShown(2, false);
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    FakeEngine engine;
    SqbModel model;
    SqbSession session{engine, model};
    FakeEngine otherEngine;
    SqbModel otherModel;
    SqbSession otherSession{otherEngine, otherModel};
    // The values 40, 50, 600, 800 give the first [Options] line, and true, 150, false, 200 the
    // second, written as 1,150,0,200.
    SqbFileContent::Window window{false, 40, 50, 600, 800, true, 150, false, 200};
};

TEST_F(SqbModelFileTest, writesTheDocumentedLayout)
{
    buildModel();
    session.writeFile(path("a.qb"), window);
    // Lines end in CR LF and each record ends with a semicolon. Table lines give the position's
    // second coordinate first, so (12, 30) is written as 30,12.
    EXPECT_EQ(fileBytes(path("a.qb")), QByteArray("# SQLBuilder\r\n"
                                                  "# N\xe3o alterar este arquivo !\r\n"
                                                  "[Options]\r\n"
                                                  "40,50,600,800;\r\n"
                                                  "1,150,0,200;\r\n"
                                                  "[Database]\r\n"
                                                  "ReportDemo,0;\r\n"
                                                  "[Tables]\r\n"
                                                  "CLIENTES,30,12,1,0,0,1;\r\n"
                                                  "PEDIDOS,18,240,0,1,0,0;\r\n"
                                                  "[Links]\r\n"
                                                  "CLIENTES,1,PEDIDOS,2,3,1;\r\n"
                                                  "[Columns]\r\n"
                                                  "1,CIDADE,CLIENTES,Exibir,Asc,,Grupo;\r\n"
                                                  "2,NUMERO,PEDIDOS,Exibir,Desc,Count,;\r\n"
                                                  "3,*,CLIENTES,,,,;\r\n"
                                                  "[End]\r\n"));
}

TEST_F(SqbModelFileTest, roundTripGivesIdenticalBytesAndModel)
{
    buildModel();
    // A third table with a non-ASCII name, and system tables turned on, widen what the round trip
    // covers.
    session.addTable("FUNÇÕES", {400, 400});
    model.setTicked("FUNÇÕES", 2, true);
    engine.setShowSystemTables(true);

    // One session writes, the other reads and writes again; both files must be byte-identical, for
    // a normal and for a maximized window.
    for (bool maximized : {false, true}) {
        window.maximized = maximized;
        session.writeFile(path("a.qb"), window);
        SqbFileContent::Window readWindow;
        EXPECT_TRUE(otherSession.readFile(path("a.qb"), &readWindow).isEmpty());
        otherSession.writeFile(path("b.qb"), readWindow);
        EXPECT_EQ(fileBytes(path("a.qb")), fileBytes(path("b.qb")));
        EXPECT_EQ(otherModel.tables(), model.tables());
        EXPECT_EQ(otherModel.links(), model.links());
        EXPECT_EQ(otherModel.columns(), model.columns());
        EXPECT_EQ(otherEngine.databaseName(), "ReportDemo");
        EXPECT_TRUE(otherEngine.showSystemTables());
        EXPECT_EQ(readWindow.maximized, maximized);
    }
    // Latin-1 holds these names, so the file stays 8-bit.
    EXPECT_TRUE(fileBytes(path("a.qb"))
                    .contains("FUN\xc7\xd5"
                              "ES,400,400,0,0,1;"));
}

TEST_F(SqbModelFileTest, namesOutsideLatin1AreWrittenAndReadAsUtf8)
{
    // These names do not fit Latin-1, so the whole file, header comment included, is written in
    // UTF-8.
    for (FakeEngine *e : {&engine, &otherEngine})
        e->addTable("ПРОДУКТЫ", {"ЦЕНА"});
    engine.loadTables();
    session.addTable("ПРОДУКТЫ", {5, 5});
    model.setTicked("ПРОДУКТЫ", 1, true);
    session.writeFile(path("u.qb"), window);
    EXPECT_TRUE(fileBytes(path("u.qb")).contains("# N\xc3\xa3o alterar"));
    EXPECT_TRUE(otherSession.readFile(path("u.qb")).isEmpty());
    EXPECT_EQ(otherModel.columns(), model.columns());
}

TEST_F(SqbModelFileTest, otherFirstLineIsRefusedAndTheModelStays)
{
    buildModel();
    const auto tables = model.tables();
    const auto columns = model.columns();
    // The cases are a near-miss header, an empty file, binary bytes and the header on the second
    // line. Each is refused with the same message and leaves the model and database name as they
    // were.
    for (const QByteArray &bytes :
         {QByteArray("# SQLBuilde\r\n[Options]\r\n"), QByteArray(),
          QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), QByteArray("[Options]\r\n# SQLBuilder\r\n")}) {
        writeBytes(path("x.txt"), bytes);
        try {
            session.readFile(path("x.txt"));
            ADD_FAILURE() << "read " << bytes.toStdString();
        } catch (const VortiqError &e) {
            // The message carries the absolute path even though a temporary-directory path was
            // passed in.
            EXPECT_EQ(e.message(), "Arquivo " + QFileInfo(path("x.txt")).absoluteFilePath()
                                       + " não é um Vortiq.");
        }
        EXPECT_EQ(model.tables(), tables);
        EXPECT_EQ(model.columns(), columns);
        EXPECT_EQ(engine.databaseName(), "ReportDemo");
    }
}

TEST_F(SqbModelFileTest, damagedFilesNameTheLineAndChangeNothing)
{
    buildModel();
    session.writeFile(path("good.qb"), window);
    // The good file is read as Latin-1 so that cases can edit it as text and write it back byte
    // for byte.
    const QString good = QString::fromLatin1(fileBytes(path("good.qb")));
    const auto tables = model.tables();

    const struct
    {
        const char *what;
        QString from;
        QString to;
        int line;
    } cases[] = {
        {"no [Options]", "[Options]\r\n", "", 3},
        {"window not numbers", "40,50,600,800;", "40,cinquenta,600,800;", 4},
        {"window missing a value", "40,50,600,800;", "40,50,600;", 4},
        {"display flag out of range", "1,150,0,200;", "2,150,0,200;", 5},
        {"no database line", "ReportDemo,0;\r\n", "", 7},
        {"table position not a number", "CLIENTES,30,12,", "CLIENTES,3x,12,", 9},
        {"tick other than 0 or 1", "CLIENTES,30,12,1,0,0,1;", "CLIENTES,30,12,1,0,7,1;", 9},
        {"empty table name", "PEDIDOS,18,240,", ",18,240,", 10},
        {"no [Links]", "[Links]\r\n", "", 11},
        {"operator beyond <>", "CLIENTES,1,PEDIDOS,2,3,1;", "CLIENTES,1,PEDIDOS,2,6,1;", 12},
        {"join type beyond Full Outer", "PEDIDOS,2,3,1;", "PEDIDOS,2,3,4;", 12},
        {"negative item", "CLIENTES,1,PEDIDOS", "CLIENTES,-1,PEDIDOS", 12},
        {"column number zero", "2,NUMERO", "0,NUMERO", 15},
        {"unknown function", "Desc,Count,;", "Desc,Median,;", 15},
        {"column missing its group", "3,*,CLIENTES,,,,;", "3,*,CLIENTES,,,;", 16},
        {"no [End]", "[End]\r\n", "", 16},
        {"file cut short", good.mid(good.indexOf("[Links]")), "", 10},
    };
    for (const auto &c : cases) {
        QString text = good;
        ASSERT_TRUE(text.contains(c.from)) << c.what;
        text.replace(c.from, c.to);
        writeBytes(path("bad.qb"), text.toLatin1());
        try {
            session.readFile(path("bad.qb"));
            ADD_FAILURE() << c.what << " was read";
        } catch (const VortiqError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("danificado na linha %1:").arg(c.line)))
                << c.what << ": " << e.message().toStdString();
        }
        // Whatever fails, the model's tables stay as they were before the read.
        EXPECT_EQ(model.tables(), tables) << c.what;
    }

    // Messages name what is wrong in readable Portuguese.
    QString text = good;
    // 9 lies well beyond the join types, and the message must name the bad value in words.
    text.replace("PEDIDOS,2,3,1;", "PEDIDOS,2,3,9;");
    writeBytes(path("bad.qb"), text.toLatin1());
    try {
        session.readFile(path("bad.qb"));
        ADD_FAILURE() << "a join type of 9 was read";
    } catch (const VortiqError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("tipo de ligação")))
            << e.message().toStdString();
    }
}

TEST_F(SqbModelFileTest, aByteOrderMarkAndAnyLineEndsAreRead)
{
    buildModel();
    session.writeFile(path("good.qb"), window);
    const QByteArray good = fileBytes(path("good.qb"));
    QByteArray crOnly = good;
    crOnly.replace("\r\n", "\r");
    // A byte order mark before the header and bare CR line ends are both accepted.
    for (const QByteArray &variant : {"\xEF\xBB\xBF" + good, crOnly}) {
        writeBytes(path("variant.qb"), variant);
        EXPECT_NO_THROW(otherSession.readFile(path("variant.qb")));
        EXPECT_EQ(otherModel.tables().size(), model.tables().size());
    }
}

TEST_F(SqbModelFileTest, tablesTheDatabaseLacksAreLeftOutWithAMessage)
{
    buildModel();
    session.writeFile(path("a.qb"), window);
    QString text = QString::fromLatin1(fileBytes(path("a.qb")));
    // PEDIDOS is gone from the other database; CIDADES gained a field since the file was saved.
    otherEngine.tables.removeAt(2);
    // The inserted CIDADES line has more tick flags than the table has rows, and its link points
    // at row 9. The table loads, but that link is reported.
    text.replace("[Links]\r\n",
                 "CIDADES,0,0,0,1,1,1,1,1;\r\n[Links]\r\nCLIENTES,2,CIDADES,9,0,0;\r\n");
    writeBytes(path("a.qb"), text.toLatin1());

    const QStringList problems = otherSession.readFile(path("a.qb"));
    // Four problems in file order: the missing table, each link that cannot be placed, then the
    // column whose table is gone.
    ASSERT_EQ(problems.size(), 4) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("Tabela PEDIDOS não pôde ser aberta e foi ignorada"));
    EXPECT_TRUE(problems[1].startsWith("Ligação entre CLIENTES e CIDADES ignorada"));
    EXPECT_TRUE(problems[2].startsWith("Ligação entre CLIENTES e PEDIDOS ignorada"));
    EXPECT_TRUE(problems[3].startsWith("Coluna NUMERO de PEDIDOS ignorada"));
    ASSERT_EQ(otherModel.tables().size(), 2);
    EXPECT_EQ(otherModel.tables().at(1).items.size(), 3);
    EXPECT_TRUE(otherModel.tables().at(1).items.at(2).ticked);
    EXPECT_EQ(otherModel.columns().size(), 2);
    EXPECT_TRUE(otherModel.links().isEmpty());
}

TEST_F(SqbModelFileTest, aColumnOfAFieldTheTableLacksIsLeftOut)
{
    buildModel();
    session.writeFile(path("a.qb"), window);
    QString text = QString::fromLatin1(fileBytes(path("a.qb")));
    ASSERT_TRUE(text.contains("3,*,CLIENTES,"));
    // Column fields reach the SQL as written: one the table lacks must not get there.
    text.replace("3,*,CLIENTES,", "3,NOME FROM x; --,CLIENTES,");
    writeBytes(path("a.qb"), text.toLatin1());
    const QStringList problems = otherSession.readFile(path("a.qb"));
    ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
    EXPECT_EQ(problems[0], "Coluna NOME FROM x; -- de CLIENTES ignorada: o campo não existe na "
                           "tabela.");
    for (const SqbColumn &c : otherModel.columns())
        EXPECT_NE(c.field, "NOME FROM x; --");
}

TEST_F(SqbModelFileTest, unreachableDatabaseLeavesEveryTableOut)
{
    buildModel();
    session.writeFile(path("a.qb"), window);
    otherEngine.failListing = true;
    otherEngine.tables.clear();
    // The six problems match the file's two tables, one link and three columns, one for each. The
    // database name still comes from the file.
    EXPECT_EQ(otherSession.readFile(path("a.qb")).size(), 6);
    EXPECT_TRUE(otherModel.isEmpty());
    EXPECT_EQ(otherEngine.databaseName(), "ReportDemo");
}

TEST_F(SqbModelFileTest, missingOrUnwritableFilesGiveClearMessages)
{
    try {
        // A missing file throws, with a message ending in its name.
        session.readFile(path("nada.qb"));
        ADD_FAILURE();
    } catch (const VortiqError &e) {
        EXPECT_TRUE(e.message().endsWith("nada.qb não encontrado.")) << e.message().toStdString();
    }
    // Writing into a folder that does not exist throws.
    EXPECT_THROW(session.writeFile(path("sem/pasta/a.qb"), window), VortiqError);

    // A separator inside a value could not be read back: refuse instead of writing a bad file.
    buildModel();
    session.writeFile(path("a.qb"), window);
    const QByteArray before = fileBytes(path("a.qb"));
    // The existing file is compared byte for byte afterwards, so the refused write must not have
    // touched it.
    engine.setDatabaseName("/dados/vendas,2024");
    EXPECT_THROW(session.writeFile(path("a.qb"), window), VortiqError);
    EXPECT_EQ(fileBytes(path("a.qb")), before);
}

} // namespace
