/*
 * Tests how stored component records become report components. An element's geometry comes from
 * Size.Values, in tenths of a millimetre scaled by the zoom, or else from its pixel bounds. The
 * tests also check how font properties are resolved, and that bands restack and charts link to
 * their inner chart after a stream read. The last test checks that a report written, read back and
 * written again gives identical bytes. Records are built in memory with record, entry and lengths.
 * They are read either one at a time with readRecord onto the fixture's detail band, or whole
 * through ComponentStream::read.
 */
#include "ReportFixture.h"
#include "StreamHelpers.h"

#include "engine/TVQChart.h"
#include "engine/TVQDBChart.h"
#include "engine/TVQDBText.h"
#include "engine/TVQExpr.h"
#include "engine/TVQGroup.h"
#include "engine/TVQImage.h"
#include "engine/TVQLabel.h"
#include "engine/TVQMemo.h"
#include "engine/TVQShape.h"
#include "engine/TVQSysData.h"
#include "kernel/stream/ComponentStream.h"
#include "kernel/stream/RecordReader.h"
#include "kernel/stream/RecordTextWriter.h"
#include "kernel/stream/RecordWriter.h"

using namespace vq;
using namespace vq::stream;

class ReadRecords : public ReportFixture
{
protected:
    // Classes are registered first so that the class names in the records below can be resolved
    // when reading.
    ReadRecords() { registerTestClasses(); }

    // Made when the fixture is built, before any record is read; readRecord places single records
    // on it as their parent.
    TVQBand *detail = addBand(BandType::rbDetail);
};

// How a record read from a file becomes an element on the surface (96 pixels per inch, so a
// pixel is 254/96 tenths of a millimetre).
TEST_F(ReadRecords, PlaceElementsBySizeValuesThenByTheirPixelBounds)
{
    // Builds the pixel bounds entries as they are stored: Left, Top, Width and Height.
    const auto bounds = [](int l, int t, int w, int h) {
        return std::vector<PropertyEntry>{
            entry("Left", StreamValue::integer(l)), entry("Top", StreamValue::integer(t)),
            entry("Width", StreamValue::integer(w)), entry("Height", StreamValue::integer(h))};
    };
    // Adds a Size.Values entry, in tenths of a millimetre, to a set of entries.
    const auto with = [](std::vector<PropertyEntry> entries, StreamValue values) {
        entries.push_back(entry("Size.Values", std::move(values)));
        return entries;
    };
    // Size.Values holds height, left, top and width. At zoom 100 a tenth is 96/254 pixel, so {50,
    // 100, 200, 300} gives left 37.8, so 38; top 75.6, so 76; width 113.4, so 113; and height
    // 18.9, so 19. At zoom 200 each value doubles before rounding, so the width becomes 227. A
    // zero value takes its pixel bound, and a shape with no width or height is 65 by 65.
    const struct
    {
        const char *name;
        const char *className;
        int zoom;
        std::vector<PropertyEntry> entries;
        QRect expected;
    } rows[] = {
        {"size values win over pixel bounds", "TVQLabel", 100,
         with(bounds(1, 2, 3, 4), lengths({50, 100, 200, 300})), QRect(38, 76, 113, 19)},
        {"all-zero size values keep the pixel bounds", "TVQLabel", 100,
         with(bounds(5, 7, 80, 20), lengths({0, 0, 0, 0})), QRect(5, 7, 80, 20)},
        {"each zero value takes its pixel bound", "TVQLabel", 100,
         with(bounds(5, 7, 80, 20), lengths({0, 100, 0, 300})), QRect(38, 7, 113, 20)},
        {"zero pixel bounds are not remembered", "TVQLabel", 100,
         with(bounds(0, 0, 80, 20), lengths({0, 0, 0, 0})), QRect(0, 0, 80, 20)},
        {"size values at the report's zoom", "TVQLabel", 200,
         with(bounds(1, 2, 3, 4), lengths({50, 100, 200, 300})), QRect(76, 151, 227, 38)},
        {"a shape without width and height is 65 by 65",
         "TVQShape",
         100,
         {entry("Left", StreamValue::integer(10)), entry("Top", StreamValue::integer(4)),
          entry("Size.Values", lengths({0, 0, 0, 0}))},
         QRect(10, 4, 65, 65)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        report.setZoom(row.zoom);
        // Every row reads into the same report, so each one takes a fresh unique name for its
        // class.
        const QString name = report.uniqueComponentName(QString::fromLatin1(row.className));
        auto *element = dynamic_cast<TVQElement *>(readRecord(
            record(row.className, name.toLatin1().constData(), row.entries), report, detail));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->boundsRect(), row.expected);
        EXPECT_EQ(element->parentControl(), detail);
        // Reading must also leave the element out of its loading state.
        EXPECT_FALSE(element->isLoading());
    }
}

