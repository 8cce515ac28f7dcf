/*
 * Tests the report preview window end to end. Pages are fed through its generation sink as a
 * report run would feed them. The tests then check paging, zoom, cancelling, saving, loading,
 * printing, the thumbnail model and accessible names. Scripted messages and dialogs replace real
 * boxes, so each test queues file names before calling saveAs or loadPages and reads back the
 * errors shown afterwards.
 */
#include "widgets/PreviewWindow.h"

#include "PdfTools.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "widgets/PreviewPageView.h"
#include "widgets/PreviewThumbnails.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QFile>
#include <QKeyEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace vq;

namespace {

// An A4 sheet saying which page it is.
Page numberedPage(int number)
{
    // Sizes are in tenths of a millimetre, so 2100 by 2970 is an A4 sheet with 10 mm margins.
    Page page(number, QSizeF(2100, 2970), QMarginsF(100, 100, 100, 100));
    PageText text;
    text.box = QRectF(200, 200, 1200, 60);
    text.clip = text.box;
    text.text = QStringLiteral("Página %1").arg(number);
    text.font = QFont(QStringLiteral("Liberation Sans"), 12);
    // Each page holds two items with the text first, which the load test relies on when it reads
    // items[0] as the text.
    page.add(text);
    page.add(PageLine{QPointF(200, 300), QPointF(1900, 300), QPen(Qt::black, 3)});
    return page;
}

class PreviewWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_window.resize(900, 700);
        m_window.show();
    }

    // Runs the window's sink as a report run does.
    void generate(int pages)
    {
        PageSink &sink = m_window.generationSink();
        // The calls follow a report run's order: begin, one addPage per page, finish, and then
        // generationFinished on the window itself.
        sink.begin(PageDocumentInfo{QStringLiteral("Clientes")});
        for (int i = 1; i <= pages; ++i)
            sink.addPage(numberedPage(i));
        sink.finish();
        m_window.generationFinished();
    }

    void press(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // Keys are sent to the page view, since that widget handles the paging keys.
        QCoreApplication::sendEvent(m_window.pageView(), &event);
    }

    ScriptedMessages m_messages;
    ScriptedDialogs m_dialogs;
    PreviewWindow m_window{m_messages, m_dialogs};
    QTemporaryDir m_dir;
};

TEST_F(PreviewWindowTest, PagesAreWalkedByCommandsKeysAndThumbnails)
{
    generate(5);
    ASSERT_EQ(m_window.document().count(), 5);
    EXPECT_EQ(m_window.currentPage(), 0);
    EXPECT_EQ(m_window.thumbnails()->model()->rowCount(), 5);

    struct Step
    {
        const char *what;
        std::function<void()> act;
        int page;
    };
    // The steps run in order, and each starts from the page the one before left. Going to page 9
    // stays on 4, and Page Up on page 0 stays on 0.
    const std::vector<Step> steps = {
        {"last page", [&] { m_window.goToPage(4); }, 4},
        {"beyond the last", [&] { m_window.goToPage(9); }, 4},
        {"Page Up", [&] { press(Qt::Key_PageUp); }, 3},
        {"Home", [&] { press(Qt::Key_Home); }, 0},
        {"Page Up on the first", [&] { press(Qt::Key_PageUp); }, 0},
        {"Page Down", [&] { press(Qt::Key_PageDown); }, 1},
        {"End", [&] { press(Qt::Key_End); }, 4},
        {"a thumbnail", [&] { emit m_window.thumbnails()->pageChosen(2); }, 2},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(m_window.currentPage(), step.page);
        // The thumbnail selection must follow every change, including one that came from a
        // thumbnail.
        EXPECT_EQ(m_window.thumbnails()->currentIndex().row(), step.page);
    }
}

