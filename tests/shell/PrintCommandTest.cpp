/*
 * Tests the Print command with its printer and page sink replaced. The printer source gives a
 * high-resolution PDF printer writing into a temporary file. The sink factory wraps the real
 * printer sink in WatchedSink, which logs each page and whether the properties window was visible,
 * then passes each call on. The fixture builds one document over the demo customers, and each test
 * changes its query, page range, copies or progress setting, runs the command, and checks the log,
 * the scripted messages and the PDF. A last test prints through a real CUPS queue when the
 * environment provides one.
 */
#include "shell/PrintCommand.h"

#include "PdfTools.h"
#include "ShellFixture.h"
#include "dbe/Query.h"
#include "dbe/Session.h"
#include "engine/TVQBand.h"
#include "engine/TVQDBText.h"
#include "engine/TVQPrinterSettings.h"
#include "shell/ReportPrinter.h"
#include "shell/TfrmProps.h"
#include "widgets/PrintProgressDialog.h"
#include "widgets/PrinterPageSink.h"
#include "widgets/Printers.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

using namespace vq;

namespace {

// The texts printed on a page, in drawing order.
QStringList textsOf(const Page &page)
{
    // Keeps only the text items, skipping any other kind a page holds.
    QStringList texts;
    for (const PageItem &item : page.items())
        if (const auto *text = std::get_if<PageText>(&item))
            texts.append(text->text);
    return texts;
}

// What the command handed to the printer, and how the frame looked meanwhile.
struct PrintLog
{
    std::vector<Page> pages;
    // begun and finished tell whether the sink was opened and closed. propertiesVisibleDuringRun
    // gathers the properties window's visibility over every page.
    bool begun = false;
    bool finished = false;
    bool propertiesVisibleDuringRun = false;
    QString progressTitle; // empty when no progress window was given
    QString docName;
    int copies = 0;

