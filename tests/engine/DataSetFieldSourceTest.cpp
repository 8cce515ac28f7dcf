/*
 * Tests DataSetFieldSource, which gives the expression evaluator the current record of a
 * dbe::Table. The fixture writes a two-row CSV file, opens it as table Itens and wraps the table
 * in the source. The tests then move the table between records and check values, types and names,
 * and what a closed table gives back.
 */
#include "expr/ExprTestSupport.h"

#include "dbe/Table.h"
#include "engine/DataSetFieldSource.h"

#include <QFile>
#include <QTemporaryDir>

using namespace vq;
using namespace vq::test;

namespace {

// A local table on a small CSV file, evaluated record by record as a report does.
class DataSetFieldSourceTest : public ExprTest
{
protected:
    DataSetFieldSourceTest()
    {
        QFile file(m_dir.filePath(QStringLiteral("ITENS.csv")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PRODUTO,QTD,PRECO,ENTREGA\n"
                   "Caneta,3,2.5,2024-03-01\n"
                   "Papel,,10,\n");
        file.close();
        m_table.setName(QStringLiteral("Itens"));
        m_table.setDatabaseName(m_dir.path());
        m_table.setTableName(QStringLiteral("ITENS.csv"));
        m_table.open();
    }

    QTemporaryDir m_dir;
    dbe::Table m_table;
    // Declared after m_table, so the table already exists when the source is built from it.
    DataSetFieldSource m_source{m_table};
};

TEST_F(DataSetFieldSourceTest, ExpressionsReadTheCurrentRecord)
{
    TVQEvaluator evaluator;
    evaluator.setDataSets({&m_source});
    // Fields can be named bare or with the table prefix in brackets, in any letter case.
    evaluator.prepare(QStringLiteral("[itens.produto] + ' ' + QTD * PRECO"));
    EXPECT_EQ(shown(evaluator.value()), QStringLiteral("string Caneta 7.5"));
    // The prepared expression follows the table's current record without being prepared again.
    m_table.next();
    // An empty number is a null value, which the language takes as zero.
    EXPECT_EQ(shown(evaluator.value()), QStringLiteral("string Papel 0"));
    evaluator.unprepare();

    const struct
    {
        const char *expression;
        const char *shown;
    } cases[] = {
        {"TYPEOF(ENTREGA)", "string STRING"},
        // Dates read as the dataset shows them, whatever the locale.
        {"ENTREGA", "string 01/03/2024"},
        {"TYPEOF(PRECO)", "string FLOAT"},
        {"ITENS.FALTA", "error Unknown function : ITENS.FALTA"},
    };
    // The cases read the first record, where ENTREGA and PRECO both have values.
    m_table.first();
    for (const auto &c : cases)
        EXPECT_EQ(evaluate(QString::fromUtf8(c.expression), {&m_source}), c.shown) << c.expression;
}

TEST_F(DataSetFieldSourceTest, AClosedDatasetAnswersWithoutFields)
{
    ASSERT_EQ(m_source.fieldIndex(QStringLiteral("qtd")), 1);
    EXPECT_EQ(m_source.fieldKind(1), FieldKind::Integer);
    EXPECT_EQ(m_source.fieldName(3), QStringLiteral("ENTREGA"));
    // After closing, the source gives kind Other, an invalid value and an empty name for field 1.
    m_table.close();
    EXPECT_EQ(m_source.fieldKind(1), FieldKind::Other);
    EXPECT_FALSE(m_source.fieldValue(1).isValid());
    EXPECT_EQ(m_source.fieldName(1), QString());
}

} // namespace
