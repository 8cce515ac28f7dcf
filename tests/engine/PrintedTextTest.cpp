/*
 * Runs small reports through RunFixture and checks the text each element prints: masks on data
 * fields and date-times, system data, word wrap and clipping, auto-size alignment, expression
 * aggregates and group resets, merged memos, and a memo that stretches over pages. Each test
 * places elements on bands of the fixture's report, loads comma-separated records with setRecords,
 * calls run, and reads the collected pages through texts or textItems, whose item order the
 * expectations rely on. PrintedText fixes the default locale and makes one 100-high detail band,
 * which text uses whenever no band is given.
 */
#include "RunFixture.h"

#include "engine/DateTimeMask.h"
#include "engine/TVQDBText.h"
#include "engine/TVQExpr.h"
#include "engine/TVQExprMemo.h"
#include "engine/TVQGroup.h"
#include "engine/TVQLabel.h"
#include "engine/TVQMemo.h"
#include "engine/TVQSysData.h"

#include <QLocale>

using namespace vq;

namespace {

class PrintedText : public RunFixture
{
protected:
    // The C locale is set before anything formats, so expected strings such as "1,234.50" do not
    // depend on the machine's locale.
    PrintedText()
    {
        QLocale::setDefault(QLocale::c());
        detail = band(BandType::rbDetail, "D", 100);
    }

    // Places a T with the given left and width, at top 0 and height 50, on the band on, or on the
    // detail band when on is null. The font is pinned to 10-point Arial and auto size is turned
    // off, so the box keeps the test's width and line breaks depend on a known font.
    template <class T>
    T *text(double left, double width, TVQCustomBand *on = nullptr)
    {
        T *e = element<T>(on ? on : detail, left, 0, width, 50);
        e->font()->setName("Arial");
        e->font()->setSize(10);
        e->setAutoSize(false);
        return e;
    }

    // Joins the texts of every collected page in page order, for tests whose output may run over
    // several pages.
    QStringList allTexts() const
    {
        QStringList result;
        for (const Page &page : collector.pages)
            result << texts(page);
        return result;
    }

    // Made in the constructor with height 100; the default band for text.
    TVQBand *detail = nullptr;
};

} // namespace

TEST_F(PrintedText, DataTextMasksNumbersAndDatesButNotStrings)
{
    // Each case holds one data field and one mask, with the text they should print; an empty
    // expected means no text item at all.
    struct Case
    {
        const char *field;
        const char *mask;
        const char *expected;
    };
    const Case cases[] = {
        {"N", "0.00", "5.00"},
        {"N", "", "5"},
        {"N", "#,##0", "5"},
        {"F", "#,##0.00", "1,234.50"},
        {"S", "0.00", "abc"},
        {"D", "dd/mm/yyyy", "07/03/2024"},
        {"D", "d mmm yy", "7 Mar 24"},
        {"B", "0.00", "Verdadeiro"},
        {"E", "0.00", ""}, // an empty field prints nothing, mask or not
    };
    std::vector<TVQDBText *> elements;
    for (const Case &c : cases) {
        // Elements step 200 apart from 100 (100, 300 ... 1500). The ninth, at index 8, lands back
        // at 100 but prints nothing, so the printed items stay in case order.
        auto *e = text<TVQDBText>(100 + 200 * double(elements.size() % 8), 190);
        e->setDataField(c.field);
        e->setMask(c.mask);
        elements.push_back(e);
    }
    // One record feeds every case. N is 5, so mask "0.00" gives "5.00" and no mask gives "5". S is
    // a string and keeps "abc" despite its mask. E is left empty after the last comma.
    setRecords("N,F,S,D,B,E", {"5,1234.5,abc,2024-03-07,true,"});
    run();
    ASSERT_EQ(collector.pages.size(), 1u);
    const std::vector<PageText> printed = textItems(collector.pages[0]);
    QStringList got;
    for (const PageText &t : printed)
        got << t.text;
    QStringList expected;
    // Cases that print nothing leave no item, so they are skipped here rather than compared as
    // empty strings.
    for (const Case &c : cases)
        if (*c.expected)
            expected << c.expected;
    EXPECT_EQ(got, expected);
}

