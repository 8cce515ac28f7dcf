/*
 * Checks CsvTable, which turns raw CSV bytes into a header and numbered records, each returned as
 * a MemoryFieldSource named after the table. The tests cover quoting, separator and encoding
 * detection, the exact messages thrown for damaged input or a bad record number, and inferValue,
 * which picks a FieldKind and a QVariant from one field's text.
 */
#include "ExprTestSupport.h"

#include "engine/expr/CsvTable.h"
#include "kernel/VortiqError.h"

#include <QDate>
#include <QDateTime>

using namespace vq;
using namespace vq::test;

namespace {

class CsvTableTest : public ExprTest
{
};

TEST_F(CsvTableTest, ReadsQuotedFieldsAndAnySeparator)
{
    // The sample uses ";" as separator, mixes CRLF and LF line ends, quotes a field holding the
    // separator, a doubled quote and a newline, and holds a blank line that is not counted as a
    // record.
    const CsvTable table = CsvTable::parse(
        "NOME;OBS;QTD\r\n\"Silva; Ana\";\"diz \"\"oi\"\"\nna linha 2\";3\r\n\r\nBia;;\n",
        QStringLiteral("clientes"));
    EXPECT_EQ(table.header(), QStringList({"NOME", "OBS", "QTD"}));
    // Only two records remain because the blank line is skipped, so "Bia;;" becomes record 2.
    ASSERT_EQ(table.recordCount(), 2);
    const MemoryFieldSource first = table.record(1);
    EXPECT_EQ(first.sourceName(), QStringLiteral("clientes"));
    EXPECT_EQ(first.fieldValue(0), QVariant(QStringLiteral("Silva; Ana")));
    EXPECT_EQ(first.fieldValue(1), QVariant(QStringLiteral("diz \"oi\"\nna linha 2")));
    // The kind is inferred from this field's text: "3" reads as an integer.
    EXPECT_EQ(first.fieldKind(2), FieldKind::Integer);
    // A trailing empty field gives a QVariant holding an empty QString, not an invalid QVariant.
    EXPECT_EQ(table.record(2).fieldValue(2), QVariant(QString()));

    // A tab is detected as the separator too, and the "2" comes back as the integer 2.
    EXPECT_EQ(CsvTable::parse("A\tB\n1\t2", QStringLiteral("t")).record(1).fieldValue(1), 2);
    // Short records get empty fields; Latin-1 files are read as such.
    const CsvTable latin = CsvTable::parse("NOME,CIDADE\nJo\xe3o", QStringLiteral("t"));
    EXPECT_EQ(latin.record(1).fieldValue(0), QVariant(QStringLiteral("João")));
    EXPECT_EQ(latin.record(1).fieldValue(1), QVariant(QString()));
}

TEST_F(CsvTableTest, DamagedFilesSayWhatIsWrong)
{
    // Each damaged input is paired with the exact message it must raise, and an empty file and a
    // file of blank lines both count as having no header.
    const struct
    {
        QByteArray data;
        const char *message;
    } cases[] = {
        {"", "The CSV file t has no header line"},
        {"\n\n", "The CSV file t has no header line"},
        {"A,B\n1,2,3\n", "Record 1 of the CSV file t has 3 fields; its header has 2"},
        {"A\n\"open\n", "The CSV file t ends inside a quoted field"},
    };
    for (const auto &c : cases) {
        try {
            CsvTable::parse(c.data, QStringLiteral("t"));
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const VortiqError &e) {
            EXPECT_EQ(e.message(), QLatin1String(c.message));
        }
    }
    // A one-record table probes record numbers outside the range 1 to recordCount.
    const CsvTable table = CsvTable::parse("A\n1\n", QStringLiteral("t"));
    try {
        table.record(2);
        ADD_FAILURE() << "no exception";
    } catch (const VortiqError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("The CSV file t has no record 2 (it has 1)"));
    }
    // Record 0 throws as well, since numbering starts at 1.
    EXPECT_THROW(table.record(0), VortiqError);
    // A file that cannot be opened throws instead of giving an empty table.
    EXPECT_THROW(CsvTable::load(QStringLiteral("/nonexistent/x.csv")), VortiqError);
}

TEST_F(CsvTableTest, InfersKindsFromTheText)
{
    // 2147483648 is one past the 32-bit integer maximum, so it falls back to Float. Month 13 is
    // not a date, so that text stays a String. "1,5" and "inf" are not read as numbers, and empty
    // text gives a String holding a null QString.
    const struct
    {
        const char *text;
        FieldKind kind;
        QVariant value;
    } cases[] = {
        {"42", FieldKind::Integer, 42},
        {"-7", FieldKind::Integer, -7},
        {"2147483648", FieldKind::Float, 2147483648.0},
        {"2.5", FieldKind::Float, 2.5},
        {"1e3", FieldKind::Float, 1000.0},
        {"TRUE", FieldKind::Boolean, true},
        {"false", FieldKind::Boolean, false},
        {"2024-03-01", FieldKind::Date, QDate(2024, 3, 1)},
        {"2024-03-01 10:30", FieldKind::DateTime, QDateTime(QDate(2024, 3, 1), QTime(10, 30))},
        {"2024-03-01T10:30:15", FieldKind::DateTime,
         QDateTime(QDate(2024, 3, 1), QTime(10, 30, 15))},
        {"2024-13-01", FieldKind::String, QStringLiteral("2024-13-01")},
        {"1,5", FieldKind::String, QStringLiteral("1,5")},
        {"inf", FieldKind::String, QStringLiteral("inf")},
        {"", FieldKind::String, QString()},
        {"Ana", FieldKind::String, QStringLiteral("Ana")},
    };
    for (const auto &c : cases) {
        const auto [kind, value] = CsvTable::inferValue(QString::fromUtf8(c.text));
        EXPECT_EQ(kind, c.kind) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

} // namespace
