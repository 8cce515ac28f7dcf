/*
 * Exercises the report object and its elements directly: the defaults of a new report and its
 * page, how page size follows paper, orientation and zoom, the function list's two defined
 * streams, change notifications, class registration order, and the text, data and chart elements
 * placed on a detail band through ReportFixture. Each test builds its own report or fixture, so no
 * state passes from one test to the next.
 */
#include "ReportFixture.h"

#include "dbe/Query.h"
#include "engine/ReportClasses.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQChart.h"
#include "engine/TVQDBChart.h"
#include "engine/TVQDBImage.h"
#include "engine/TVQDBText.h"
#include "engine/TVQExpr.h"
#include "engine/TVQLabel.h"
#include "engine/TVQMemo.h"
#include "engine/TVQSysData.h"
#include "kernel/ClassRegistry.h"
#include "kernel/VortiqError.h"

using namespace vq;

TEST(Report, NewReportDefaults)
{
    TVQReport report;
    report.setMeasurementDefaults(QLocale::MetricSystem);
    EXPECT_EQ(report.boundsRect().topLeft(), QPoint(0, 0));
    EXPECT_EQ(report.color(), colors::clWhite);
    EXPECT_EQ(report.options(), FirstPageHeader | LastPageFooter);
    EXPECT_TRUE(report.showProgress());
    EXPECT_TRUE(report.snapToGrid());
    EXPECT_FALSE(report.printIfEmpty());
    EXPECT_EQ(report.zoom(), 100);
    EXPECT_EQ(report.constFont()->name(), "Arial");
    EXPECT_EQ(report.constFont()->size(), 10);
    EXPECT_EQ(report.constPage()->columns(), 1);
    EXPECT_TRUE(report.constPage()->ruler());
    EXPECT_EQ(report.constPage()->paperSize(), PaperSize::A4);
    EXPECT_EQ(report.units(), ReportUnit::MM);
    // Page margins are held in tenths of a millimetre, so 100 is 10 mm under the metric defaults.
    EXPECT_DOUBLE_EQ(report.constPage()->topMargin(), 100);
    EXPECT_EQ(report.constFunctions()->names(),
              QStringList({"PAGENUMBER", "COLUMNNUMBER", "REPORTTITLE"}));
    EXPECT_EQ(report.constFunctions()->expressions(), QStringList({"0", "0", "''"}));
    EXPECT_EQ(report.printerSettings()->outputBin(), OutputBin::Auto);
    // The page at 96 pixels per inch: 210 by 297 mm.
    EXPECT_EQ(report.width(), 794);
    // 297 / 25.4 * 96 = 1122.5, which rounds to 1123.
    EXPECT_EQ(report.height(), 1123);

    // Switching to US customary units changes the margins as well: 127 tenths of a millimetre is
    // 12.7 mm, which the property reads back as 0.5 in the report's inches.
    report.setMeasurementDefaults(QLocale::ImperialUSSystem);
    EXPECT_EQ(report.units(), ReportUnit::Inches);
    EXPECT_DOUBLE_EQ(report.constPage()->leftMargin(), 127);
    EXPECT_DOUBLE_EQ(report.page()->propertyValue("LeftMargin").toDouble(), 0.5);
}

TEST(Report, PageFollowsPaperOrientationAndZoom)
{
    TVQReport report;
    TVQPage *page = report.page();
    page->setWidth(1000); // ignored unless the paper is custom
    // A4 width is 210 mm, held as 2100 tenths, so the 1000 set above was dropped.
    EXPECT_DOUBLE_EQ(page->width(), 2100);
    page->setPaperSize(PaperSize::Letter);
    EXPECT_DOUBLE_EQ(page->width(), 2159);
    EXPECT_DOUBLE_EQ(page->length(), 2794);
    page->setOrientation(PageOrientation::poLandscape);
    // In landscape the sides swap: Letter's 279.4 mm length gives 1056 pixels across at 96 per
    // inch, and its 215.9 mm width gives 816 down.
    EXPECT_EQ(report.width(), 1056);
    EXPECT_EQ(report.height(), 816);
    page->setPaperSize(PaperSize::Custom);
    page->setWidth(1000);
    EXPECT_DOUBLE_EQ(page->width(), 1000);
    report.setZoom(50);
    // Still landscape, so the height comes from the 100 mm custom width: about 378 pixels at full
    // zoom, halved to 189.
    EXPECT_EQ(report.height(), 189);
    // A column count below one is raised to one.
    page->setColumns(0);
    EXPECT_EQ(page->columns(), 1);
}