TEST_F(PrintedText, SystemDataFollowsItsTextWithoutSeparator)
{
    // At 2000 high, only one detail fits in the 2770 usable tenths of an A4 page, so the two
    // records land on two pages and the page number changes between them.
    detail->size()->setHeight(2000);
    auto *page = text<TVQSysData>(100, 500);
    page->setText("Página ");
    page->setData(SysDataKind::vqsPageNumber);
    auto *number = text<TVQSysData>(700, 500);
    number->setText("#");
    number->setData(SysDataKind::vqsDetailNo);
    auto *count = text<TVQSysData>(1300, 500);
    count->setData(SysDataKind::vqsDetailCount);
    // Sits at the same left as count but 100 lower; it has no text of its own, only the report
    // title.
    auto *title = text<TVQSysData>(1300, 500);
    title->size()->setTop(100);
    title->setData(SysDataKind::vqsReportTitle);
    report.setReportTitle("Vendas");
    setRecords("K", {"a", "b"});
    run();
    ASSERT_EQ(collector.pages.size(), 2u);
    EXPECT_EQ(texts(collector.pages[0]), QStringList({"Página 1", "#1", "2", "Vendas"}));
    EXPECT_EQ(texts(collector.pages[1]), QStringList({"Página 2", "#2", "2", "Vendas"}));
}

TEST_F(PrintedText, TimeAndDateComeFromTheRunStart)
{
    auto *time = text<TVQSysData>(100, 500);
    time->setData(SysDataKind::vqsTime);
    setRecords("K", {"a"});
    // Either side of the run is accepted, since the clock can move on to a new shown value while
    // the run is going.
    const QTime before = QTime::currentTime();
    run();
    const QString shown = texts(collector.pages[0]).value(0);
    EXPECT_TRUE(shown == shortTimeText(before) || shown == shortTimeText(QTime::currentTime()))
        << shown.toStdString();
}

// Both labels get the same caption. The wrapped one at left 100 breaks over several lines of its
// 400-high box. The single one at left 600 has WordWrap off, and its item comes last in the
// printed list, which the slices below rely on.
TEST_F(PrintedText, WrapsAtSpacesAndHyphensOnlyWithWordWrap)
{
    // About three words of ten-point Arial fit in 20 mm.
    auto *wrapped = text<TVQLabel>(100, 200);
    wrapped->setCaption("alpha beta gamma-delta epsilon");
    wrapped->size()->setHeight(400);
    auto *single = text<TVQLabel>(600, 200);
    single->setCaption("alpha beta gamma-delta epsilon");
    single->setWordWrap(false);
    single->size()->setHeight(400);
    detail->size()->setHeight(400);
    setRecords("K", {"a"});
    run();
    const QStringList printed = texts(collector.pages[0]);
    ASSERT_GE(printed.size(), 3);
    // Every line ends where a space or hyphen allowed it, and together they give the text.
    QStringList wrappedLines = printed.mid(0, printed.size() - 1);
    EXPECT_EQ(wrappedLines.join(QString()), "alpha beta gamma-delta epsilon");
    for (int i = 0; i + 1 < wrappedLines.size(); ++i)
        EXPECT_TRUE(wrappedLines[i].endsWith(' ') || wrappedLines[i].endsWith('-'))
            << wrappedLines[i].toStdString();
    // The hyphen inside "gamma-delta" is itself a break point, leaving "gamma-" as a whole line.
    EXPECT_TRUE(wrappedLines.contains("gamma-"));
    // Without WordWrap only the first line prints.
    EXPECT_EQ(printed.last(), wrappedLines.first());
}

TEST_F(PrintedText, ClipsLinesToTheBoxWithoutAutoStretch)
{
    auto *label = text<TVQLabel>(100, 200);
    label->setCaption("alpha beta gamma delta epsilon zeta eta theta");
    // Ten points at 254/72 tenths per point is about 35.28, and times 1.15 for line spacing about
    // 40.57. The box is 1.5 lines, about 60.85 high, so the first line fits and the second is cut
    // part way.
    const double lineHeight = 10 * 254.0 / 72 * 1.15; // about one line of ten points
    label->size()->setHeight(lineHeight * 1.5);
    setRecords("K", {"a"});
    run();
    const std::vector<PageText> printed = textItems(collector.pages[0]);
    ASSERT_EQ(printed.size(), 2u);          // the second line shows in part, cut by its clip
    EXPECT_TRUE(printed[0].clip.isEmpty()); // inside its box: nothing to cut
    // The clip starts where the first line starts and ends inside the second line's box, so only
    // the upper part of that line shows.
    EXPECT_EQ(printed[1].clip.top(), printed[0].box.top());
    EXPECT_LT(printed[1].clip.bottom(), printed[1].box.bottom());
}