    // All texts of all pages, page by page in print order.
    QStringList texts() const
    {
        QStringList all;
        for (const Page &page : pages)
            all += textsOf(page);
        return all;
    }
};

// Paints through the real printer sink and keeps a copy of every page on the way.
class WatchedSink : public PageSink
{
public:
    WatchedSink(std::unique_ptr<PageSink> inner, PrintLog &log, TfrmProps *props)
        : m_inner(std::move(inner)), m_log(log), m_props(props)
    {
    }
    void begin(const PageDocumentInfo &info) override
    {
        // Marked before passing on, so a failing inner begin still shows the sink was reached.
        m_log.begun = true;
        m_inner->begin(info);
    }
    void addPage(const Page &page) override
    {
        m_log.pages.push_back(page);
        // OR-ed per page, so a single page printed while the properties window was visible is
        // enough to fail the check.
        m_log.propertiesVisibleDuringRun |= m_props->isVisible();
        m_inner->addPage(page);
    }
    void finish() override
    {
        // Set only after the inner sink finishes, so an exception there leaves finished false.
        m_inner->finish();
        m_log.finished = true;
    }
    bool isCancelled() const override { return m_inner->isCancelled(); }

private:
    std::unique_ptr<PageSink> m_inner;
    PrintLog &m_log;
    TfrmProps *m_props;
};

// A document over the demo customers: a title band with the report's heading and a disabled
// text, and a detail band with each customer's name.
class PrintCommandTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The command is found among the frame's children, where the test replaces its printer
        // source and sink factory.
        m_command = m_frame.findChild<PrintCommand *>();
        ASSERT_NE(m_command, nullptr);
        m_props = m_frame.windows().frmProps;
        m_doc = newDocument();
        TNotifyReport &report = *m_doc->report();
        // The report title becomes the printer's document name, which the tests below check.
        report.setReportTitle(QStringLiteral("Clientes impressos"));
        TVQBand *title = addBand(BandType::rbTitle, QStringLiteral("Titulo"));
        addText(title, QStringLiteral("Lista de Clientes"), true);
        // The disabled text must never be printed.
        addText(title, QStringLiteral("Rascunho interno"), false);
        m_name = createOwned<TVQDBText>(&report);
        m_name->setName(QStringLiteral("Nome"));
        m_name->setParentControl(addBand(BandType::rbDetail, QStringLiteral("Detalhe")));
        // With auto size off, the name is printed in a fixed 300 by 18 field.
        m_name->setAutoSize(false);
        m_name->setBounds(QRect(8, 2, 300, 18));
        m_name->setDataField(QStringLiteral("NOME"));
        // Codes up to 3 give three detail rows, the three names counted in the first test.
        setQuery(QStringLiteral("SELECT NOME FROM CLIENTES WHERE CODIGO <= 3 ORDER BY CODIGO"));
        printTo(m_dir.filePath(QStringLiteral("printed.pdf")));
    }
    void TearDown() override
    {
        for (QMdiSubWindow *w : m_frame.documentWindows())
            delete w;
        dbe::Session::instance().closeAll();
    }

    TVQBand *addBand(BandType type, const QString &name)
    {
        auto *band = createOwned<TVQBand>(m_doc->report());
        band->setName(name);
        band->setBandType(type);
        band->setParentControl(m_doc->report());
        return band;
    }
    void addText(TVQBand *band, const QString &caption, bool enabled)
    {
        // Texts are stacked 20 apart by the band's current child count: on a band with no
        // children, the first lands at 2 and the next at 22.
        TVQLabel *label = addLabel(m_doc, QRect(8, 2 + 20 * int(band->children().size()), 300, 18));
        label->setParentControl(band);
        label->setCaption(caption);
        label->setEnabled(enabled);
    }
    // The document's data, closed as a document holds it after opening a file.
    void setQuery(const QString &sql)
    {
        // The demo database is given by path under the source tree.
        auto query = std::make_unique<dbe::Query>();
        query->setDatabaseName(QStringLiteral(VORTIQ_SOURCE_DIR "/data/DATA"));
        query->setSqlText(sql);
        m_doc->setDataSet(std::move(query));
        // The document now holds a new dataset, so the name field is pointed at it again.
        m_name->setDataSet(m_doc->dataSet());
    }
    // Prints go to a PDF file through the real printer sink, watched on the way.
    void printTo(const QString &pdf)
    {
        m_pdf = pdf;
        // The source reads m_pdf when it is called, so changing m_pdf later redirects the prints
        // that follow.
        m_command->setPrinterSource([this]() -> std::unique_ptr<QPrinter> {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(m_pdf);
            return printer;
        });
        m_command->setSinkFactory([this](QPrinter &printer, PrintProgressDialog *progress) {
            // Records what the command handed over: the progress window's title (empty when it
            // gave none), the printer's document name and its copy count.
            m_log.progressTitle = progress ? progress->windowTitle() : QString();
            m_log.docName = printer.docName();
            m_log.copies = printer.copyCount();
            return std::make_unique<WatchedSink>(
                std::make_unique<PrinterPageSink>(printer, progress), m_log, m_props);
        });
    }

    PrintCommand *m_command = nullptr;
    TfrmProps *m_props = nullptr;
    TfrmDoc *m_doc = nullptr;
    TVQDBText *m_name = nullptr;
    QTemporaryDir m_dir;
    QString m_pdf;
    PrintLog m_log;
};

TEST_F(PrintCommandTest, CtrlPPrintsEveryRecordWithTheStoredSettingsAndNoDisabledElement)
{
    EXPECT_EQ(m_frame.action("actPrint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // Two stored copies must reach the printer.
    m_doc->report()->printerSettings()->setCopies(2);
    run("actPrint");

    EXPECT_TRUE(m_messages.shown().isEmpty());
    ASSERT_TRUE(m_log.finished);
    ASSERT_EQ(m_log.pages.size(), 1u);
    const QStringList texts = m_log.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Lista de Clientes")))
        << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Rascunho interno")));
    EXPECT_EQ(texts.size(), 4) << texts.join('|').toStdString(); // the heading and three names
    EXPECT_EQ(m_log.docName, QStringLiteral("Clientes impressos"));
    EXPECT_EQ(m_log.copies, 2);
    EXPECT_EQ(m_log.progressTitle, QStringLiteral("Printing progress"));
    // After the run, no progress window is left among the frame's children.
    EXPECT_FALSE(m_frame.findChild<PrintProgressDialog *>()) << "the progress window stays";
    ASSERT_TRUE(QFile::exists(m_pdf));
    // The PDF's text is checked only where the PDF tools are installed.
    if (hasPdfTools()) {
        const QString text = pdfText(m_pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Lista de Clientes"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Rascunho")));
    }
}

