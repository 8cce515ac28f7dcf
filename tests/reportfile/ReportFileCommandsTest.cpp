/*
 * Tests the dump and build command functions on real files in a temporary directory. Each kind of
 * report file, and a bare pair of streams, must dump to text that builds back to the same bytes.
 * Bad arguments, missing files, foreign files and broken text must give their exit codes and
 * messages without touching the output file. Hand-written text, in UTF-8 with a leading mark or in
 * Latin-1, must build into the expected values. The helper `built` runs build from NAME.txt to
 * NAME.rpt and parses the result.
 */
#include "CommandRun.h"
#include "DumpCheck.h"
#include "ReportFileFixtures.h"

#include "kernel/stream/RecordWriter.h"
#include "reportfile/ReportFile.h"
#include "reportfile/ReportFileFormat.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vq;

namespace {

// Adapts a command with the shared signature to runCommand, which returns its exit code together
// with the text written to out and err.
CommandRun run(int (*command)(const QStringList &, QTextStream &, QTextStream &),
               const QStringList &args)
{
    return runCommand(command, args);
}

class ReportFileCommands : public testing::Test
{
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    void write(const QString &file, const QByteArray &bytes)
    {
        ReportFile::writeBytes(file, bytes);
    }
    // The report file `build` makes of text written to NAME.txt, read back from NAME.rpt.
    ReportFileContents built(const char *name, const QByteArray &text)
    {
        const QString base = path(name);
        write(base + ".txt", text);
        // The build's exit code is checked with EXPECT, so the file is still read back and parsed
        // even when build reports a failure.
        EXPECT_EQ(run(buildReportCommand, {base + ".txt", "-o", base + ".rpt"}).code, 0);
        return ReportFileFormat::fromBytes(ReportFile::readBytes(base + ".rpt"), base + ".rpt");
    }

    // gtest creates a new fixture for each test, so each test gets its own empty directory, which
    // is removed together with the fixture.
    QTemporaryDir dir;
};

} // namespace

TEST_F(ReportFileCommands, DumpsAndBuildsEveryKindOfFile)
{
    // Starts from the query contents and switches the kind to table, so one fixture covers both
    // data set layouts.
    ReportFileContents table = queryContents();
    table.dataSetKind = ReportFileDataSet::TableDataSet;
    table.tableName = QStringLiteral("PEDIDOS");
    const QByteArray stream = stream::RecordWriter::streamBytes(smallReportRecord());
    // Covers a query file, a table file, a file whose kind byte has no data set section before the
    // stream, and two streams placed back to back as for the clipboard.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } files[] = {
        {"query.rpt", ReportFileFormat::toBytes(queryContents())},
        {"table.rpt", ReportFileFormat::toBytes(table)},
        {"none.rpt", QByteArray("ELRP\x00", 5) + stream},
        {"copied.bin", stream + stream}, // elements copied for the clipboard
    };
    for (const auto &f : files) {
        write(path(f.name), f.bytes);
        expectDumpAndBuildGiveBack(path(f.name));
    }
    const CommandRun dump = run(dumpReportCommand, {path("copied.bin")});
    // Two streams placed back to back dump as two root objects.
    EXPECT_EQ(dump.out.count(QStringLiteral("object Report: TNotifyReport")), 2);
}

TEST_F(ReportFileCommands, ReportsErrorsWithTheirMessages)
{
    // Errors in the arguments (no file, or build without -o) give exit code 2, while file and
    // content errors give 1.
    EXPECT_EQ(run(dumpReportCommand, {}).code, 2);
    EXPECT_EQ(run(buildReportCommand, {"a.txt", "b.rpt"}).code, 2);

    const CommandRun missing = run(dumpReportCommand, {path("nada.rpt")});
    EXPECT_EQ(missing.code, 1);
    // This message names the full path, while the foreign-file message below names only the file.
    EXPECT_EQ(missing.err,
              "vortiq-cli dump: Não é possível abrir o arquivo " + path("nada.rpt") + "\n");

    write(path("foreign.rpt"), "GIF89a");
    EXPECT_EQ(run(dumpReportCommand, {path("foreign.rpt")}).err,
              "vortiq-cli dump: Arquivo \"foreign.rpt\" não é um Vortiq\n");

    // A text with an error leaves the previous output file alone.
    write(path("out.rpt"), "previous");
    // The quote opened on the third line of the text is never closed, so the error message names
    // Linha 3.
    write(path("bad.txt"), "DataSet = None\nobject Report: TNotifyReport\n  Left = 'x\nend\n");
    const CommandRun bad = run(buildReportCommand, {path("bad.txt"), "-o", path("out.rpt")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.err, "vortiq-cli build: Linha 3: texto sem aspas de fechamento\n");
    // The old output file is still intact, so build writes its output only after the whole text
    // has been read without error.
    EXPECT_EQ(ReportFile::readBytes(path("out.rpt")), "previous");
}

TEST_F(ReportFileCommands, BuildsFromHandWrittenText)
{
    // The text begins with a leading mark and holds a dash that Latin-1 cannot encode, so
    // ReportTitle has to be stored as a UTF-8 string value.
    const ReportFileContents read = built("hand", "\xEF\xBB\xBF"
                                                  "DataSet = Table\n"
                                                  "DatabaseName = 'DEMO'\n"
                                                  "TableName = 'CLIENTES'\n"
                                                  "object Report: TNotifyReport\n"
                                                  "  ReportTitle = 'Relação de clientes — 2024'\n"
                                                  "end\n");
    EXPECT_EQ(read.tableName, "CLIENTES");
    const stream::StreamValue *title = read.report.findProperty("ReportTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->tag(), stream::ValueTag::Utf8String); // the dash is not Latin-1
    EXPECT_EQ(title->toText(), QStringLiteral("Relação de clientes — 2024"));
    expectDumpAndBuildGiveBack(path("hand.rpt"));

    // Text saved by a Latin-1 editor keeps its accents.
    const ReportFileContents latin = built("latin", "DataSet = None\n"
                                                    "object Report: TNotifyReport\n"
                                                    "  ReportTitle = 'Rela\xe7\xe3o'\n"
                                                    "end\n");
    // These accent bytes are Latin-1 rather than UTF-8, and they must still read back as the same
    // characters.
    EXPECT_EQ(latin.report.findProperty("ReportTitle")->toText(), QStringLiteral("Relação"));
}