TEST_F(PrintedText, AutoSizeKeepsTheAlignedEdge)
{
    for (const TextAlignment alignment :
         {TextAlignment::taLeftJustify, TextAlignment::taRightJustify, TextAlignment::taCenter}) {
        SCOPED_TRACE(int(alignment));
        // Each alignment gets its own fresh fixture so one run's report does not carry into the
        // next; TestBody is overridden only so this local gtest class can be instantiated.
        struct Scenario : RunFixture
        {
            void TestBody() override {}
        } f;
        TVQBand *d = f.band(BandType::rbDetail, "D", 100);
        auto *label = f.element<TVQLabel>(d, 500, 0, 500, 50);
        label->setAutoSize(true);
        label->setAlignment(alignment);
        label->setCaption("A much longer caption than before, wider than its box");
        // Left and width are set again after the caption, so the run starts from a 500-wide box at
        // 500 whatever setting the caption did to it.
        label->size()->setLeft(500);
        label->size()->setWidth(500);
        f.setRecords("K", {"a"});
        f.run();
        const std::vector<PageText> printed = f.textItems(f.collector.pages[0]);
        ASSERT_EQ(printed.size(), 1u);
        const QRectF box = printed[0].box;
        const double origin = 100; // the band's left margin
        EXPECT_GT(box.width(), 500);
        // With the band starting at 100, the box was 600 to 1100. Left alignment keeps the left
        // edge at 600, right alignment keeps the right edge at 1100, and centring keeps the centre
        // at 850 while the width grows past 500.
        if (alignment == TextAlignment::taLeftJustify)
            EXPECT_NEAR(box.left(), origin + 500, 0.01);
        else if (alignment == TextAlignment::taRightJustify)
            EXPECT_NEAR(box.right(), origin + 1000, 0.01);
        else
            EXPECT_NEAR(box.center().x(), origin + 750, 0.01);
    }
}

TEST_F(PrintedText, ExpressionsAggregateOverTheDetailAndReset)
{
    TVQBand *summary = band(BandType::rbSummary, "S", 100);
    // COUNT and SUM(N) sit on the summary band. Over records 1 to 10 they give 10 and 55, printed
    // as "55.00" through the mask.
    auto *count = text<TVQExpr>(100, 400, summary);
    count->setExpression("COUNT");
    auto *total = text<TVQExpr>(600, 400, summary);
    total->setExpression("SUM(N)");
    total->setMask("0.00");
    auto *line = text<TVQExpr>(100, 900);
    // String and number parts join with +, so the first record on page 1 gives "n=1 p1".
    line->setExpression("'n=' + N + ' p' + PAGENUMBER");
    auto *broken = text<TVQExpr>(1100, 600);
    // An unbalanced parenthesis does not stop the run; the element prints the parse message, here
    // "Missing )", in place of a value.
    broken->setExpression("(1 + 2");
    QStringList records;
    for (int i = 1; i <= 10; ++i)
        records << QString::number(i);
    setRecords("N", records);
    run();
    const QStringList printed = allTexts();
    EXPECT_EQ(printed.mid(0, 2), QStringList({"n=1 p1", "Missing )"}));
    EXPECT_EQ(printed.mid(printed.size() - 2), QStringList({"10", "55.00"}));
}

TEST_F(PrintedText, GroupTotalsResetAfterPrint)
{
    // A group on K whose footer band holds SUM(N). The group itself has no elements, so only the
    // footers print text.
    auto *group = add<TVQGroup>(&report);
    group->setExpression("K");
    group->size()->setHeight(100);
    TVQBand *footer = band(BandType::rbDetail, "GF", 100);
    group->setFooterBand(footer);
    auto *sum = text<TVQExpr>(100, 400, footer);
    sum->setExpression("SUM(N)");
    // Reset after print makes each footer sum only its own group: A gives 1 + 2 = 3 and B gives 5,
    // not the running 8.
    sum->setResetAfterPrint(true);
    setRecords("K,N", {"A,1", "A,2", "B,5"});
    run();
    EXPECT_EQ(allTexts(), QStringList({"3", "5"}));
}

