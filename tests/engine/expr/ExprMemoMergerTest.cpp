/*
 * Tests ExprMemoMerger, which takes memo lines with {expression} parts and prepares each part
 * against datasets. Each merge then puts the current value's text in place of each part. After
 * prepare, merge may run any number of times and reads the record as it is at that moment.
 * unprepare gives back the original lines. An error prints as nothing.
 */
#include "ExprTestSupport.h"

#include "engine/expr/ExprMemoMerger.h"
#include "engine/expr/MemoryFieldSource.h"

using namespace vq;
using namespace vq::test;

namespace {

class ExprMemoMergerTest : public ExprTest
{
protected:
    ExprMemoMergerTest()
    {
        m_source.addField(QStringLiteral("NOME"), FieldKind::String, QStringLiteral("Ana"));
        m_source.addField(QStringLiteral("CIDADE"), FieldKind::String, QStringLiteral("Lisboa"));
        m_source.addField(QStringLiteral("OBS"), FieldKind::String, QString());
        m_source.addField(QStringLiteral("QTD"), FieldKind::Integer, 3);
    }

    // Each call prepares the shared merger again with the new lines before merging.
    QStringList merged(const QStringList &lines, bool removeBlankLines = false)
    {
        m_merger.prepare(lines, {&m_source});
        return m_merger.merge(removeBlankLines);
    }

    MemoryFieldSource m_source{QStringLiteral("CLIENTES")};
    ExprMemoMerger m_merger;
};

TEST_F(ExprMemoMergerTest, ValuesTakeThePlaceOfTheirBraces)
{
    // QTD / 2 gives float 1.5, printed as "1.5", and QTD > 1 prints as "True". Empty braces, a
    // lone "}" and an unclosed "{" stay as plain text.
    const struct
    {
        const char *line;
        const char *result;
    } cases[] = {
        {"Cliente: {NOME}, {CIDADE}", "Cliente: Ana, Lisboa"},
        {"{NOME}{CIDADE}", "AnaLisboa"},
        {"{QTD * 2} un. a {QTD / 2} = {QTD > 1}", "6 un. a 1.5 = True"},
        {"Total: {QTD / 0}.", "Total: ."}, // an error prints as nothing
        {"{UPPER(NOME) + '!'}", "ANA!"},
        {"sem chaves", "sem chaves"},
        // left to the implementation: "{}" and a lone "}" stay as text
        {"{} e {NOME}", "{} e Ana"},
        {"a } b {NOME}", "a } b Ana"},
        {"{NOME", "{NOME"},
        {"{a{NOME}}", "}"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(merged({QString::fromUtf8(c.line)}), QStringList(QString::fromUtf8(c.result)))
            << c.line;
}

TEST_F(ExprMemoMergerTest, BlankLinesGoOnlyWhenAsked)
{
    const QStringList lines = {"{NOME}", "{OBS}", "", "Fim"};
    EXPECT_EQ(merged(lines), QStringList({"Ana", "", "", "Fim"}));
    // When asked, the merger drops both the line whose only part printed empty and the line that
    // was empty already.
    EXPECT_EQ(merged(lines, true), QStringList({"Ana", "Fim"}));
    // A memo without expressions prints its lines as they are.
    EXPECT_EQ(merged({"a", "", "b"}, true), QStringList({"a", "", "b"}));
}

TEST_F(ExprMemoMergerTest, EachPrintShowsTheCurrentRecord)
{
    m_merger.prepare({"Cliente: {NOME}"}, {&m_source});
    EXPECT_EQ(m_merger.expressionCount(), 1);
    // strippedLines is the text with each brace part taken out.
    EXPECT_EQ(m_merger.strippedLines(), QStringList("Cliente: "));
    EXPECT_EQ(m_merger.merge(false), QStringList("Cliente: Ana"));
    m_source.setValue(0, QStringLiteral("Bia"));
    // The merger is not prepared again; the next merge simply reads the changed field.
    EXPECT_EQ(m_merger.merge(false), QStringList("Cliente: Bia"));
    EXPECT_EQ(m_merger.unprepare(), QStringList("Cliente: {NOME}"));
    EXPECT_FALSE(m_merger.isPrepared());
}

TEST_F(ExprMemoMergerTest, OnlyFieldsAndGlobalFunctionsAreReachable)
{
    // PAGENUMBER is a report function the merger cannot reach, so its error prints as nothing,
    // while AppName comes from the global list.
    EXPECT_EQ(merged({"{AppName} / {PAGENUMBER}"}), QStringList("Vortiq Professional / "));
}

} // namespace
