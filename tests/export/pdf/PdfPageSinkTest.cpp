/*
 * Checks PdfPageSink by writing PDF files into a temporary folder and reading them back with the
 * pdftotext, pdfinfo and pdffonts tools, so the tests are skipped when pdftotext is not installed.
 * A sink is given a path, then begin, addPage for each page, and finish; the tests check text,
 * title, page sizes and embedded fonts, and that a sink that fails or is never finished leaves no
 * file and keeps any older file at that path.
 */
#include "export/pdf/PdfPageSink.h"

#include "kernel/VortiqError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vq {
namespace {

QString runTool(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    // Waits at most 30 seconds, then returns whatever the tool has written to standard output so
    // far.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

Page textPage(int number, QSizeF size, const QString &text)
{
    // Places one line of text and one outlined rectangle on the page, so that both text and
    // drawing reach the PDF.
    Page page(number, size, QMarginsF(100, 100, 100, 100));
    QFont font("Liberation Sans");
    font.setPointSizeF(12);
    page.add(PageText{QRectF(100, 100, 1500, 60), {}, text, font});
    page.add(PageRect{QRectF(100, 200, 500, 100), QPen(Qt::black, 3), Qt::NoBrush});
    return page;
}

class PdfSink : public testing::Test
{
protected:
    void SetUp() override
    {
        // pdftotext is checked here and pdfinfo and pdffonts are not, so a machine with only some
        // of the tools fails rather than skips.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    // A fresh folder for each test, so files that are left behind can be seen by listing it.
    QTemporaryDir dir;
};

TEST_F(PdfSink, WritesSearchableTextOnPagesOfTheirOwnSize)
{
    const QString path = dir.filePath("out.pdf");
    PdfPageSink sink(path);
    sink.begin(PageDocumentInfo{"Relatório"});
    sink.addPage(textPage(1, QSizeF(2100, 2970), "Olá, página um"));
    // The second page swaps width and height, so each page must keep its own size.
    sink.addPage(textPage(2, QSizeF(2970, 2100), "Página dois"));
    sink.finish();
    EXPECT_EQ(sink.pageCount(), 2);

    const QString text = runTool("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(text.contains("Olá, página um")) << text.toStdString();
    EXPECT_TRUE(text.contains("Página dois")) << text.toStdString();
    const QString info = runTool("pdfinfo", {"-f", "1", "-l", "2", path});
    EXPECT_TRUE(info.contains("Title:           Relatório")) << info.toStdString();
    // pdfinfo may print a fraction after the point count, so it is allowed but not required.
    const QString number = "(\\.\\d+)?";
    // 2100 units wide must come out as 595 points: 2100 × 72 / 254 ≈ 595.3, and 2970 gives about
    // 842, so rounding may show 841 or 842.
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+1 size:\\s+595" + number + " x 84[12]")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+2 size:\\s+84[12]" + number + " x 595")))
        << info.toStdString();
    const QString fonts = runTool("pdffonts", {path});
    EXPECT_TRUE(fonts.contains("LiberationSans")) << fonts.toStdString();
    // Columns end with "emb sub uni object ID": every font is embedded.
    const QStringList fontLines = fonts.split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fontLines.isEmpty());
    for (const QString &line : fontLines)
        EXPECT_TRUE(
            line.contains(QRegularExpression("\\syes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$")))
            << line.toStdString();
}

TEST_F(PdfSink, FailuresLeaveNoFileAndKeepAnOlderOne)
{
    const QString path = dir.filePath("kept.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older file");
    }
    { // a run that fails half-way never finishes its sink
        PdfPageSink sink(path);
        sink.begin({});
        // The sink goes out of scope without finish, which must leave the older file unchanged.
        sink.addPage(textPage(1, QSizeF(2100, 2970), "parcial"));
    }
    { // a run that produced no page
        PdfPageSink sink(path);
        sink.begin({});
        // finish with no page added throws, and again the older file must stay.
        EXPECT_THROW(sink.finish(), VortiqError);
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "older file");
    // Only the older file remains, so neither run left a partial or temporary file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"kept.pdf"}));

    // The folder does not exist, so begin must throw an error whose message names the path.
    PdfPageSink nowhere(dir.filePath("missing/folder/out.pdf"));
    try {
        nowhere.begin({});
        ADD_FAILURE() << "no error";
    } catch (const VortiqError &error) {
        EXPECT_TRUE(error.message().contains("missing/folder/out.pdf"));
    }
}

} // namespace
} // namespace vq