TEST_F(ReadRecords, ValuesFilledFromPixelsAreRestatedAndTheOthersKeptExactly)
{
    // Only left has a size value, 123.4, and it is kept exactly. Top and width come from pixels
    // and are restated in tenths: 7 times 254/96 is about 18.52, and 80 times 254/96 is about
    // 211.67.
    auto *label = dynamic_cast<TVQLabel *>(readRecord(
        record("TVQLabel", "VQLabel1",
               {entry("Left", StreamValue::integer(5)), entry("Top", StreamValue::integer(7)),
                entry("Width", StreamValue::integer(80)), entry("Height", StreamValue::integer(20)),
                entry("Size.Values", lengths({0, 123.4, 0, 0}))}),
        report, detail));
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->size()->left(), 123.4);
    EXPECT_DOUBLE_EQ(label->size()->top(), 7 * 254.0 / 96);
    EXPECT_DOUBLE_EQ(label->size()->width(), 80 * 254.0 / 96);
}

TEST_F(ReadRecords, FontSizeWinsOverFontHeightAndLeavesTheStoredSize)
{
    // A Font.Height of -16 would be 12 points at 96 pixels per inch. FontSize 9 wins instead, and
    // the font height follows it: -9 times 96/72 gives -12.
    auto *label = dynamic_cast<TVQLabel *>(readRecord(
        record("TVQLabel", "VQLabel1",
               {entry("Left", StreamValue::integer(5)), entry("Top", StreamValue::integer(7)),
                entry("Width", StreamValue::integer(80)), entry("Height", StreamValue::integer(20)),
                entry("Size.Values", lengths({0, 0, 0, 0})),
                entry("Font.Height", StreamValue::integer(-16)),
                entry("Font.Name", StreamValue::text("Arial")),
                entry("ParentFont", StreamValue::boolean(false)),
                entry("FontSize", StreamValue::integer(9))}),
        report, detail));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fontSize(), 9);
    EXPECT_EQ(label->constFont()->height(), -12);
    EXPECT_FALSE(label->parentFont());
    // An auto-sized label keeps the geometry it was stored with.
    EXPECT_EQ(label->boundsRect(), QRect(5, 7, 80, 20));
    // The name is read before the properties; it does not become the caption.
    EXPECT_EQ(label->caption(), "");
}