TEST_F(PreviewWindowTest, ZoomStaysWithinItsRangeAndCtrlWheelChangesIt)
{
    generate(2);
    PreviewPageView *view = m_window.pageView();
    EXPECT_EQ(view->zoomMode(), PreviewPageView::ZoomMode::FitWidth);
    for (const auto &[asked, kept] :
         std::vector<std::pair<double, double>>{{0.1, 0.25}, {10, 4}, {1.5, 1.5}, {0.25, 0.25}}) {
        view->setZoom(asked);
        EXPECT_DOUBLE_EQ(view->zoom(), kept) << asked;
    }
    view->setZoom(1);
    // One Ctrl wheel step of 120 upward must zoom in and switch the view from a fitting mode to a
    // fixed zoom.
    QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_GT(view->zoom(), 1.0);
    EXPECT_EQ(view->zoomMode(), PreviewPageView::ZoomMode::Fixed);

    view->setZoomMode(PreviewPageView::ZoomMode::WholePage);
    const QSize shown = view->viewport()->size();
    // 2970 tenths of a millimetre, times the zoom, divided by 254 tenths per inch and multiplied
    // by dots per inch, gives the page height in pixels. WholePage must make that height fit the
    // viewport.
    const double pageHeight = 2970 * view->zoom() * view->logicalDpiY() / 254.0;
    EXPECT_LE(pageHeight, shown.height());
}

TEST_F(PreviewWindowTest, CancelAndClosingDuringARunStopIt)
{
    PageSink &sink = m_window.generationSink();
    // A page arriving is enough for the window to count as generating, even though begin was never
    // called.
    sink.addPage(numberedPage(1));
    EXPECT_TRUE(m_window.isGenerating());
    EXPECT_FALSE(sink.isCancelled());
    m_window.cancelGeneration();
    EXPECT_TRUE(sink.isCancelled());
    m_window.generationFinished();

    PreviewWindow closed(m_messages, m_dialogs);
    closed.show();
    closed.generationSink().addPage(numberedPage(1));
    // Closing the dialog during a run must cancel the sink as well as hide the window.
    closed.reject();
    EXPECT_TRUE(closed.generationSink().isCancelled());
    EXPECT_FALSE(closed.isVisible());
}

TEST_F(PreviewWindowTest, SavingWritesTheChosenFormatOrSaysWhyNot)
{
    generate(3);
    const QString text = m_dir.filePath(QStringLiteral("clientes.txt"));
    m_dialogs.queueSaveFile(text);
    m_window.saveAs();
    // shown() must stay empty; if it does not, the first message is printed to explain the
    // failure.
    ASSERT_TRUE(m_messages.shown().isEmpty()) << m_messages.shown().first().text.toStdString();
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("Página 3")));
    // The text export separates pages with form feeds, so three pages give two.
    EXPECT_EQ(written.count(u'\f'), 2);
    // One filter per format, offered together.
    ASSERT_EQ(m_dialogs.fileRequests().size(), 1);
    EXPECT_TRUE(m_dialogs.fileRequests().first().filter.contains(QStringLiteral("*.pdf")));
    EXPECT_TRUE(m_dialogs.fileRequests().first().filter.contains(QStringLiteral("*.wmf")));

    // A folder that does not exist and an unknown extension must each produce exactly one error
    // and leave no file.
    for (const QString &bad : {m_dir.filePath(QStringLiteral("nada/x.pdf")),
                               m_dir.filePath(QStringLiteral("x.formato"))}) {
        m_messages.clear();
        m_dialogs.queueSaveFile(bad);
        m_window.saveAs();
        EXPECT_EQ(m_messages.texts(ScriptedMessages::Kind::Error).size(), 1) << bad.toStdString();
        EXPECT_FALSE(QFile::exists(bad));
    }
}