TEST(Report, FunctionListReadsNamesThenExpressions)
{
    TVQFunctionList functions;
    functions.setFunction("TOTAL", "SUM(VALOR)");
    const QList<DefinedProperty> defined = functions.definedProperties();
    // The list exposes two defined streams, names first and expressions second, and the stream
    // reads them in that order.
    ASSERT_EQ(defined.size(), 2);
    const DefinedProperty &strings = defined.at(0);
    const DefinedProperty &data = defined.at(1);
    strings.set(QVariantList{"A", "B"});
    data.set(QVariantList{"1", "2"});
    // Lookup by name ignores case: "b" finds the name "B" and its expression "2".
    EXPECT_EQ(functions.expression("b"), "2");
    // An expression list whose length differs from the names throws, and the earlier expressions
    // stay in place.
    EXPECT_THROW(data.set(QVariantList{"1"}), VortiqError);
    EXPECT_EQ(functions.expressions(), QStringList({"1", "2"}));
    // No names in the stream: DATA comes empty and the list ends empty.
    data.set(QVariantList{});
    EXPECT_EQ(functions.count(), 0);
    // After the empty read, the name stream reports no data while the expression stream still
    // does.
    EXPECT_FALSE(strings.hasData());
    EXPECT_TRUE(data.hasData());
}

TEST(Report, NotifyReportTellsItsHandlerAfterItsOwnHandling)
{
    TNotifyReport report;
    QList<QPair<Component *, Operation>> seen;
    bool sawADataText = false;
    // The handler checks that this report is the sender and records each component with its
    // operation.
    report.setOnNotify([&](TNotifyReport *sender, Component *component, Operation operation) {
        EXPECT_EQ(sender, &report);
        seen.append({component, operation});
        sawADataText = sawADataText || dynamic_cast<TVQDBText *>(component);
    });
    // Made as the design surface and the stream reader make it: the handler sees what it is.
    Component *text = TVQDBText::staticClassInfo().factory()(&report);
    // Building the element with the report as owner fires exactly one Insert, and the handler
    // already sees the full data-text type.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first(), qMakePair(text, Operation::Insert));
    EXPECT_TRUE(sawADataText);
    // Deleting the element sends a Remove as the last notification.
    delete text;
    EXPECT_EQ(seen.last().second, Operation::Remove);
    // The notifying report publishes as many properties as the plain report.
    EXPECT_EQ(TNotifyReport::staticClassInfo().properties().size(),
              TVQReport::staticClassInfo().properties().size());
}

TEST(Report, RegistersTheReportClassesInOrderWithTheBarcodeHook)
{
    // registerTestClasses returns the barcode class info, which is passed back in as the hook.
    const ClassInfo &barcode = registerTestClasses();
    registerReportClasses(&barcode); // a second time changes nothing
    QStringList names;
    for (const ClassInfo *info : ClassRegistry::instance().classes())
        names << info->className();
    const QStringList expected = {
        "TVQReport",     "TVQBand",        "TVQLabel",      "TVQDBText",         "TVQExpr",
        "TVQSysData",    "TVQMemo",        "TVQExprMemo",   "TVQShape",          "TVQDBImage",
        "TInplaceEdit",  "TVQZuzeBarcode", "TVQImage",      "TVQGroup",          "TVQChart",
        "TNotifyReport", "TVQDBChart",     "TVQBarSeries",  "TVQHorizBarSeries", "TVQLineSeries",
        "TVQAreaSeries", "TVQPieSeries",   "TVQPointSeries"};
    // Only the run starting at TVQReport is compared, so classes registered around it do not
    // affect the result.
    EXPECT_EQ(names.mid(names.indexOf("TVQReport"), expected.size()), expected);
    TVQReport owner;
    // Each listed class except the barcode is built through its registry factory with a report as
    // owner, and the result must report its own class name.
    for (const QString &name : expected) {
        if (name == "TVQZuzeBarcode")
            continue;
        Component *made = ClassRegistry::instance().find(name)->factory()(&owner);
        EXPECT_EQ(made->classInfo().className(), name);
    }
}

