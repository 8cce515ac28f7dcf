/*
 * Tests the text form of report file contents. The data-set entries come first in a fixed order,
 * then the report in object…end notation. Each data-set kind, an unnamed numeric kind and contents
 * whose filter copies differ must read back equal, encode to the same bytes and print the same
 * text again. Malformed text fails with messages that name the line.
 */
#include "ReportFileFixtures.h"

#include "kernel/VortiqError.h"
#include "reportfile/ReportFileFormat.h"
#include "reportfile/ReportFileText.h"

#include <gtest/gtest.h>

using namespace vq;

namespace {

// Returns the parse error, or a marker text, so a case that unexpectedly parses shows up in the
// comparison.
QString errorOf(const QString &text)
{
    try {
        ReportFileText::fromText(text);
    } catch (const VortiqError &error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

// Fixture contents with the given data-set kind and the table name CLIENTES.
ReportFileContents withKind(quint8 kind)
{
    ReportFileContents contents = queryContents();
    ReportFileDataSet dataSet = contents.dataSet();
    dataSet.kind = kind;
    dataSet.tableName = QStringLiteral("CLIENTES");
    contents.setDataSet(dataSet);
    return contents;
}

} // namespace

TEST(ReportFileText, WritesTheDataSetEntriesThenTheReport)
{
    ReportFileContents contents = queryContents();
    // Children are cleared so the text ends with the report's own properties.
    contents.report.children.clear();
    const QString text = ReportFileText::toText(contents);
    // A quote inside a string is doubled, so the stored value 'Recife', quotes included, is
    // written as '''Recife'''.
    EXPECT_EQ(text,
              QStringLiteral("DataSet = Query\n"
                             "DatabaseName = 'ReportDemo'\n"
                             "SQL = (\n"
                             "  'SELECT * FROM CLIENTES'\n"
                             "  'ORDER BY NOME')\n"
                             "FilterColumns = (\n"
                             "  (\n"
                             "    'DESCRIÇÃO'\n"
                             "    ''\n    ''\n    ''\n    ''\n    ''\n    ''\n    ''\n    '')\n"
                             "  (\n"
                             "    'CAMPOS DE DADOS'\n"
                             "    'CIDADE'\n"
                             "    ''\n    ''\n    ''\n    ''\n    ''\n    ''\n    '')\n"
                             "  (\n"
                             "    'OPERADORES'\n"
                             "    '='\n"
                             "    ''\n    ''\n    ''\n    ''\n    ''\n    ''\n    '')\n"
                             "  (\n"
                             "    'VALOR'\n"
                             "    '''Recife'''\n"
                             "    ''\n    ''\n    ''\n    ''\n    ''\n    ''\n    ''))\n"
                             "SpareFilterRow = (\n"
                             "  ''\n  ''\n  ''\n  'guardado')\n"
                             "object Report: TNotifyReport\n"
                             "  Left = 0\n"
                             "  Options = [FirstPageHeader]\n"
                             "  PrintIfEmpty = True\n"
                             "end\n"));
}

TEST(ReportFileText, EveryKindGoesToTextAndBackUnchanged)
{
    ReportFileContents unequalCopies = queryContents();
    // Altering one filter copy makes the copies unequal; only then is a FilterBlobs entry written
    // (checked below).
    unequalCopies.filterBlobs[4] = {QStringLiteral("só esta cópia")};
    const ReportFileContents cases[] = {
        withKind(ReportFileDataSet::NoDataSet), withKind(ReportFileDataSet::QueryDataSet),
        withKind(ReportFileDataSet::TableDataSet), withKind(7), unequalCopies};
    for (const ReportFileContents &contents : cases) {
        const QString text = ReportFileText::toText(contents);
        const ReportFileContents back = ReportFileText::fromText(text);
        // Each case must give equal contents, equal bytes and the same text when printed again.
        EXPECT_TRUE(back == contents) << text.toStdString();
        EXPECT_EQ(ReportFileFormat::toBytes(back), ReportFileFormat::toBytes(contents));
        EXPECT_EQ(ReportFileText::toText(back), text);
    }
    EXPECT_TRUE(ReportFileText::toText(unequalCopies).contains("FilterBlobs = ("));
    // For kind 7 the DataSet entry is followed directly by the report object, with no other
    // entries between.
    EXPECT_TRUE(ReportFileText::toText(withKind(7)).startsWith("DataSet = 7\nobject Report"));
}

TEST(ReportFileText, MalformedTextNamesTheLine)
{
    const QString object = QStringLiteral("object Report: TNotifyReport\nend\n");
    struct Case
    {
        QString text;
        QString message;
    };
    const Case cases[] = {
        {object, "Linha 1: falta a entrada DataSet"},
        {"DataSet = Query\n", "Linha 2: falta o objeto do relatório"},
        {"DataSet = Query\nSortBy = 'x'\n" + object, "Linha 2: entrada desconhecida SortBy"},
        {"DataSet = Maybe\n" + object,
         "Linha 1: DataSet deve ser None, Query, Table ou um número de 0 a 255"},
        {"DataSet = 256\n" + object,
         "Linha 1: DataSet deve ser None, Query, Table ou um número de 0 a 255"},
        {"DataSet = Table\nTableName = 3\n" + object, "Linha 2: TableName deve ser um texto"},
        {"DataSet = Query\nSQL = ('a' 1)\n" + object, "Linha 2: SQL deve ser uma lista de textos"},
        {"DataSet = Query\nFilterColumns = (() ())\n" + object,
         "Linha 2: FilterColumns deve ter 4 listas de textos"},
        {"DataSet = None\n" + object + "x", "Linha 4: texto a mais depois do fim"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.text), c.message) << c.text.toStdString();
}
