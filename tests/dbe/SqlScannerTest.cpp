/*
 * Checks the static SqlScanner helpers, which read SQL text without running it. singleStatement
 * strips trailing semicolons, blanks and comments, and refuses a second statement or an
 * unterminated quote or comment. filterProblem refuses a filter that does not stay one expression.
 * firstKeyword finds the leading keyword, and replaceFileNames turns table file names into quoted
 * table names. Quoting depends on the dialect: Standard, the SQLite side, treats a backslash as
 * plain and brackets as quotes, while PostgreSql knows E'' escape strings and dollar quoting.
 */
#include "dbe/SqlScanner.h"

#include <gtest/gtest.h>

using vq::dbe::SqlScanner;
using Dialect = SqlScanner::Dialect;

TEST(SqlScanner, SingleStatementDropsTrailingSemicolonsAndRefusesASecond)
{
    const struct
    {
        const char *why;
        Dialect dialect;
        QString sql;
        QString expected; // empty: refused
    } rows[] = {
        {"plain", Dialect::Standard, "SELECT 1", "SELECT 1"},
        {"trailing semicolons and blanks", Dialect::Standard, " SELECT 1 ;; \n", "SELECT 1"},
        {"trailing comment", Dialect::Standard, "SELECT 1; -- fim", "SELECT 1"},
        {"semicolon in a string", Dialect::Standard, "SELECT ';' AS x", "SELECT ';' AS x"},
        {"semicolon in a quoted name", Dialect::Standard, "SELECT 1 AS \"a;b\"",
         "SELECT 1 AS \"a;b\""},
        {"semicolon in a trailing comment", Dialect::Standard, "SELECT 1 /* ; */", "SELECT 1"},
        {"semicolon in an inner comment", Dialect::Standard, "SELECT /* ; */ 1",
         "SELECT /* ; */ 1"},
        {"second statement", Dialect::Standard, "SELECT 1; DROP TABLE x", ""},
        {"second statement after string", Dialect::Standard, "SELECT 'a'';'; DELETE FROM x", ""},
        {"unterminated string", Dialect::Standard, "SELECT 'abc", ""},
        {"unterminated comment", Dialect::Standard, "SELECT 1 /* ", ""},
        {"only blanks", Dialect::Standard, " ; ", ""},
        {"backslash is plain in SQLite", Dialect::Standard, "SELECT 'a\\'; DROP TABLE x", ""},
        {"escape string hides nothing", Dialect::PostgreSql, "SELECT E'a\\'; DROP TABLE x'",
         "SELECT E'a\\'; DROP TABLE x'"},
        {"dollar quoting", Dialect::PostgreSql, "SELECT $f$;$f$", "SELECT $f$;$f$"},
        {"bracket is no quote on PostgreSQL", Dialect::PostgreSql, "SELECT a[1]; DROP TABLE x", ""},
        {"bracket quotes on SQLite", Dialect::Standard, "SELECT [a;b] FROM t",
         "SELECT [a;b] FROM t"},
    };
    // A refusal returns an empty string and fills problem; an accepted statement leaves problem
    // empty.
    for (const auto &row : rows) {
        QString problem;
        EXPECT_EQ(SqlScanner::singleStatement(row.sql, row.dialect, &problem), row.expected)
            << row.why;
        EXPECT_EQ(problem.isEmpty(), !row.expected.isEmpty()) << row.why;
    }
}

// A filter is refused for a second statement, closing its parenthesis early, any comment, an
// unterminated string or unbalanced parentheses.
TEST(SqlScanner, FilterMustStayOneExpression)
{
    const struct
    {
        QString filter;
        bool accepted;
    } rows[] = {
        {"CIDADE = 'São Paulo'", true},
        {"(VALOR > 10) AND (NOME LIKE 'A%')", true},
        {"NOME = 'x;y'", true},
        {"NOME = 'O''Brien'", true},
        {"1=1; DROP TABLE CLIENTES", false},
        {"1=1) UNION SELECT * FROM sqlite_master WHERE (1=1", false},
        {"1=1) --", false},
        {"NOME = 'x' -- resto", false},
        {"NOME = 'x' /* */", false},
        {"NOME = 'sem fim", false},
        {"((VALOR > 1)", false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(SqlScanner::filterProblem(row.filter, Dialect::Standard).isEmpty(), row.accepted)
            << row.filter.toStdString();
}

TEST(SqlScanner, FirstKeywordSkipsCommentsAndParentheses)
{
    // Comments and opening parentheses are skipped, and the keyword comes back in upper case.
    EXPECT_EQ(SqlScanner::firstKeyword("-- x\n ((select 1))", Dialect::Standard), "SELECT");
    EXPECT_EQ(
        SqlScanner::firstKeyword("/* a */ with t as (select 1) select * from t", Dialect::Standard),
        "WITH");
    // Text that starts with a string literal has no keyword, so the result is empty.
    EXPECT_EQ(SqlScanner::firstKeyword("'x'", Dialect::Standard), "");
}

TEST(SqlScanner, FileNamesBecomeTableNames)
{
    // The callback decides which bare names are tables, here only "clientes" in any letter case.
    const auto isTable = [](const QString &n) {
        return n.compare("clientes", Qt::CaseInsensitive) == 0;
    };
    // An unquoted name with the extension is replaced by the bare name in double quotes, and its
    // alias "c" is kept.
    EXPECT_EQ(SqlScanner::replaceFileNames("SELECT c.nome FROM clientes.csv c", "csv", isTable),
              "SELECT c.nome FROM \"clientes\" c");
    // A quoted name with the extension in another letter case loses the extension and keeps the
    // case of the text.
    EXPECT_EQ(SqlScanner::replaceFileNames("SELECT * FROM \"CLIENTES.CSV\"", "csv", isTable),
              "SELECT * FROM \"CLIENTES\"");
    // Not a table: left alone, as is text inside literals.
    EXPECT_EQ(SqlScanner::replaceFileNames("SELECT p.csv, 'clientes.csv' FROM p", "csv", isTable),
              "SELECT p.csv, 'clientes.csv' FROM p");
}