class TextElements : public ReportFixture
{
protected:
    TVQBand *detail = addBand(BandType::rbDetail);
};

TEST_F(TextElements, CaptionFollowsTheNameUntilEdited)
{
    auto *label = add<TVQLabel>(detail);
    // A new label's caption is its generated name.
    EXPECT_EQ(label->caption(), "VQLabel1");
    label->setName("Titulo");
    EXPECT_EQ(label->caption(), "Titulo");
    // Once a caption is set, renaming leaves it alone.
    label->setCaption("Cliente");
    label->setName("Outro");
    EXPECT_EQ(label->caption(), "Cliente");
    // Clearing the caption makes it follow the name again.
    label->setCaption("");
    label->setName("Terceiro");
    EXPECT_EQ(label->caption(), "Terceiro");
}

TEST_F(TextElements, NewTextElementsAreAutoSizedWrappedAndOpaque)
{
    // Each of the five text elements is checked against the same new-element defaults.
    for (TVQCustomLabel *element : std::initializer_list<TVQCustomLabel *>{
             add<TVQLabel>(detail), add<TVQDBText>(detail), add<TVQExpr>(detail),
             add<TVQSysData>(detail), add<TVQMemo>(detail)}) {
        SCOPED_TRACE(element->name().toStdString());
        EXPECT_TRUE(element->autoSize());
        EXPECT_FALSE(element->autoStretch());
        EXPECT_TRUE(element->wordWrap());
        EXPECT_FALSE(element->isTransparent());
        EXPECT_EQ(element->color(), colors::clWhite);
        EXPECT_EQ(element->fontSize(), 10);
        EXPECT_EQ(element->caption(), element->name());
        EXPECT_GT(element->width(), 10); // sized to the text it shows
        EXPECT_GT(element->height(), 10);
    }
}

TEST_F(TextElements, DesignTextShowsWhatEachElementPrints)
{
    auto *text = add<TVQDBText>(detail);
    auto *expr = add<TVQExpr>(detail);
    auto *sys = add<TVQSysData>(detail);
    auto *memo = add<TVQMemo>(detail);
    // Without a data field the data text shows its name; with one it shows the field in brackets.
    EXPECT_EQ(text->designText(), "VQDBText1");
    text->setDataField("NOME");
    EXPECT_EQ(text->designText(), "[NOME]");
    // An expression element without an expression shows "(none)".
    EXPECT_EQ(expr->designText(), "(none)");
    expr->setExpression("SUM(VALOR)");
    EXPECT_EQ(expr->designText(), "SUM(VALOR)");
    // System data shows its text followed by its kind in parentheses: the default kind is time,
    // and "Página " with the page number gives "Página (Page#)".
    EXPECT_EQ(sys->designText(), "(Time)");
    sys->setText("Página ");
    sys->setData(SysDataKind::vqsPageNumber);
    EXPECT_EQ(sys->designText(), "Página (Page#)");
    EXPECT_EQ(memo->designText(), "VQMemo1");
    memo->lines()->setLines({"um", "dois"});
    // Memo lines are joined with carriage returns.
    EXPECT_EQ(memo->designText(), "um\rdois");
}

