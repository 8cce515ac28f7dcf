/*
 * Checks the binary report-file layout. A table file is compared byte by byte. A query file holds
 * nine copies of each grid column, then a spare row, the database name, the SQL and the stream.
 * The tests then check grid readback, precedence between copies, kinds without a data set, refusal
 * of foreign files, text encodings, and files that are short, truncated or damaged. errorOf turns
 * a VortiqError into its message, or "(no error)" when parsing succeeds. readBlob reads one blob
 * laid out as packedList writes it.
 */
#include "ReportFileFixtures.h"

#include "kernel/VortiqError.h"
#include "kernel/stream/ByteReader.h"
#include "kernel/stream/RecordWriter.h"
#include "reportfile/ReportFileFormat.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vq;
using stream::ByteReader;

namespace {

// Only VortiqError is caught, so any other exception escapes and fails the calling test.
QString errorOf(const QByteArray &bytes, const QString &name = QStringLiteral("x.rpt"))
{
    try {
        ReportFileFormat::fromBytes(bytes, name);
    } catch (const VortiqError &error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

// Mirrors packedList. It slices the outer counted blob, reads the item count, then reads each
// counted item as Latin-1. A count of zero or below gives an empty list, and the atEnd check fails
// the test if bytes are left over inside the blob.
QStringList readBlob(ByteReader &in)
{
    ByteReader packed(in.readBytes(in.readInt32()));
    QStringList items;
    for (qint32 count = packed.readInt32(); count > 0; --count)
        items << QString::fromLatin1(packed.readBytes(packed.readInt32()));
    EXPECT_TRUE(packed.atEnd());
    return items;
}

QByteArray streamBytes()
{
    return stream::RecordWriter::streamBytes(smallReportRecord());
}

} // namespace

TEST(ReportFileFormat, TableFileByteByByte)
{
    ReportFileContents contents;
    ReportFileDataSet table;
    table.kind = ReportFileDataSet::TableDataSet;
    table.databaseName = QStringLiteral("DEMO");
    table.tableName = QStringLiteral("CLIENTES");
    table.sql = {QStringLiteral("ignored")};
    table.filterGrid.writeHeaders(); // a table stores no grid
    contents.setDataSet(table);
    contents.report = smallReportRecord();
    const QByteArray expected =
        QByteArray("ELRP\x02", 5) + counted("DEMO") + counted("CLIENTES") + streamBytes();
    const QByteArray bytes = ReportFileFormat::toBytes(contents);
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
    EXPECT_TRUE(ReportFileFormat::fromBytes(bytes, "t.rpt") == contents);
}

TEST(ReportFileFormat, QueryFileStoresEachColumnNineTimesThenSpareRowNameAndSql)
{
    const ReportFileContents contents = queryContents();
    const QByteArray bytes = ReportFileFormat::toBytes(contents);
    ASSERT_TRUE(bytes.startsWith("ELRP\x01"));
    ByteReader in(QByteArrayView(bytes).sliced(5));
    const FilterGrid grid = queryDataSet().filterGrid;
    // 4 columns times 9 copies gives 36 blobs, the same order as filterBlobs: column c, copy k is
    // at index c*9+k, so index 8 is column 0's last copy and 35 is column 3's.
    for (int column = 0; column < 4; ++column)
        for (int copy = 0; copy < 9; ++copy)
            EXPECT_EQ(readBlob(in), grid.column(column)) << column << "/" << copy;
    const QStringList spare = readBlob(in);
    // The spare row has one entry per column, and only the Value column is filled, from row 9.
    EXPECT_EQ(spare, QStringList({"", "", "", "guardado"}));
    EXPECT_EQ(QString::fromLatin1(in.readBytes(in.readInt32())), "ReportDemo");
    EXPECT_EQ(readBlob(in), QStringList({"SELECT * FROM CLIENTES", "ORDER BY NOME"}));
    EXPECT_EQ(in.readBytes(in.remaining()).toByteArray(), streamBytes());
    // The first column's header crosses the file as row 0 (Latin-1: Ç is one byte).
    EXPECT_TRUE(bytes.contains(QByteArray("\x09\x00\x00\x00"
                                          "DESCRI\xC7\xC3O",
                                          13)));
}

TEST(ReportFileFormat, ReadsTheGridBackWithSpacesInStoredEmptyCells)
{
    const ReportFileDataSet read =
        ReportFileFormat::fromBytes(ReportFileFormat::toBytes(queryContents()), "q.rpt").dataSet();
    EXPECT_EQ(read.kind, ReportFileDataSet::QueryDataSet);
    EXPECT_EQ(read.databaseName, "ReportDemo");
    EXPECT_EQ(read.sql.size(), 2);
    const QStringList headers = FilterGrid::headers();
    for (int c = 0; c < FilterGrid::ColumnCount; ++c) {
        EXPECT_EQ(read.filterGrid.cell(c, 0), headers.at(c));
        // Every stored row after the header row is non-empty after reading, because cells stored
        // empty come back as a single space.
        for (int r = 1; r < FilterGrid::StoredRowCount; ++r)
            EXPECT_FALSE(read.filterGrid.cell(c, r).isEmpty()) << c << "," << r;
    }
    EXPECT_EQ(read.filterGrid.cell(FilterGrid::FieldName, 1), "CIDADE");
    EXPECT_EQ(read.filterGrid.cell(FilterGrid::FieldName, 2), " ");
    EXPECT_EQ(read.filterGrid.cell(FilterGrid::Value, 9), "guardado");
    EXPECT_EQ(read.filterGrid.cell(FilterGrid::Description, 9), " ");
    // Only row 1 is filled, so the filter text is its field, operator and value joined together.
    EXPECT_EQ(read.filterGrid.filterText(), "CIDADE='Recife'");
}

TEST(ReportFileFormat, TheLastCopyOfAColumnWinsAndSurplusItemsAreDropped)
{
    ReportFileContents contents = queryContents();
    // Copies are read in order, so index 8 overrides index 0, and "never" and "seen" never reach
    // the grid.
    contents.filterBlobs[8] = {"a", "b"}; // last copy of column 0
    contents.filterBlobs[0] = {"never", "seen"};
    // Index 17 is column 1's last copy. Its twelve items overflow the grid and the extra ones are
    // dropped from it, but read == contents shows the blob itself survives as written.
    contents.filterBlobs[17] = QStringList(12, QStringLiteral("x")); // last copy of column 1
    const ReportFileContents read =
        ReportFileFormat::fromBytes(ReportFileFormat::toBytes(contents), "q.rpt");
    EXPECT_TRUE(read == contents);
    const FilterGrid grid = read.dataSet().filterGrid;
    EXPECT_EQ(grid.cell(0, 0), "a");
    EXPECT_EQ(grid.cell(0, 1), "b");
    // Column 0's last copy has only two items, so row 2 stays empty and is not filled with a
    // space.
    EXPECT_EQ(grid.cell(0, 2), "");
    EXPECT_EQ(grid.cell(1, 8), "x");
}

TEST(ReportFileFormat, OtherKindsHaveNoDataSetSection)
{
    // Kind bytes other than query and table have no data set section: the stream follows the
    // header directly. The kind byte is kept, and writing back gives the original bytes.
    for (char kind : {'\x00', '\x03', '\x07', '\xFF'}) {
        const QByteArray bytes = QByteArray("ELRP") + kind + streamBytes();
        const ReportFileContents read = ReportFileFormat::fromBytes(bytes, "k.rpt");
        EXPECT_EQ(read.dataSetKind, quint8(kind));
        EXPECT_FALSE(read.dataSet().hasDataSet());
        EXPECT_EQ(read.report.name, "Report");
        EXPECT_EQ(ReportFileFormat::toBytes(read), bytes);
    }
}

TEST(ReportFileFormat, RefusesOtherFilesNamingThemWithoutDirectory)
{
    const QString notOurs = QStringLiteral("Arquivo \"vendas.rpt\" não é um Vortiq");
    // A wrong signature, a header that is too short, empty input and a bare stream all give the
    // same message, which names only the file.
    EXPECT_EQ(errorOf("ELRQ\x00", "/tmp/pasta/vendas.rpt"), notOurs);
    EXPECT_EQ(errorOf("EL", "/tmp/pasta/vendas.rpt"), notOurs);
    EXPECT_EQ(errorOf("", "vendas.rpt"), notOurs);
    EXPECT_EQ(errorOf(streamBytes(), "vendas.rpt"), notOurs);
}

TEST(ReportFileFormat, TextsOutsideLatin1SurviveAndLatin1KeepsItsBytes)
{
    ReportFileContents contents = queryContents();
    contents.sql = {QStringLiteral("SELECT * FROM T WHERE NOME = 'Ωmega'"),
                    QStringLiteral("-- ação")};
    // The round trip has to keep this value whole even though its start looks like the mark.
    contents.databaseName = QStringLiteral("ï»¿odd"); // looks like the mark: marked too
    contents.filterBlobs[35] = {QStringLiteral("€ 10")};
    const QByteArray bytes = ReportFileFormat::toBytes(contents);
    EXPECT_TRUE(bytes.contains(QByteArray("-- a\xE7\xE3o")));
    // SQL with a character outside Latin-1 is written with the mark bytes ahead of its text, while
    // the Latin-1 line above keeps single-byte accents.
    EXPECT_TRUE(bytes.contains(QByteArray("\xEF\xBB\xBFSELECT")));
    EXPECT_TRUE(ReportFileFormat::fromBytes(bytes, "u.rpt") == contents);
}

TEST(ReportFileFormat, AShortDataSetSectionReadsWhatIsThereThenTheStreamFails)
{
    // A table name whose count runs past the end: read to the end, then no stream is left.
    EXPECT_EQ(errorOf(QByteArray("ELRP\x02", 5) + counted("DEMO") + QByteArray("\x64\0\0\0abc", 7)),
              "Erro de leitura de fluxo");
    // Negative and huge counts in blobs are plain reads too; nothing is allocated for them.
    const QByteArray hostile = QByteArray("ELRP\x01", 5) + QByteArray("\xFF\xFF\xFF\x7F", 4)
                               + QByteArray("\x00\x00\x00\x80", 4);
    EXPECT_EQ(errorOf(hostile), "Erro de leitura de fluxo");
    QByteArray packedHuge = QByteArray("\x08\0\0\0", 4) + QByteArray("\xFF\xFF\xFF\x7F", 4)
                            + QByteArray("\xFF\xFF\xFF\x7F", 4);
    EXPECT_EQ(errorOf(QByteArray("ELRP\x01", 5) + packedHuge), "Erro de leitura de fluxo");
}

TEST(ReportFileFormat, EveryTruncationOfAReportFileIsAnErrorAndCorruptionNeverCrashes)
{
    // The file with one element of every class that the report-file tests keep.
    QFile real(QStringLiteral(VORTIQ_SOURCE_DIR "/tests/reportfile/data/EveryElement.rpt"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray bytes = real.readAll();
    ASSERT_NO_THROW(ReportFileFormat::fromBytes(bytes, "r.rpt"));
    // Every prefix shorter than the whole file has to fail with an error.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_NE(errorOf(bytes.left(length)), "(no error)") << "length " << length;
    // Bytes after the report mean its stream ended early: reading on would drop elements.
    EXPECT_EQ(errorOf(bytes + "GARBAGE"), "Formato de fluxo inválido");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        for (char replacement : {'\x00', '\x7F', '\xFF'}) {
            QByteArray damaged = bytes;
            damaged[i] = replacement;
            // Each byte is replaced by three values in turn, and the result is ignored: the test
            // fails only through a crash or an exception that errorOf does not catch.
            errorOf(damaged); // an error or a success; never a crash or a huge allocation
        }
    }
}
