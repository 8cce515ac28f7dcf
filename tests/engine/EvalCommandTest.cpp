/*
 * Tests the eval command run through runCommand, which returns the exit code and the text written
 * to output and to errors. The fixture writes a CSV file with only a header and one with three
 * records. On success the command prints the value's kind and text with code 0. Evaluation errors
 * print to output with code 1. Bad arguments or unreadable files give code 2, with a message in
 * errors and nothing in output.
 */
#include "CommandRun.h"
#include "expr/ExprTestSupport.h"

#include "engine/EvalCommand.h"

#include <QFile>
#include <QTemporaryDir>

using namespace vq;
using namespace vq::test;

namespace {

class EvalCommandTest : public ExprTest
{
protected:
    EvalCommandTest()
    {
        m_headerOnly = m_dir.filePath(QStringLiteral("vazio.csv"));
        QFile header(m_headerOnly);
        EXPECT_TRUE(header.open(QIODevice::WriteOnly));
        header.write("NOME,QTD\n");
        header.close();
        m_csv = m_dir.filePath(QStringLiteral("clientes.csv"));
        QFile file(m_csv);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Three records let --row and --aggregate be checked: QTD sums to 12, and PRECO averages
        // 13.75 / 3, about 4.5833.
        file.write("NOME,QTD,PRECO,ATIVO,DESDE\n"
                   "Ana,3,2.5,true,2024-03-01\n"
                   "Bia,4,1.25,false,2023-12-31\n"
                   "Caio,5,10,true,2022-01-15\n");
    }

    CommandRun run(const QStringList &args) { return runCommand(evalCommand, args); }

    QTemporaryDir m_dir;
    QString m_csv;
    QString m_headerOnly;
};

TEST_F(EvalCommandTest, PrintsKindAndText)
{
    const struct
    {
        QStringList args;
        int code;
        const char *out;
    } cases[] = {
        {{"10 - 3 + 2"}, 0, "integer 9\n"},
        {{"7 / 0"}, 1, "error Cannot divide by 0\n"},
        {{"'Total: ' + 5"}, 0, "string Total: 5\n"},
        {{"not TRUE"}, 0, "boolean False\n"},
        {{"PAGENUMBER + COLUMNNUMBER"}, 0, "integer 0\n"},
        {{"DOBRO(21)"}, 1, "error Unknown function : DOBRO\n"},
        {{"A * 2", "--function", "A=1 + 1"}, 0, "integer 4\n"},
    };
    // Each case checks the code and the output, and that nothing went to errors, even for
    // evaluation errors.
    for (const auto &c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.out, QLatin1String(c.out)) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

TEST_F(EvalCommandTest, FieldsComeFromACsvRecord)
{
    const struct
    {
        QStringList args;
        const char *out;
    } cases[] = {
        {{"NOME", "--csv", m_csv}, "string Ana\n"},
        {{"QTD * PRECO", "--csv", m_csv, "--row", "2"}, "float 5\n"},
        {{"IF(ATIVO, 'sim', 'não')", "--csv", m_csv, "--row", "2"}, "string não\n"},
        {{"CLIENTES.NOME + '/' + [clientes.qtd]", "--csv", m_csv, "--row", "3"}, "string Caio/5\n"},
        {{"TYPEOF(DESDE)", "--csv", m_csv}, "string STRING\n"},
        {{"SUM(QTD)", "--csv", m_csv, "--aggregate"}, "integer 12\n"},
        {{"COUNT", "--csv", m_csv, "--aggregate", "--row", "2"}, "integer 2\n"},
        {{"MAX(NOME) + ' ' + AVERAGE(PRECO)", "--csv", m_csv, "--aggregate"},
         "string Caio 4.58333333333333\n"},
    };
    // --row counts records from 1, so row 2 is Bia with 4 * 1.25 = 5; with --aggregate it limits
    // the aggregates to the rows up to it, so COUNT up to row 2 gives 2.
    for (const auto &c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << c.args.join(' ').toStdString();
    }
}

TEST_F(EvalCommandTest, WrongArgumentsAndFilesAreReported)
{
    const struct
    {
        QStringList args;
        const char *errContains;
    } cases[] = {
        {{}, "usage: vortiq-cli eval"},
        {{"1", "2"}, "more than one expression"},
        {{"1", "--csv"}, "unknown or incomplete option \"--csv\""},
        {{"1", "--bogus"}, "unknown or incomplete option \"--bogus\""},
        {{"1", "--row", "2"}, "--row and --aggregate need --csv FILE"},
        {{"1", "--csv", m_csv, "--row", "x"}, "--row needs a record number"},
        {{"1", "--csv", m_csv, "--row", "9"}, "The CSV file clientes has no record 9 (it has 3)"},
        {{"1", "--csv", m_csv, "--aggregate", "--row", "9"}, "has no record 9"},
        {{"COUNT", "--csv", m_headerOnly, "--aggregate"}, "The CSV file vazio has no records"},
        {{"1", "--csv", "/nonexistent/none.csv"}, "Cannot read the CSV file /nonexistent/none.csv"},
        {{"1", "--function", "=2"}, "--function needs NAME=EXPRESSION"},
    };
    // Every case must exit with code 2 and write only to errors; each check looks for a fragment,
    // not the whole message.
    for (const auto &c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.errContains))) << r.err.toStdString();
    }
}

} // namespace
