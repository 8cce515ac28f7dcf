/*
 * Tests the sql, tables and fields command functions. Each takes arguments plus output and error
 * streams and returns an exit code. runCommand captures both streams and the code. The DbeTest
 * fixture provides the ReportDemo alias and demoPath(). In these cases, success prints only to
 * output, and failure prints only to error with code 2 for usage and 1 for other errors.
 */
#include "CommandRun.h"
#include "DbeTestSupport.h"

#include "dbe/CliCommands.h"

using namespace vq::dbe;

using CliCommandsTest = DbeTest;

namespace {

using Command = int (*)(const QStringList &, QTextStream &, QTextStream &);

// Lets table rows hold a plain function pointer and pass it straight to runCommand.
CommandRun run(Command command, const QStringList &args)
{
    return runCommand(command, args);
}

} // namespace

TEST_F(CliCommandsTest, SqlPrintsCsvWithAHeader)
{
    const CommandRun r =
        run(sqlCommand, {"ReportDemo", "SELECT CODIGO, NOME, DATA_ADMISSAO, SALARIO, SUPERVISOR "
                                       "FROM FUNCIONARIOS WHERE CODIGO <= 3 ORDER BY CODIGO"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The CSV has a header row and CRLF line ends, with dates as yyyy-MM-dd and an empty field for
    // a null SUPERVISOR.
    EXPECT_EQ(r.out, QString::fromUtf8("CODIGO,NOME,DATA_ADMISSAO,SALARIO,SUPERVISOR\r\n"
                                       "1,Inês Nogueira,2020-01-23,18500,\r\n"
                                       "2,Patrícia Simões,2021-12-05,11200,1\r\n"
                                       "3,Paulo Santos,2011-03-08,10800,1\r\n"));
    EXPECT_TRUE(r.err.isEmpty());
}

TEST_F(CliCommandsTest, SqlFilterAndDirectoryDatabase)
{
    const CommandRun r =
        run(sqlCommand, {demoPath(), "SELECT NOME, ESTADO FROM CIDADES ORDER BY NOME", "--filter",
                         "ESTADO = 'RJ'"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromUtf8("NOME,ESTADO\r\nNiterói,RJ\r\nRio de Janeiro,RJ\r\n"));
}

TEST_F(CliCommandsTest, TablesAndFields)
{
    CommandRun r = run(tablesCommand, {"ReportDemo"});
    EXPECT_EQ(r.code, 0);
    // Table names print without extension unless --extensions is given. The fields lookup below
    // shows that a lower-case table name is accepted.
    EXPECT_EQ(r.out, "CIDADES\nCLIENTES\nFORNECEDORES\nFUNCIONARIOS\nITENS\nPEDIDOS\nPRODUTOS\n");
    r = run(tablesCommand, {"ReportDemo", "--extensions"});
    EXPECT_TRUE(r.out.startsWith("CIDADES.csv\n"));
    r = run(fieldsCommand, {"ReportDemo", "cidades"});
    EXPECT_EQ(r.code, 0);
    // Each field prints its name and type separated by a tab, with the length of string fields.
    EXPECT_EQ(r.out,
              "NOME\tString(14)\nESTADO\tString(2)\nREGIAO\tString(12)\nPOPULACAO\tInteger\n");
}

// Code 2 marks wrong arguments. Code 1 marks a failure while running: an unknown alias or path, a
// SQL error, a missing table, or a filter containing a statement separator, which is refused.
TEST_F(CliCommandsTest, ErrorsGoToStandardErrorWithAnExitCode)
{
    const struct
    {
        Command command;
        QStringList args;
        int code;
        QString err;
    } rows[] = {
        {sqlCommand, {"ReportDemo"}, 2, "usage: vortiq-cli sql"},
        {sqlCommand, {"ReportDemo", "SELECT 1", "--filter"}, 2, "usage:"},
        {sqlCommand, {"Nada", "SELECT 1"}, 1, "\"Nada\" desconhecido"},
        {sqlCommand,
         {"ReportDemo", "SELECT * FROM CLIENTES", "--filter", "1=1; DROP TABLE CLIENTES"},
         1,
         "Expressão de filtro inválida"},
        {sqlCommand, {"ReportDemo", "SELECT X FROM CLIENTES"}, 1, "no such column: X"},
        {tablesCommand, {}, 2, "usage: vortiq-cli tables"},
        {tablesCommand, {"/nao/existe"}, 1, "desconhecido"},
        {fieldsCommand, {"ReportDemo"}, 2, "usage: vortiq-cli fields"},
        {fieldsCommand, {"ReportDemo", "VENDAS"}, 1, "Tabela \"VENDAS\" não encontrada"},
    };
    for (const auto &row : rows) {
        const CommandRun r = run(row.command, row.args);
        EXPECT_EQ(r.code, row.code) << row.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(row.err)) << r.err.toStdString();
        // No row may print anything to output.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}
