/*
 * Tests the sink that sends pages to a QPrinter. The printer writes PDF into a temporary folder,
 * so the result can be read back with poppler tools. The tests check each page's sheet size and
 * text position, and that a cancelled or unfinished job leaves no file. They also check that each
 * failure throws VortiqError with its own message, and the progress dialog's texts and close
 * behaviour.
 */
#include "widgets/PrinterPageSink.h"

#include "PdfTools.h"
#include "kernel/VortiqError.h"
#include "widgets/PrintProgressDialog.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vq {
namespace {

// Tenths of a millimetre to points.
double points(double tenths)
{
    // Tenths of a millimetre are divided by units per inch, then multiplied by 72 points per inch,
    // so an A4 width of 2100 gives about 595 points.
    return tenths / kPageUnitsPerInch * 72.0;
}

Page textPage(int number, QSizeF size, const QString &text)
{
    Page page(number, size, QMarginsF(100, 100, 100, 100));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(12);
    // The text box starts at 100,100, which is 10 mm from the sheet's corner; the position check
    // looks for exactly that.
    page.add(PageText{QRectF(100, 100, 900, 60), {}, text, font});
    page.add(PageRect{QRectF(100, 200, 500, 100), QPen(Qt::black, 3), Qt::NoBrush});
    return page;
}

// A printer writing PDF into a private folder: what any printer receives, in a form a reader
// can check.
class PrinterSink : public testing::Test
{
protected:
    void SetUp() override
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(m_path);
    }

    QTemporaryDir m_dir;
    // m_dir is declared before m_path, so the folder already exists when the path is built from
    // it.
    QString m_path = m_dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter m_printer{QPrinter::HighResolution};
};

TEST_F(PrinterSink, EachPageGetsASheetOfItsOwnSizeAndOrientationWithItsText)
{
    if (!hasPdfTools())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    struct Case
    {
        QSizeF tenths;
        const char *what;
    };
    const Case cases[] = {
        {{2100, 2970}, "A4 portrait"},     {{2970, 2100}, "A4 landscape"},
        {{1000, 1500}, "custom portrait"}, {{2500, 1200}, "custom landscape"},
        {{2159, 2794}, "letter"},          {{2100, 2970}, "A4 again after the others"},
    };
    PrinterPageSink sink(m_printer);
    sink.begin(PageDocumentInfo{QStringLiteral("Folhas")});
    int number = 0;
    for (const Case &c : cases) {
        ++number;
        sink.addPage(textPage(number, c.tenths, QStringLiteral("Folha %1").arg(number)));
    }
    sink.finish();
    EXPECT_EQ(sink.pageCount(), int(std::size(cases)));

    const QList<QSizeF> sizes = pdfPageSizes(m_path);
    ASSERT_EQ(sizes.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // A tolerance of one point allows for rounding in the PDF's page box.
        EXPECT_NEAR(sizes[i].width(), points(cases[i].tenths.width()), 1.0);
        EXPECT_NEAR(sizes[i].height(), points(cases[i].tenths.height()), 1.0);
    }
    const QString text = pdfText(m_path);
    for (int i = 1; i <= number; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("Folha %1").arg(i))) << text.toStdString();
    // Items are placed from the sheet's corner, not from the printer's printable area: the
    // text's box starts 10 mm from the left and top edges on every page.
    for (int i = 1; i <= number; ++i) {
        const QRectF box = pdfWordBox(m_path, i, QStringLiteral("Folha"));
        EXPECT_NEAR(box.left(), points(100), 2.0) << "page " << i;
        EXPECT_NEAR(box.top(), points(100), 4.0) << "page " << i;
    }
}

TEST_F(PrinterSink, ACancelledOrAbandonedJobLeavesNothing)
{
    {
        PrintProgressDialog progress;
        progress.show();
        PrinterPageSink sink(m_printer, &progress);
        sink.begin({});
        sink.addPage(textPage(1, {2100, 2970}, QStringLiteral("um")));
        EXPECT_EQ(progress.pageLabel()->text(), QStringLiteral("Printing page 1"));
        EXPECT_FALSE(sink.isCancelled());
        progress.cancelButton()->click();
        // Pressing Cancel in the progress dialog must reach the sink at once.
        EXPECT_TRUE(sink.isCancelled());
        // Pages that end after the cancel are not printed.
        sink.addPage(textPage(2, {2100, 2970}, QStringLiteral("dois")));
        EXPECT_EQ(sink.pageCount(), 1);
        sink.finish();
    }
    // The cancelled job still ran finish, yet it must leave no PDF.
    EXPECT_FALSE(QFile::exists(m_path));
    {
        PrinterPageSink sink(m_printer);
        sink.begin({});
        sink.addPage(textPage(1, {2100, 2970}, QStringLiteral("um")));
    }
    // This sink was destroyed without finish, which must also leave no file.
    EXPECT_FALSE(QFile::exists(m_path));
}

TEST_F(PrinterSink, FailuresSayWhatFailed)
{
    struct Case
    {
        const char *what;
        QString output;
        std::vector<Page> pages;
        QString message;
    };
    const QString unreachable = m_dir.filePath(QStringLiteral("no/such/folder/out.pdf"));
    // Each case is expected to throw somewhere between begin and finish: with no pages, with a
    // page of zero width, and with output to a folder that does not exist.
    const Case cases[] = {
        {"nothing to print", m_path, {}, QStringLiteral("Nenhuma página para imprimir.")},
        {"a page without size",
         m_path,
         {Page(1, QSizeF(0, 2970), {})},
         QStringLiteral("A página 1 não tem tamanho válido.")},
        {"a printer that cannot start",
         unreachable,
         {textPage(1, {2100, 2970}, "x")},
         QStringLiteral("Não é possível iniciar a impressão em %1.").arg(unreachable)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_printer.setOutputFileName(c.output);
        PrinterPageSink sink(m_printer);
        try {
            sink.begin({});
            for (const Page &page : c.pages)
                sink.addPage(page);
            sink.finish();
            // Reaching this line means nothing threw, which is itself a failure.
            ADD_FAILURE() << "no error";
        } catch (const VortiqError &e) {
            EXPECT_EQ(e.message(), c.message);
        }
        // No case may leave a file behind, not even a partial one.
        EXPECT_FALSE(QFile::exists(c.output));
    }
}

TEST(PrintProgress, HasItsTitleAndNamedControlsAndTheCloseBoxCancels)
{
    PrintProgressDialog progress;
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Printing progress"));
    EXPECT_EQ(progress.cancelButton()->accessibleName(), QStringLiteral("Cancel"));
    progress.showPage(7);
    EXPECT_EQ(progress.pageLabel()->accessibleName(), QStringLiteral("Printing page 7"));
    EXPECT_FALSE(progress.wasCancelled());
    progress.show();
    progress.close();
    // Closing the window counts as cancelling the print job.
    EXPECT_TRUE(progress.wasCancelled());
}

} // namespace
} // namespace vq