TEST_F(PrintCommandTest, PropertyWindowIsOutOfTheWayAndComesBackAsItWas)
{
    struct Case
    {
        const char *what;
        bool shownBefore;
        QString sql;
        bool prints;
    };
    const QString good = QStringLiteral("SELECT NOME FROM CLIENTES WHERE CODIGO <= 3");
    const QString bad = QStringLiteral("SELECT NOME FROM TABELA_QUE_NAO_EXISTE");
    const Case cases[] = {
        {"shown, printed", true, good, true},
        {"hidden, printed", false, good, true},
        {"shown, data fails", true, bad, false},
        {"hidden, data fails", false, bad, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty log, no messages and no PDF, so results of an earlier
        // case cannot carry over.
        m_log = {};
        m_messages.clear();
        QFile::remove(m_pdf);
        setQuery(c.sql);
        m_props->setVisible(c.shownBefore);
        run("actPrint");
        EXPECT_EQ(m_props->isVisible(), c.shownBefore);
        // Whether or not printing happens, the window ends as it began, and no page is printed
        // while it is visible.
        EXPECT_FALSE(m_log.propertiesVisibleDuringRun);
        EXPECT_EQ(m_log.finished, c.prints);
        EXPECT_EQ(QFile::exists(m_pdf), c.prints);
        const QStringList errors = m_messages.texts(ScriptedMessages::Kind::Error);
        if (c.prints) {
            EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
        } else {
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors.first().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE"),
                                                Qt::CaseInsensitive))
                << errors.first().toStdString();
            // A failing query is reported before the sink is opened, so no PDF is written.
            EXPECT_FALSE(m_log.begun) << "nothing goes to the printer";
        }
    }
}

TEST_F(PrintCommandTest, WithoutAPrinterNothingHappensAndNothingIsSaid)
{
    // A null printer stands for no printer chosen. The command stops without a message, leaves the
    // sink untouched and keeps the properties window shown.
    m_command->setPrinterSource([] { return std::unique_ptr<QPrinter>(); });
    m_props->show();
    run("actPrint");
    EXPECT_TRUE(m_messages.shown().isEmpty());
    EXPECT_FALSE(m_log.begun);
    EXPECT_TRUE(m_props->isVisible());
}

TEST_F(PrintCommandTest, EmptyDataPageRangeAndProgressSetting)
{
    struct Case
    {
        const char *what;
        QString sql;
        int firstPage;
        int lastPage;
        bool showProgress;
        std::vector<int> pages; // the numbers of the pages printed
        QString error;
    };
    const QString all = QStringLiteral("SELECT NOME FROM CLIENTES ORDER BY CODIGO");
    // A first or last page of 0 leaves that end open: 0 to 0 is every page, and 3 to 0 is page 3
    // onward. A range of 7 to 9, past the fifth and last page, prints nothing and shows one error.
    const Case cases[] = {
        {"no records: the title and an empty detail",
         QStringLiteral("SELECT NOME FROM CLIENTES WHERE 1 = 0"),
         0,
         0,
         true,
         {1},
         {}},
        {"all pages, no progress window", all, 0, 0, false, {1, 2, 3, 4, 5}, {}},
        {"pages 2 to 3", all, 2, 3, true, {2, 3}, {}},
        {"from page 3 on", all, 3, 0, true, {3, 4, 5}, {}},
        {"a range past the last page",
         all,
         7,
         9,
         true,
         {},
         QStringLiteral("Nenhuma página para imprimir.")},
    };
    // Detail bands tall enough that the forty customers take five pages.
    m_name->parentControl()->setBounds(QRect(0, 0, 700, 120));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_log = {};
        m_messages.clear();
        QFile::remove(m_pdf);
        setQuery(c.sql);
        TVQReport &report = *m_doc->report();
        report.printerSettings()->setFirstPage(c.firstPage);
        report.printerSettings()->setLastPage(c.lastPage);
        report.setShowProgress(c.showProgress);
        run("actPrint");
        EXPECT_EQ(m_messages.texts(ScriptedMessages::Kind::Error),
                  c.error.isEmpty() ? QStringList() : QStringList{c.error});
        std::vector<int> numbers;
        for (const Page &page : m_log.pages)
            numbers.push_back(page.number());
        EXPECT_EQ(numbers, c.pages);
        // A progress window is handed to the sink exactly when the report asks for one.
        EXPECT_EQ(m_log.progressTitle.isEmpty(), !c.showProgress);
        // The PDF exists only when some page was printed. Where the tools exist, its page count
        // must match.
        EXPECT_EQ(QFile::exists(m_pdf), !c.pages.empty());
        if (hasPdfTools() && !c.pages.empty())
            EXPECT_EQ(pdfPageSizes(m_pdf).size(), qsizetype(c.pages.size()));
    }
}

