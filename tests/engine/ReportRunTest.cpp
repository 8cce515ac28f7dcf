/*
 * Tests the band order and page handling of a report run. A table of cases each builds bands from
 * a short layout string, runs the report, and compares the band sequence runSequence returns,
 * where " / " separates pages. Further tests cover columns, page handover callbacks, page ranges,
 * cancelling, a report without bands, report-level elements and the frame, disabled items, and
 * bandBeforePrint. The last ones check that bad setup raises a VortiqError before any page begins.
 * Each test builds on RunFixture's report, loads records for field K, and reads what the collector
 * saw.
 */
#include "RunFixture.h"

#include "engine/TVQDBText.h"
#include "engine/TVQGroup.h"
#include "engine/TVQLabel.h"
#include "kernel/VortiqError.h"

using namespace vq;

namespace {

// A4 is 2970 tenths long; with 10 mm margins 2770 are usable, from 100 to 2870.
struct SequenceCase
{
    // Also becomes the name of the parameterised test instance.
    const char *name;
    // Bands in creation order, "KIND:HEIGHT[:EXPRESSION][!FLAG]": PH page header, T title,
    // CH column header, D detail, S summary, PF page footer, G group header (EXPRESSION),
    // GF footer of the last group. Flags: page (ForceNewPage), reprint (ReprintOnNewPage).
    const char *bands;
    QStringList records; // the values of field K
    const char *expected;
    // Both the first-page-header and the last-page-footer options are on by default; cases that
    // test one of them leave it out.
    int options = FirstPageHeader | LastPageFooter;
    bool printIfEmpty = false;
};

// Traces use the 2770 usable tenths. Two 1000-high details fill a page, so PH:200 joins from page
// two, where 200 + 2000 fits. With reprint, G 200 plus two details is 2200; the third detail needs
// a new page and brings the group header back. An 800 footer after 2200 overflows and goes alone.
// PH 200 + T 1500 + D 1000 = 2700 still fits, so only the second detail moves. A band too tall for
// any page prints where it is.
const SequenceCase sequenceCases[] = {
    {.name = "TitleDetailSummaryOverThreeRecords",
     .bands = "T:100 D:100 S:100",
     .records = {"a", "b", "c"},
     .expected = "T D D D S"},
    {.name = "EmptyDataSetWithPrintIfEmpty",
     .bands = "T:100 D:100 S:100",
     .records = {},
     .expected = "T D S",
     .printIfEmpty = true},
    {.name = "EmptyDataSetWithoutPrintIfEmpty",
     .bands = "T:100 D:100 S:100",
     .records = {},
     .expected = "T S"},
    {.name = "PageHeaderFromPageTwoWithoutFirstPageHeader",
     .bands = "PH:200 D:1000",
     .records = {"a", "b", "c", "d", "e"},
     .expected = "D D / PH D D / PH D",
     .options = LastPageFooter},
    {.name = "NoFooterOnTheLastPageWithoutLastPageFooter",
     .bands = "D:1000 PF:200",
     .records = {"a", "b", "c"},
     .expected = "D D PF / D",
     .options = FirstPageHeader},
    {.name = "FooterOnEveryPageWithLastPageFooter",
     .bands = "D:1000 PF:200",
     .records = {"a", "b", "c"},
     .expected = "D D PF / D PF"},
    {.name = "GroupOverAAB",
     .bands = "G:100:K GF:100 D:100",
     .records = {"A", "A", "B"},
     .expected = "G D D GF G D GF"},
    {.name = "NestedGroupsCloseInnermostFirst",
     .bands = "G:100:K GF:100 G:100:V GF:100 D:100",
     .records = {"A,1", "A,2", "B,2"},
     .expected = "G1 G2 D GF2 G2 D GF2 GF1 G1 G2 D GF2 GF1"},
    {.name = "DetailThatDoesNotFitMovesAfterTheNextPageHeader",
     .bands = "PH:200 T:1500 D:1000",
     .records = {"a", "b"},
     .expected = "PH T D / PH D"},
    {.name = "ForceNewPageAfterTheTitleGivesNoEmptyPage",
     .bands = "T:100 D:100!page",
     .records = {"a", "b"},
     .expected = "T D / D"},
    {.name = "ReprintOnNewPage",
     .bands = "G:200:K!reprint GF:100 D:1000",
     .records = {"A", "A", "A", "A"},
     .expected = "G D D / G D D GF"},
    {.name = "FooterOnANewPageDoesNotReprintItsHeader",
     .bands = "G:200:K!reprint GF:800 D:1000",
     .records = {"A", "A"},
     .expected = "G D D / GF"},
    {.name = "NoReprintWithoutTheFlag",
     .bands = "G:200:K GF:100 D:1000",
     .records = {"A", "A", "A", "A"},
     .expected = "G D D / D D GF"},
    {.name = "BandTallerThanAPagePrintsWhereItIs",
     .bands = "T:100 D:3000",
     .records = {"a"},
     .expected = "T D"},
    {.name = "BandTooTallBesideThePageHeaderStaysOnItsPage",
     .bands = "PH:1000 D:2500",
     .records = {"a", "b"},
     .expected = "PH D / PH D"},
};

// Turns each case's layout string into bands and groups on the fixture's report through build.
class BandSequence : public RunFixture, public testing::WithParamInterface<SequenceCase>
{
protected:
    void build(const QString &layout)
    {
        // Groups are counted so that each footer can take the number of the group just made. A GF
        // entry attaches to the last G, so a G must come before it.
        TVQGroup *lastGroup = nullptr;
        int groups = 0;
        for (const QString &entry : layout.split(u' ', Qt::SkipEmptyParts)) {
            // Flags follow "!", and the rest splits on ":" into kind, height and, for G, the
            // expression.
            const QStringList flagged = entry.split(u'!');
            const QStringList parts = flagged.first().split(u':');
            const QString kind = parts.at(0);
            const double height = parts.at(1).toDouble();
            TVQCustomBand *made = nullptr;
            if (kind == "G") {
                lastGroup = add<TVQGroup>(&report);
                // Groups are named G1, G2 in order, which is how the nested case spells them in
                // its expected sequence.
                lastGroup->setName(QString("G%1").arg(++groups));
                lastGroup->size()->setHeight(height);
                lastGroup->setExpression(parts.at(2));
                made = lastGroup;
            } else if (kind == "GF") {
                TVQBand *footer = band(BandType::rbDetail, "GF", height);
                footer->setName(QString("GF%1").arg(groups));
                lastGroup->setFooterBand(footer);
                made = footer;
            } else {
                static const QHash<QString, BandType> kinds = {
                    {"PH", BandType::rbPageHeader},   {"T", BandType::rbTitle},
                    {"CH", BandType::rbColumnHeader}, {"D", BandType::rbDetail},
                    {"S", BandType::rbSummary},       {"PF", BandType::rbPageFooter}};
                // Other kinds look up their band type in the table, and their letters go to band
                // as they appear in the expected sequences.
                made = band(kinds.value(kind), kind.toLatin1().constData(), height);
            }
            // "page" sets ForceNewPage on the band just made, while "reprint" always goes to the
            // last group, whatever entry carries it.
            for (const QString &flag : flagged.mid(1)) {
                if (flag == "page")
                    made->setForceNewPage(true);
                else if (flag == "reprint")
                    lastGroup->setReprintOnNewPage(true);
            }
        }
        // One group names itself G, as in the table, when it is alone.
        if (groups == 1) {
            lastGroup->setName("G");
            if (TVQBand *footer = lastGroup->footerBand())
                footer->setName("GF");
        }
    }
};

} // namespace