TEST_F(TextElements, AutoSizeTakesTheTextWidthKeepingTheAlignedEdge)
{
    auto *label = add<TVQLabel>(detail);
    // The right edge starts at 100 + 200 = 300, and a right-justified autosized label shrinks or
    // grows leftward so that edge stays put.
    label->setBounds(100, 5, 200, 10);
    label->setAlignment(TextAlignment::taRightJustify);
    label->setCaption("W");
    const int narrow = label->width();
    EXPECT_LT(narrow, 50);
    EXPECT_EQ(label->left() + narrow, 300);
    EXPECT_GT(label->height(), 10); // at least the font's height plus one
    label->setCaption("WWWW");
    EXPECT_GT(label->width(), narrow);
    EXPECT_EQ(label->left() + label->width(), 300);
}

TEST_F(TextElements, DataAwareElementsDropAFreedDataSet)
{
    // One dataset is shared by two elements and the report, then freed while all three still point
    // at it.
    auto *dataSet = new dbe::Query;
    auto *text = add<TVQDBText>(detail);
    auto *image = add<TVQDBImage>(detail);
    text->setDataSet(dataSet);
    image->setDataSet(dataSet);
    report.setDataSet(dataSet);
    delete dataSet;
    // Destroying the dataset clears each holder's link.
    EXPECT_EQ(text->dataSet(), nullptr);
    EXPECT_EQ(image->dataSet(), nullptr);
    EXPECT_EQ(report.dataSet(), nullptr);
}

// The link watches only its current target, and a holder freed first leaves nothing behind
// for the target to notify.
TEST_F(TextElements, ALinkWatchesOnlyItsCurrentTarget)
{
    auto first = std::make_unique<dbe::Query>();
    auto second = std::make_unique<dbe::Query>();
    auto *text = add<TVQDBText>(detail);
    text->setDataSet(first.get());
    // Rebinding moves the link to the second dataset, so freeing the first leaves the text bound
    // to the second.
    text->setDataSet(second.get());
    first.reset();
    EXPECT_EQ(text->dataSet(), second.get());

    auto *image = add<TVQDBImage>(detail);
    image->setDataSet(second.get());
    // Both holders are freed before the dataset they watch.
    delete image;
    delete text;
    second.reset(); // would reach the freed holders' links if they had stayed registered
    EXPECT_EQ(report.dataSet(), nullptr);
}

TEST_F(TextElements, ChartMakesItsInnerChartWhenPlacedButNotWhenRead)
{
    auto *chart = add<TVQChart>(detail);
    // Placing a chart through the fixture builds an inner chart named VQDBChart1, owned by the
    // report, parented to the chart control and titled with the class name.
    ASSERT_NE(chart->chart(), nullptr);
    EXPECT_EQ(chart->chart()->name(), "VQDBChart1");
    EXPECT_EQ(chart->chart()->owner(), &report);
    EXPECT_EQ(chart->chart()->parentControl(), chart);
    EXPECT_EQ(chart->chart()->constTitle()->constText()->lines(), QStringList({"TVQChart"}));
    chart->setBounds(0, 0, 200, 100);
    // Bounds set on the chart are passed on to the inner chart.
    EXPECT_EQ(chart->chart()->boundsRect(), QRect(0, 0, 200, 100));

    // A chart read from a stream takes the inner chart of its record.
    auto *read = new TVQChart(&report);
    // Both objects are marked loading, so the chart makes no inner chart of its own, and loaded()
    // reaches the inner chart before the outer one.
    read->setLoading(true);
    read->setName("VQChart2");
    read->setParentControl(detail);
    auto *inner = new TVQDBChart(&report);
    inner->setLoading(true);
    inner->setName("VQDBChart7");
    inner->setParentControl(read);
    inner->loaded();
    read->loaded();
    EXPECT_EQ(read->chart(), inner);
    // No spare inner chart was made during loading.
    EXPECT_EQ(report.findComponent("VQDBChart2"), nullptr);

    delete chart;
    // Deleting the chart also removes its inner chart from the report.
    EXPECT_EQ(report.findComponent("VQDBChart1"), nullptr);
}