// Two-sided printing is left out: neither PDF output nor the test queue has two sides, and
// Qt drops a duplex mode the printer lacks.
TEST_F(PrintCommandTest, PrinterTakesTheReportsCopiesAndTitle)
{
    TVQReport &report = *m_doc->report();
    // Counts below 1 become 1: 0 and -2 both give one copy, while 1 and 3 pass unchanged.
    for (const auto &[copies, expected] : {std::pair{1, 1}, {3, 3}, {0, 1}, {-2, 1}}) {
        SCOPED_TRACE(copies);
        report.printerSettings()->setCopies(copies);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // configurePrinter is called directly, without the command, on a fresh printer each round.
        configurePrinter(printer, report);
        EXPECT_EQ(printer.copyCount(), expected);
        EXPECT_EQ(printer.docName(), QStringLiteral("Clientes impressos"));
    }
}

// The printer for reports is the private CUPS PDF queue that scripts/test-services.sh starts;
// its jobs land as PDF files in a folder of their own.
TEST_F(PrintCommandTest, PrintsThroughCupsToAPdfWithTheReportsText)
{
    const QString queue = qEnvironmentVariable("VORTIQ_TEST_PRINTER");
    const QString outDir = qEnvironmentVariable("VORTIQ_TEST_PRINT_OUT");
    // Skipped unless the queue, its output folder and the CUPS server are all set in the
    // environment.
    if (queue.isEmpty() || outDir.isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        GTEST_SKIP() << "no private CUPS printer: run through scripts/test.sh with the packages "
                        "cups and printer-driver-cups-pdf installed";
    if (!hasPdfTools())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    // The printer the command would pick by itself must be that queue.
    ASSERT_EQ(printerForReports().printerName(), queue);

    // The printer the command finds by itself, watched on the way.
    m_command->setPrinterSource(
        [] { return std::make_unique<QPrinter>(printerForReports(), QPrinter::HighResolution); });
    // A title unique to this run, taken from the current time in milliseconds.
    const QString title = QStringLiteral("vortiq-%1").arg(QDateTime::currentMSecsSinceEpoch());
    m_doc->report()->setReportTitle(title);
    m_doc->report()->page()->setOrientation(PageOrientation::poLandscape);
    // The PDFs already in the folder are noted, so only a file the job adds is taken as its
    // output.
    const QStringList before = QDir(outDir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    run("actPrint");
    ASSERT_TRUE(m_messages.shown().isEmpty()) << m_messages.shown().first().text.toStdString();
    ASSERT_TRUE(m_log.finished);

    // Wait for the queue to empty and the job's file to appear.
    QString printed;
    QElapsedTimer waited;
    waited.start();
    // Polls every 200 ms for up to 90 seconds. While lpstat still lists jobs for the queue it
    // keeps waiting; once the queue is empty, it takes any PDF that was not noted before.
    while (printed.isEmpty() && !waited.hasExpired(90000)) {
        QThread::msleep(200);
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
        lpstat.waitForFinished(10000);
        if (!lpstat.readAllStandardOutput().trimmed().isEmpty())
            continue;
        for (const QString &name : QDir(outDir).entryList({QStringLiteral("*.pdf")}, QDir::Files))
            if (!before.contains(name))
                printed = QDir(outDir).filePath(name);
    }
    ASSERT_FALSE(printed.isEmpty()) << "no job came out of " << queue.toStdString();
    const QString text = pdfText(printed);
    EXPECT_TRUE(text.contains(QStringLiteral("Lista de Clientes"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Rascunho interno")));
    const QList<QSizeF> sizes = pdfPageSizes(printed);
    // The queue's file must hold as many pages as the sink was given.
    ASSERT_EQ(sizes.size(), qsizetype(m_log.pages.size()));
    // A landscape page comes out as a printer prints it: turned on portrait paper.
    EXPECT_NEAR(sizes.first().width(), 595, 1);
    EXPECT_NEAR(sizes.first().height(), 842, 1);
    // The box of the heading's first word on page 1 shows which way the text runs.
    const QRectF heading = pdfWordBox(printed, 1, QStringLiteral("Lista"));
    EXPECT_GT(heading.height(), heading.width()) << "the text runs up the sheet";
    // The job's output file is removed from the shared folder.
    QFile::remove(printed);
}

} // namespace