TEST_F(PreviewWindowTest, ASavedPageFileLoadsBackAndADamagedOneChangesNothing)
{
    generate(4);
    const QString saved = m_dir.filePath(QStringLiteral("paginas.vqp"));
    m_dialogs.queueSaveFile(saved);
    m_window.saveAs();
    ASSERT_TRUE(QFile::exists(saved));

    PreviewWindow other(m_messages, m_dialogs);
    other.show();
    m_dialogs.queueOpenFile(saved);
    // The loaded file replaces the window's document, and the view starts again at the first page.
    other.loadPages();
    ASSERT_EQ(other.document().count(), 4);
    const auto &items = other.document().page(3)->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::get<PageText>(items[0]).text, QStringLiteral("Página 4"));
    EXPECT_EQ(other.currentPage(), 0);

    const QString damaged = m_dir.filePath(QStringLiteral("estragado.vqp"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Bytes that are not a page file must be refused with one error and leave the four loaded
    // pages untouched.
    file.write("isto não é um arquivo de páginas");
    file.close();
    m_dialogs.queueOpenFile(damaged);
    other.loadPages();
    EXPECT_EQ(m_messages.texts(ScriptedMessages::Kind::Error).size(), 1);
    EXPECT_EQ(other.document().count(), 4);
}

TEST_F(PreviewWindowTest, PrintSendsTheStoredRangeOrTheOneChosenInSetup)
{
    // The printed PDF is read back with external tools; when they are absent, the test is skipped
    // instead of failing.
    if (!hasPdfTools())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    generate(5);
    const QString printed = m_dir.filePath(QStringLiteral("impresso.pdf"));
    QPrinter &printer = m_window.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    struct Case
    {
        const char *what;
        int storedFirst, storedLast, chosenFirst, chosenLast;
        QStringList pages;
    };
    // A stored last page of 0 runs to the end, and a last page past the end is cut to 5. A range
    // chosen in the printer setup overrides the stored one.
    const Case cases[] = {
        {"everything", 0, 0, 0, 0, {"1", "2", "3", "4", "5"}},
        {"the report's range", 2, 3, 0, 0, {"2", "3"}},
        {"open at the end", 4, 0, 0, 0, {"4", "5"}},
        {"past the end is cut", 4, 9, 0, 0, {"4", "5"}},
        {"chosen in setup", 2, 3, 5, 5, {"5"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The old output is removed first, so each case reads only its own pages.
        QFile::remove(printed);
        m_window.setPrintRange(c.storedFirst, c.storedLast);
        printer.setPrintRange(c.chosenFirst > 0 ? QPrinter::PageRange : QPrinter::AllPages);
        printer.setFromTo(c.chosenFirst, c.chosenLast);
        m_window.printPages();
        ASSERT_TRUE(m_messages.shown().isEmpty()) << m_messages.shown().first().text.toStdString();
        const QString text = pdfText(printed);
        QStringList pages;
        for (const QString &line : text.split(u'\n'))
            if (line.trimmed().startsWith(QStringLiteral("Página ")))
                pages << line.trimmed().mid(7);
        EXPECT_EQ(pages, c.pages);
    }

    printer.setPrintRange(QPrinter::AllPages);
    // Pages 7 and 8 do not exist in a five-page document, so nothing is printed and exactly one
    // error is shown.
    m_window.setPrintRange(7, 8);
    m_window.printPages();
    EXPECT_EQ(m_messages.texts(ScriptedMessages::Kind::Error),
              QStringList{QStringLiteral("Nenhuma página para imprimir.")});
}

TEST_F(PreviewWindowTest, ThumbnailsFollowTheRunAsAModel)
{
    // Fatal mode stops at the first model rule broken while rows are added during the run.
    QAbstractItemModelTester tester(m_window.thumbnails()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    generate(3);
    const QModelIndex last = m_window.thumbnails()->model()->index(2, 0);
    EXPECT_EQ(last.data().toString(), QStringLiteral("3"));
    // Each row has its page number as text and a rendered pixmap as its decoration.
    EXPECT_FALSE(last.data(Qt::DecorationRole).value<QPixmap>().isNull());
}

TEST_F(PreviewWindowTest, EveryControlIsNamed)
{
    generate(1);
    QList<QWidget *> reachable;
    for (QToolBar *bar : m_window.findChildren<QToolBar *>())
        for (QAction *action : bar->actions())
            if (QWidget *w = bar->widgetForAction(action); w && !action->isSeparator())
                reachable << w;
    // At least eleven toolbar widgets are required, so the check cannot pass over an empty or
    // nearly empty toolbar.
    ASSERT_GT(reachable.size(), 10);
    reachable << m_window.pageView() << m_window.thumbnails();
    for (QWidget *w : reachable) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
            << w->metaObject()->className();
    }
}

} // namespace
