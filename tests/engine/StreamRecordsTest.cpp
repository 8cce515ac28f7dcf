/*
 * Checks the component stream against report records in three ways. It checks the entries written
 * for each element class, the placing and sizing of components read from hand-built records, and
 * that a report read back into a fresh one writes the very same bytes. The fixture registers the
 * report classes before each test. The local helpers search a record tree by name and flatten one
 * record's entries into text lines or names that the tests compare as plain strings.
 */
#include "ReportFixture.h"

#include "engine/ReportClasses.h"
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

namespace {

// Depth first, parent before children; the first record with the name wins, nullptr when none has
// it.
const ObjectRecord *findRecord(const ObjectRecord &record, const QString &name)
{
    if (record.name == name)
        return &record;
    for (const ObjectRecord &child : record.children)
        if (const ObjectRecord *found = findRecord(child, name))
            return found;
    return nullptr;
}

// Each entry becomes "Name = value" in the stream's text form, so expectations read like "Zoom =
// 100" and sets keep their bracketed spelling.
QStringList lines(const ObjectRecord &record)
{
    QStringList out;
    for (const PropertyEntry &entry : record.properties)
        out << entry.name + " = " + RecordTextWriter::valueText(entry.value);
    return out;
}

// Names only, for checking that an entry was left out whatever value it would have had.
QStringList paths(const ObjectRecord &record)
{
    QStringList out;
    for (const PropertyEntry &entry : record.properties)
        out << entry.name;
    return out;
}

PropertyEntry prop(const char *name, StreamValue value)
{
    return {QString::fromLatin1(name), std::move(value)};
}

StreamValue values(std::initializer_list<double> tenths)
{
    std::vector<StreamValue> items;
    for (double t : tenths)
        items.push_back(StreamValue::real(t));
    return StreamValue::list(std::move(items));
}

} // namespace

class StreamRecords : public ReportFixture
{
protected:
    // Registration happens in the constructor, so it is in place before any test body writes or
    // reads a stream.
    StreamRecords() { registerReportClasses(); }
};

// The written-record edge cases, this time through the stream's own writer and its bytes.
TEST_F(StreamRecords, WrittenRecordsHoldTheEntriesOfTheirClass)
{
    TVQBand *detail = addBand(BandType::rbDetail);
    TVQBand *title = addBand(BandType::rbTitle);
    // The title band with a child is expected to appear together with a separate band record of
    // type rbChild (VQBand3), and without a HasChild entry.
    title->setHasChild(true);
    add<TVQDBText>(detail)->setName("Text");
    add<TVQShape>(detail)->setName("Square");
    auto *wide = add<TVQShape>(detail);
    wide->setName("Wide");
    // 80 wide by 65 high: only the width differs from the 65 by 65 a shape gets when neither is
    // written, so only Width is expected.
    wide->setBounds(0, 0, 80, 65);
    add<TVQMemo>(detail)->setName("EmptyMemo");
    add<TVQImage>(detail)->setName("EmptyImage");
    auto *label = add<TVQLabel>(detail);
    label->setName("Label");
    // Size 12 differs from the default 10 seen on Text and EmptyMemo, so the label is expected to
    // write its font height and ParentFont False.
    label->font()->setSize(12);

    // Writing to bytes and parsing them back means the checks cover the byte format, not only the
    // writer's in-memory record.
    const ObjectRecord root = RecordReader::readStream(ComponentStream::write(report));
    EXPECT_EQ(root.className, "TVQReport");
    EXPECT_EQ(root.name, "Report");

    // Each row names a record found anywhere in the tree, lines that must appear exactly, and
    // entry names that must not appear with any value.
    const struct
    {
        const char *record;
        QStringList present;
        QStringList absent;
    } rows[] = {
        {"Report",
         {"Options = [FirstPageHeader, LastPageFooter]", "Page.Columns = 1",
          "Page.Orientation = poPortrait", "Page.PaperSize = A4", "Units = MM", "Zoom = 100",
          "SnapToGrid = True", "PrintIfEmpty = False", "Font.Name = 'Arial'",
          "PrinterSettings.OutputBin = Auto"},
         {"Bands.HasTitle", "Bands.HasDetail", "DataSet", "ShowProgress", "Page.Ruler",
          "Page.TopMargin"}},
        {"Text",
         {"Alignment = taLeftJustify", "AlignToBand = False", "AutoSize = True",
          "AutoStretch = False", "Transparent = False", "WordWrap = True", "Color = clWhite",
          "Frame.Color = clBlack", "FontSize = 10"},
         {"DataSet", "Font.Name", "Font.Height", "Caption"}},
        {"VQBand2", {"BandType = rbTitle", "Color = clWhite"}, {"HasChild"}},
        {"VQBand3", {"BandType = rbChild"}, {"HasChild"}},
        {"Square", {"Shape = vqsRectangle"}, {"Width", "Height"}},
        {"Wide", {"Width = 80"}, {"Height"}},
        {"EmptyMemo", {"FontSize = 10"}, {"Lines.Strings"}},
        {"EmptyImage", {"Width = 105"}, {"Picture.Data"}},
        {"Label", {"Font.Height = -16", "ParentFont = False", "FontSize = 12"}, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.record);
        const ObjectRecord *record = findRecord(root, QString::fromLatin1(row.record));
        // The assertion ends this test on a missing record, since the lines below dereference it.
        ASSERT_NE(record, nullptr);
        const QStringList written = lines(*record);
        for (const QString &line : row.present)
            EXPECT_TRUE(written.contains(line))
                << line.toStdString() << "\n in: " << written.join(" | ").toStdString();
        for (const QString &path : row.absent)
            EXPECT_FALSE(paths(*record).contains(path)) << path.toStdString();
    }
    const ObjectRecord *text = findRecord(root, "Text");
    // FontSize is expected as the very last entry of a text element.
    EXPECT_EQ(text->properties.back().name, "FontSize");
    // An element's Size.Values carries four lengths, a band's only two.
    EXPECT_EQ(text->findProperty("Size.Values")->items().size(), 4u);
    EXPECT_EQ(findRecord(root, "VQBand1")->findProperty("Size.Values")->items().size(), 2u);
    // Elements are written inside the band that holds them.
    EXPECT_EQ(findRecord(*findRecord(root, "VQBand1"), "Text")->className, "TVQDBText");
}

