/*
 * Tests how a report lays out its bands as a vertical stack, adding named bands in a scrambled
 * order and then checking their tops, widths and types after each change. stackOrder sorts the
 * report's band list by top, so the expected order can be compared as a list of names. The named
 * helper gives each band a readable name. The tests cover restacking after a change of kind or
 * height or a removal, child bands that follow their owner, the Bands switches that create and
 * free bands, and references that are cleared when a band is freed.
 */
#include "ReportFixture.h"

#include "engine/TVQGroup.h"
#include "engine/TVQLabel.h"

using namespace vq;

namespace {

// Returns the band names ordered by top edge; stable_sort keeps list order for bands that share a
// top, so ties do not shuffle the result.
QStringList stackOrder(const TVQReport &report)
{
    QList<TVQCustomBand *> bands = report.bandList();
    std::stable_sort(bands.begin(), bands.end(),
                     [](auto *a, auto *b) { return a->top() < b->top(); });
    QStringList names;
    for (TVQCustomBand *band : bands)
        names << band->name();
    return names;
}

} // namespace

class BandStack : public ReportFixture
{
protected:
    // Adds a band of the given kind through the fixture and names it, so the order check can
    // compare names instead of pointers.
    TVQBand *named(BandType kind, const char *name)
    {
        TVQBand *band = addBand(kind);
        band->setName(name);
        return band;
    }
};

TEST_F(BandStack, BandsStackInReportOrderFromTheTopMargin)
{
    named(BandType::rbSummary, "Summary");
    TVQBand *detail = named(BandType::rbDetail, "Detail");
    named(BandType::rbPageFooter, "PageFooter");
    named(BandType::rbTitle, "Title");
    named(BandType::rbColumnHeader, "ColumnHeader");
    // Groups are added to the report itself, and the expected order below places them between the
    // column header and the detail, with the outer group before the inner one.
    auto *outer = add<TVQGroup>(&report);
    outer->setName("Outer");
    auto *inner = add<TVQGroup>(&report);
    inner->setName("Inner");
    TVQBand *outerFooter = named(BandType::rbDetail, "OuterFooter");
    // Making a band a group footer turns its type into rbGroupFooter, as the first check confirms;
    // the inner footer stacks nearer the detail than the outer one.
    outer->setFooterBand(outerFooter);
    inner->setFooterBand(named(BandType::rbDetail, "InnerFooter"));
    named(BandType::rbPageHeader, "PageHeader");
    named(BandType::rbOverlay, "Overlay");

    EXPECT_EQ(outerFooter->bandType(), BandType::rbGroupFooter);
    EXPECT_EQ(outer->master(), &report);
    EXPECT_EQ(stackOrder(report),
              QStringList({"PageHeader", "Title", "ColumnHeader", "Outer", "Inner", "Detail",
                           "InnerFooter", "OuterFooter", "Summary", "PageFooter", "Overlay"}));
    // 10 mm margins at 96 pixels per inch: 38 pixels; 190 mm between the margins: 718.
    const TVQCustomBand *first = report.firstBandOfType(BandType::rbPageHeader);
    // The page header sits at the margin corner, 38 pixels in, spans the 718 pixel margin width
    // and has the 40 pixel height the other checks assume for every band.
    EXPECT_EQ(first->boundsRect(), QRect(38, 38, 718, 40));
    // Five 40 pixel bands (PageHeader, Title, ColumnHeader, Outer, Inner) lie above the detail, so
    // it starts at 38 + 200 = 238.
    EXPECT_EQ(detail->top(), 38 + 5 * 40);
}

TEST_F(BandStack, ColumnBandsTakeTheColumnWidthAndTheOthersTheMarginWidth)
{
    // Two columns with 100 tenths between them split the 1900 tenths between the margins into 900
    // tenths each, which is 340 pixels at 96 ppi, while the title keeps the full 718.
    report.page()->setColumns(2);
    report.page()->setColumnSpace(100);
    TVQBand *detail = addBand(BandType::rbDetail);
    TVQBand *title = addBand(BandType::rbTitle);
    TVQBand *columnHeader = addBand(BandType::rbColumnHeader);
    EXPECT_EQ(title->width(), 718);
    EXPECT_EQ(detail->width(), 340); // (1900 - 100) / 2 tenths
    EXPECT_EQ(columnHeader->width(), 340);
}