TEST_F(PrintedText, MemosPrintTheirLinesAndExpressionMemosMergeFields)
{
    detail->size()->setHeight(600);
    auto *memo = text<TVQMemo>(100, 1000);
    memo->lines()->setLines({"primeira", "segunda"});
    memo->size()->setHeight(200);
    auto *merged = text<TVQExprMemo>(1100, 800);
    // Braced names are replaced by the record's fields. "{VAZIO}" becomes an empty line, which
    // RemoveBlankLines drops, so "fim" follows directly.
    merged->lines()->setLines({"Cliente: {NOME}, {CIDADE}", "{VAZIO}", "fim"});
    merged->setRemoveBlankLines(true);
    merged->size()->setHeight(400);
    setRecords("NOME,CIDADE,VAZIO", {"Ana,Recife,"});
    run();
    EXPECT_EQ(texts(collector.pages[0]),
              QStringList({"primeira", "segunda", "Cliente: Ana, Recife", "fim"}));
    // The stored lines stay as they were.
    EXPECT_EQ(merged->lines()->lines().first(), "Cliente: {NOME}, {CIDADE}");
}

TEST_F(PrintedText, StretchingMemoContinuesAfterTheNextPageHeader)
{
    // A 300-high page header under the 100 top margin leaves body space from 400 to 2870, which
    // the checks below hold every memo line to.
    TVQBand *header = band(BandType::rbPageHeader, "PH", 300);
    auto *heading = text<TVQLabel>(0, 500, header);
    heading->setCaption("Cabeçalho");
    detail->size()->setHeight(100);
    auto *memo = text<TVQMemo>(0, 1000);
    // AutoStretch lets the 120 lines grow the 100-high detail past one page; the lines left over
    // continue after the next page's header.
    memo->setAutoStretch(true);
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QString("linha %1").arg(i);
    memo->lines()->setLines(lines);
    auto *after = text<TVQLabel>(0, 500, band(BandType::rbSummary, "S", 100));
    after->setCaption("fim");
    setRecords("K", {"a"});
    run();
    ASSERT_GE(collector.pages.size(), 2u);
    QStringList all;
    for (size_t p = 0; p < collector.pages.size(); ++p) {
        const std::vector<PageText> items = textItems(collector.pages[p]);
        ASSERT_FALSE(items.empty());
        // The header's caption must be the first item of every page, including the pages made by
        // the stretch.
        EXPECT_EQ(items[0].text, "Cabeçalho");
        for (size_t i = 1; i < items.size(); ++i) {
            all << items[i].text;
            // Below the header, above the bottom margin.
            EXPECT_GE(items[i].box.top(), 400 - 0.01);
            EXPECT_LE(items[i].box.bottom(), 2870 + 0.01);
        }
    }
    // The summary's caption prints after the last memo line, so the expected list is the memo
    // lines followed by it.
    lines << "fim";
    EXPECT_EQ(all, lines); // every line once, in order, then the band after the memo
}

TEST_F(PrintedText, DateTimeMasks)
{
    // Every case formats this one value with formatDateTimeMask directly, without a run.
    const QDateTime value(QDate(2024, 3, 7), QTime(14, 5, 9));
    struct Case
    {
        const char *mask;
        const char *expected;
    };
    // In these cases, mm after an hour reads as minutes ("hh:mm" gives "14:05") but as a month in
    // a date, and nn gives minutes. am/pm switches to a 12-hour clock, so 14 becomes 02. Quoted
    // text prints as it stands, and t gives a short time.
    const Case cases[] = {
        {"dd/mm/yyyy", "07/03/2024"},
        {"d/m/yy", "7/3/24"},
        {"hh:mm", "14:05"},
        {"h:nn:ss", "14:05:09"},
        {"hh:mm am/pm", "02:05 pm"},
        {"mmmm", "March"},
        {"dddd", "Thursday"},
        {"'dia' d", "dia 7"},
        {"t", "14:05"},
        {"yyyy-mm-dd hh:nn", "2024-03-07 14:05"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatDateTimeMask(c.mask, value), c.expected) << c.mask;
}