TEST_F(ReadRecords, BandsRestackOnceReadAndChartsTakeTheirInnerChart)
{
    // The inner chart record is a child of the chart record, which names it in its Chart entry.
    ObjectRecord inner = record("TVQDBChart", "VQDBChart4", {});
    ObjectRecord chart = record("TVQChart", "VQChart1",
                                {entry("Size.Values", lengths({500, 0, 0, 900})),
                                 entry("Chart", StreamValue::ident("VQDBChart4"))});
    chart.children = {inner};
    ObjectRecord summary = record("TVQBand", "Summary",
                                  {entry("BandType", StreamValue::ident("rbSummary")),
                                   entry("Size.Values", lengths({127, 1900}))});
    summary.children = {chart};
    ObjectRecord title = record("TVQBand", "Title",
                                {entry("BandType", StreamValue::ident("rbTitle")),
                                 entry("Size.Values", lengths({254, 1900}))});
    ObjectRecord root = record("TVQReport", "Report", {entry("Zoom", StreamValue::integer(100))});
    root.children = {summary, title};

    // The root lists summary before title, yet the bands stack by type after the read. The title
    // sits at 38 (the 100-tenth margin); its 254 tenths of height become 96 pixels and its 1900
    // width becomes 718. The fixture's detail, 40 pixels high, comes next, then the summary.
    ComponentStream::read(RecordWriter::streamBytes(root), report);
    auto *titleBand = dynamic_cast<TVQBand *>(report.findComponent("Title"));
    auto *summaryBand = dynamic_cast<TVQBand *>(report.findComponent("Summary"));
    auto *chartElement = dynamic_cast<TVQChart *>(report.findComponent("VQChart1"));
    ASSERT_TRUE(titleBand && summaryBand && chartElement);
    EXPECT_EQ(titleBand->boundsRect(), QRect(38, 38, 718, 96));
    // The detail band the fixture made sits between title and summary.
    EXPECT_EQ(detail->top(), 38 + 96);
    EXPECT_EQ(summaryBand->top(), 38 + 96 + 40);
    EXPECT_EQ(chartElement->chart(), report.findComponent("VQDBChart4"));
    EXPECT_EQ(report.findComponent("VQDBChart1"), nullptr);
    // The inner chart takes the element's size: a height of 500 becomes 189 pixels and a width of
    // 900 becomes 340.
    EXPECT_EQ(chartElement->chart()->boundsRect(), QRect(0, 0, 340, 189));
}

TEST_F(ReadRecords, AReportReadBackWritesTheSameBytes)
{
    // Sets many kinds of properties, writes the report, reads the bytes into a fresh report and
    // writes that again. The two byte arrays must match, and on failure the second write is shown
    // as text.
    report.setZoom(150);
    report.setReportTitle("Clientes");
    report.description()->setLines({"Relatório de teste"});
    detail->setHeight(57);
    addBand(BandType::rbPageHeader)->setHasChild(true);
    auto *group = add<TVQGroup>(&report);
    group->setExpression("CIDADE");
    group->setFooterBand(addBand(BandType::rbDetail));
    auto *label = add<TVQLabel>(detail);
    label->setBounds(13, 3, 91, 17);
    label->setCaption("Nome:");
    label->font()->setStyle(fsBold | fsItalic);
    auto *text = add<TVQDBText>(detail);
    text->setDataField("NOME");
    text->setAlignment(TextAlignment::taRightJustify);
    auto *expr = add<TVQExpr>(detail);
    expr->setExpression("COUNT");
    expr->setMaster(group);
    add<TVQSysData>(detail)->setData(SysDataKind::vqsPageNumber);
    add<TVQMemo>(detail)->lines()->setLines({"um", "dois"});
    auto *shape = add<TVQShape>(detail);
    shape->setShape(ShapeKind::vqsCircle);
    shape->pen()->setWidth(3);
    auto *image = add<TVQImage>(detail);
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    image->picture()->setImage(picture);
    add<TVQChart>(detail)->chart()->legend()->setVisible(false);

    const QByteArray written = ComponentStream::write(report);
    TVQReport copy;
    ComponentStream::read(written, copy);
    EXPECT_EQ(ComponentStream::write(copy), written)
        << RecordTextWriter::toText(RecordReader::readStream(ComponentStream::write(copy)))
               .toStdString();
    // References are rebuilt against the copy, so the expression's master must be the copy's
    // group.
    auto *readExpr = dynamic_cast<TVQExpr *>(copy.findComponent(expr->name()));
    ASSERT_NE(readExpr, nullptr);
    EXPECT_EQ(readExpr->master(), copy.findComponent(group->name()));
    auto *readLabel = dynamic_cast<TVQLabel *>(copy.findComponent(label->name()));
    ASSERT_NE(readLabel, nullptr);
    EXPECT_EQ(readLabel->boundsRect(), label->boundsRect());
    EXPECT_EQ(readLabel->caption(), "Nome:");
}