TEST_F(BandStack, ChangingKindHeightOrRemovingABandRestacks)
{
    TVQBand *a = addBand(BandType::rbDetail);
    TVQBand *b = addBand(BandType::rbSummary);
    // A summary stacks below a detail, so b starts one band height under a.
    EXPECT_EQ(b->top(), a->top() + 40);
    // Turning b into a title moves it above a, and a restacks directly under it.
    b->setBandType(BandType::rbTitle);
    EXPECT_EQ(a->top(), b->top() + 40);
    b->setHeight(60);
    EXPECT_EQ(a->top(), b->top() + 60);
    // The size value is kept in tenths of a millimetre: 60 pixels at 96 ppi is 60 * 254 / 96 =
    // 158.75.
    EXPECT_DOUBLE_EQ(b->size()->height(), 60 * 254.0 / 96);
    a->setTop(500); // dragging a band does not move it out of the stack
    EXPECT_EQ(a->top(), b->top() + 60);
    delete b;
    // With b gone, a is the only band and returns to the top margin at 38.
    EXPECT_EQ(a->top(), 38);
}

TEST_F(BandStack, BandDroppedOnABandGoesToTheReport)
{
    TVQBand *detail = addBand(BandType::rbDetail);
    // A band given a band as parent is placed on the report instead, so the detail keeps no
    // controls.
    auto *band = add<TVQBand>(detail);
    EXPECT_EQ(band->parentControl(), &report);
    EXPECT_TRUE(detail->controls().isEmpty());
}

TEST_F(BandStack, ChildBandsFollowTheirBand)
{
    TVQBand *detail = addBand(BandType::rbDetail);
    TVQBand *title = addBand(BandType::rbTitle);
    // Setting hasChild creates a band of type rbChild that stacks straight below its owner, takes
    // the owner's width and pushes later bands down.
    title->setHasChild(true);
    ASSERT_TRUE(title->hasChild());
    TVQCustomBand *child = title->childBand();
    EXPECT_EQ(child->bandType(), BandType::rbChild);
    EXPECT_EQ(child->top(), title->top() + 40);
    EXPECT_EQ(detail->top(), child->top() + 40);
    EXPECT_EQ(child->width(), title->width());
    EXPECT_FALSE(detail->hasChild());

    // The chain moves with its band.
    title->setBandType(BandType::rbSummary);
    EXPECT_EQ(child->top(), title->top() + 40);
    EXPECT_EQ(title->top(), detail->top() + 40);

    // Clearing hasChild frees the child, leaving only the title and the detail in the band list.
    title->setHasChild(false);
    EXPECT_FALSE(title->hasChild());
    EXPECT_EQ(report.bandList().size(), 2);
}

TEST_F(BandStack, BandsSwitchesAddAndFreeBands)
{
    TVQBands *bands = report.bands();
    EXPECT_FALSE(bands->hasDetail());
    // HasDetail is set through the generic property path and HasPageHeader through its setter;
    // both create a band.
    bands->setPropertyValue("HasDetail", true);
    bands->setHasPageHeader(true);
    ASSERT_TRUE(bands->hasDetail());
    // The created detail is named VQBand1.
    EXPECT_EQ(report.firstBandOfType(BandType::rbDetail)->name(), "VQBand1");
    EXPECT_LT(report.firstBandOfType(BandType::rbPageHeader)->top(),
              report.firstBandOfType(BandType::rbDetail)->top());
    bands->setHasDetail(false);
    EXPECT_FALSE(bands->hasDetail());
    // Switching the detail off frees that band, so the count drops to 1 while the page header is
    // still switched on.
    EXPECT_EQ(report.componentCount(), 1);
}

TEST_F(BandStack, FreeingABandFreesItsElementsAndDropsReferences)
{
    TVQBand *detail = addBand(BandType::rbDetail);
    auto *group = add<TVQGroup>(&report);
    TVQBand *footer = addBand(BandType::rbDetail);
    group->setFooterBand(footer);
    detail->setLinkBand(footer);
    add<TVQLabel>(footer);
    // Freeing the footer clears the group's footer and the detail's link and takes the label with
    // it, leaving two components.
    delete footer;
    EXPECT_EQ(group->footerBand(), nullptr);
    EXPECT_EQ(detail->linkBand(), nullptr);
    EXPECT_EQ(report.componentCount(), 2);
}