TEST_F(StreamRecords, ReadRecordsPlaceElementsAndSizeTheirFonts)
{
    // The record tree is built by hand: a report, one detail band, and a label and a shape inside
    // it, each element with Size.Values all zero.
    ObjectRecord labelRecord;
    labelRecord.className = "TVQLabel";
    labelRecord.name = "VQLabel1";
    labelRecord.properties = {prop("Left", StreamValue::integer(5)),
                              prop("Top", StreamValue::integer(7)),
                              prop("Width", StreamValue::integer(80)),
                              prop("Height", StreamValue::integer(20)),
                              prop("Size.Values", values({0, 0, 0, 0})),
                              prop("Font.Height", StreamValue::integer(-16)),
                              prop("Font.Name", StreamValue::text("Arial")),
                              prop("ParentFont", StreamValue::boolean(false)),
                              prop("FontSize", StreamValue::integer(9))};
    ObjectRecord shapeRecord;
    shapeRecord.className = "TVQShape";
    shapeRecord.name = "VQShape1";
    shapeRecord.properties = {prop("Left", StreamValue::integer(100)),
                              prop("Top", StreamValue::integer(2)),
                              prop("Size.Values", values({0, 0, 0, 0}))};
    ObjectRecord band;
    band.className = "TVQBand";
    band.name = "VQBand1";
    band.properties = {prop("BandType", StreamValue::ident("rbDetail")),
                       prop("Size.Values", values({127, 1900}))};
    band.children = {labelRecord, shapeRecord};
    ObjectRecord root;
    root.className = "TVQReport";
    root.name = "Report";
    root.properties = {prop("Zoom", StreamValue::integer(100))};
    root.children = {band};

    // Reading fills the fixture's own report rather than a new one.
    ComponentStream::read(RecordWriter::streamBytes(root), report);
    auto *label = dynamic_cast<TVQLabel *>(report.findComponent("VQLabel1"));
    auto *shape = dynamic_cast<TVQShape *>(report.findComponent("VQShape1"));
    auto *detail = dynamic_cast<TVQBand *>(report.findComponent("VQBand1"));
    ASSERT_TRUE(label && shape && detail);
    // Left, Top, Width and Height set the bounds even though Size.Values holds zeros.
    EXPECT_EQ(label->boundsRect(), QRect(5, 7, 80, 20));
    // FontSize 9 decides the size although Font.Height -16 was also given.
    EXPECT_EQ(label->fontSize(), 9);
    EXPECT_EQ(label->caption(), "");
    // No Width or Height was given, so the shape keeps 65 by 65.
    EXPECT_EQ(shape->boundsRect(), QRect(100, 2, 65, 65));
    EXPECT_EQ(shape->parentControl(), detail);
    // The band's 127 and 1900 tenths of a millimetre are 12.7 mm and 190 mm. At 96 pixels per inch
    // they give a height of 48 and a width of 718.
    EXPECT_EQ(detail->boundsRect(), QRect(38, 38, 718, 48));
    // Once reading ends, no component is left in its loading state.
    EXPECT_FALSE(label->isLoading() || detail->isLoading() || report.isLoading());
}

TEST_F(StreamRecords, AReportReadBackWritesTheSameBytes)
{
    // One report holds many kinds of content, so a single byte comparison covers them all. It has
    // non-ASCII text, a group with its own footer band, an expression linked to that group, a
    // picture and a chart with its legend hidden.
    report.setZoom(150);
    report.setReportTitle("Clientes");
    report.description()->setLines({"Relatório de teste"});
    TVQBand *detail = addBand(BandType::rbDetail);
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

    // The original's bytes are the reference; the copy is written again and must match them byte
    // for byte.
    const QByteArray written = ComponentStream::write(report);
    TVQReport copy;
    ComponentStream::read(written, copy);
    // On a mismatch, the copy's records are printed in text form so the differing entries can be
    // seen.
    EXPECT_EQ(ComponentStream::write(copy), written)
        << RecordTextWriter::toText(RecordReader::readStream(ComponentStream::write(copy)))
               .toStdString();
    auto *readExpr = dynamic_cast<TVQExpr *>(copy.findComponent(expr->name()));
    ASSERT_NE(readExpr, nullptr);
    // The master link must point at the copy's group, found by the same name, not at the
    // original's.
    EXPECT_EQ(readExpr->master(), copy.findComponent(group->name()));
    // The chart's inner chart comes back as the component named VQDBChart1 in the copy.
    EXPECT_EQ(dynamic_cast<TVQChart *>(copy.findComponent("VQChart1"))->chart(),
              copy.findComponent("VQDBChart1"));
    // The conditional keeps a missing label from being dereferenced; an empty rectangle then makes
    // the comparison fail instead.
    EXPECT_EQ(copy.findComponent(label->name()) ? static_cast<Control *>(copy.findComponent(
                                                      label->name()))->boundsRect()
                                                : QRect(),
              label->boundsRect());
}