TEST_P(BandSequence, PrintsBandsInReportOrder)
{
    const SequenceCase &c = GetParam();
    build(c.bands);
    QStringList lines;
    for (const QString &record : c.records)
        lines << record;
    // Only the nested-group case uses field V; its records, such as "A,1", then split into K and
    // V.
    setRecords(QString(c.bands).contains(":V") ? "K,V" : "K", lines);
    report.setOptions(c.options);
    report.setPrintIfEmpty(c.printIfEmpty);
    EXPECT_EQ(runSequence(), c.expected);
    // Each run begins and finishes the collector exactly once, whatever the page count.
    EXPECT_EQ(collector.begins, 1);
    EXPECT_EQ(collector.finishes, 1);
}

// The case name becomes the test name.
INSTANTIATE_TEST_SUITE_P(Run, BandSequence, testing::ValuesIn(sequenceCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RunFixture, TwoColumnsFillDownThenAcross)
{
    // Two 1000-high details fill a 2770 column, so a page takes four. 1 and 2 go down the first
    // column and 3 and 4 down the second at the same top, then 5 and 6 go on page two.
    report.page()->setColumns(2);
    TVQBand *detail = band(BandType::rbDetail, "D", 1000);
    auto *text = element<TVQDBText>(detail, 0, 0, 300, 50);
    text->setDataField("K");
    setRecords("K", {"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(runSequence(), "D D D D / D D");
    ASSERT_EQ(collector.pages.size(), 2u);
    const std::vector<PageText> first = textItems(collector.pages[0]);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(texts(collector.pages[0]), QStringList({"1", "2", "3", "4"}));
    // 190 mm between the margins in two columns of 95 mm.
    EXPECT_DOUBLE_EQ(first[0].box.left(), 100);
    EXPECT_NEAR(first[2].box.left(), 100 + 950, 1); // the band's width went through pixels
    EXPECT_DOUBLE_EQ(first[2].box.top(), first[0].box.top());
    EXPECT_EQ(texts(collector.pages[1]), QStringList({"5", "6"}));
}

TEST_F(RunFixture, PagesAreHandedOverAsTheyEndWithTheirSize)
{
    // Five 1000-high details make three pages, at two per page.
    band(BandType::rbDetail, "D", 1000);
    setRecords("K", {"a", "b", "c", "d", "e"});
    report.setReportTitle("Clientes");
    std::vector<int> seenAtEnd;
    GenerateOptions options;
    // Each call records the pages already in the sink times 100, plus the ending page. Page 1
    // finds none (1), page 2 finds one (102), and page 3 finds two (203).
    options.onEndPage = [&](int page) {
        seenAtEnd.push_back(int(collector.pages.size()) * 100 + page);
    };
    run(options);
    ASSERT_EQ(collector.pages.size(), 3u);
    // When page n ends, the pages before it have already gone to the sink.
    EXPECT_EQ(seenAtEnd, std::vector<int>({1, 102, 203}));
    EXPECT_EQ(collector.pages[2].number(), 3);
    // A4 in tenths of a millimetre.
    EXPECT_EQ(collector.pages[0].size(), QSizeF(2100, 2970));
    EXPECT_EQ(collector.title, "Clientes");
}

TEST_F(RunFixture, PageRangeSendsOnlyItsPagesAndStopsAfterIt)
{
    band(BandType::rbDetail, "D", 1000);
    // Eight details make four pages; only pages 2 and 3 reach the collector.
    setRecords("K", {"a", "b", "c", "d", "e", "f", "g", "h"});
    GenerateOptions options;
    options.firstPage = 2;
    options.lastPage = 3;
    int started = 0;
    options.onStartPage = [&](int) { ++started; };
    run(options);
    ASSERT_EQ(collector.pages.size(), 2u);
    EXPECT_EQ(collector.pages[0].number(), 2);
    EXPECT_EQ(collector.pages[1].number(), 3);
    EXPECT_LE(started, 4); // the fourth page starts before the third ends; no more
}

TEST_F(RunFixture, CancellingStopsBeforeTheNextRecord)
{
    band(BandType::rbDetail, "D", 1000);
    setRecords("K", {"a", "b", "c", "d", "e", "f", "g", "h"});
    // With cancelAfter at 1, only one of the four pages arrives, and the collector still sees
    // exactly one finish.
    collector.cancelAfter = 1;
    run();
    EXPECT_EQ(collector.pages.size(), 1u);
    EXPECT_EQ(collector.finishes, 1);
}

TEST_F(RunFixture, ReportWithoutDataSetOrBandsStillHasAPage)
{
    // Without bands or records, the run still hands over one page, with no items.
    run();
    ASSERT_EQ(collector.pages.size(), 1u);
    EXPECT_TRUE(collector.pages[0].isEmpty());
}

TEST_F(RunFixture, ElementsOnTheReportAndTheFrameDrawOnEveryPage)
{
    band(BandType::rbDetail, "D", 2000);
    // A label owned by the report itself rather than by a band, and the frame's top line, must
    // appear on both pages made by the 2000-high details.
    auto *label = element<TVQLabel>(&report, 100, 2900, 500, 50);
    label->setCaption("Confidencial");
    report.frame()->setDrawTop(true);
    setRecords("K", {"a", "b"});
    run();
    ASSERT_EQ(collector.pages.size(), 2u);
    for (const Page &page : collector.pages) {
        EXPECT_EQ(texts(page), QStringList({"Confidencial"}));
        EXPECT_TRUE(std::any_of(page.items().begin(), page.items().end(), [](const PageItem &i) {
            const auto *line = std::get_if<PageLine>(&i);
            return line && line->from.y() > 100 && line->from.y() < 103;
        }));
    }
}

TEST_F(RunFixture, DisabledBandsAndElementsDoNotPrint)
{
    TVQBand *title = band(BandType::rbTitle, "T", 100);
    // A disabled band leaves no entry in the sequence. A disabled element prints no text, while
    // its band still prints.
    title->setEnabled(false);
    TVQBand *detail = band(BandType::rbDetail, "D", 100);
    element<TVQLabel>(detail, 0, 0, 300, 50)->setCaption("shown");
    TVQLabel *hidden = element<TVQLabel>(detail, 400, 0, 300, 50);
    hidden->setCaption("hidden");
    hidden->setEnabled(false);
    setRecords("K", {"a"});
    EXPECT_EQ(runSequence(), "D");
    EXPECT_EQ(texts(collector.pages[0]), QStringList({"shown"}));
}

TEST_F(RunFixture, BandBeforePrintCanLeaveOutAnOccurrence)
{
    band(BandType::rbDetail, "D", 100);
    setRecords("K", {"a", "b", "c"});
    int seen = 0;
    GenerateOptions options;
    // Returning false on the second call leaves out only that occurrence, so two details remain.
    options.bandBeforePrint = [&seen](TVQCustomBand &) { return ++seen != 2; };
    EXPECT_EQ(runSequence(options), "D D");
}

TEST_F(RunFixture, BadInputIsRefusedWithAMessageNamingIt)
{
    struct Case
    {
        const char *name;
        std::function<void(RunFixture &)> spoil;
        const char *message;
    };
    // Each case starts from a fresh fixture with one detail and one record and spoils one setting.
    // The run must then throw this exact message, with no page begun and the report no longer
    // generating.
    const Case cases[] = {
        {"missing field",
         [](RunFixture &f) {
             auto *text =
                 f.element<TVQDBText>(f.report.firstBandOfType(BandType::rbDetail), 0, 0, 300, 50);
             text->setName("Cliente");
             text->setDataField("NOME");
         },
         "Cliente: o campo \"NOME\" não existe em Query1!."},
        {"zero paper",
         [](RunFixture &f) {
             f.report.page()->setPaperSize(PaperSize::Custom);
             f.report.page()->setWidth(0);
         },
         "O papel do relatório Report tem tamanho inválido (0.0 x 297.0 mm)!."},
        {"margins", [](RunFixture &f) { f.report.page()->setTopMargin(3000); },
         "As margens do relatório Report não deixam espaço na página!."},
        {"columns",
         [](RunFixture &f) {
             // Three columns with two gaps of 1500 need more than the 1900 between the margins.
             f.report.page()->setColumns(3);
             f.report.page()->setColumnSpace(1500);
             f.report.firstBandOfType(BandType::rbDetail)->size()->setWidth(0);
         },
         "As 3 colunas do relatório Report não cabem na página!."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        struct Scenario : RunFixture
        {
            // Overridden only so that the local fixture can be instantiated.
            void TestBody() override {}
        } fixture;
        fixture.band(BandType::rbDetail, "D", 100);
        fixture.setRecords("K", {"a"});
        c.spoil(fixture);
        try {
            fixture.run();
            ADD_FAILURE() << "no error";
        } catch (const VortiqError &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(fixture.collector.begins, 0);
        EXPECT_FALSE(fixture.report.isGenerating());
    }
}

TEST_F(RunFixture, DataSetThatCannotOpenRaisesTheDatabaseError)
{
    band(BandType::rbDetail, "D", 100);
    setRecords("K", {"a"});
    // The data set's SQL names a table that does not exist. The error must mention the table, and
    // no page must have begun.
    query->setSqlText("SELECT * FROM MISSING_TABLE");
    try {
        run();
        ADD_FAILURE() << "no error";
    } catch (const VortiqError &error) {
        EXPECT_TRUE(error.message().contains("MISSING_TABLE")) << error.message().toStdString();
    }
    EXPECT_EQ(collector.begins, 0);
}
