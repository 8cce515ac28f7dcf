/*
 * Checks the stream form of the report classes against fixed expectations: the published property
 * order of each class, which entries the writer emits or omits for each kind of new or edited
 * element, and how element records nest inside band and report records. The first test reads only
 * class reflection. The others build elements in a WrittenRecords fixture, write them with the
 * stream helpers, and inspect the resulting records as "path = text" lines and as bare paths.
 */
#include "ReportFixture.h"
#include "StreamHelpers.h"

#include "dbe/Query.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQChart.h"
#include "engine/TVQDBChart.h"
#include "engine/TVQDBImage.h"
#include "engine/TVQDBText.h"
#include "engine/TVQExpr.h"
#include "engine/TVQExprMemo.h"
#include "engine/TVQGroup.h"
#include "engine/TVQImage.h"
#include "engine/TVQLabel.h"
#include "engine/TVQMemo.h"
#include "engine/TVQShape.h"
#include "engine/TVQSysData.h"
#include "kernel/stream/ComponentStream.h"
#include "kernel/stream/RecordReader.h"

#include <QBuffer>
#include <QImage>

#include <functional>

using namespace vq;
using namespace vq::stream;

namespace {

// Property names of a class in reflection order, which is also the stream order.
QStringList names(const ClassInfo &info)
{
    QStringList out;
    for (const PropertyInfo &p : info.properties())
        out << p.name;
    return out;
}

// Properties that every printable element and band starts with, in order; printable adds three
// more, and band adds its own thirteen.
const QStringList head = {"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "HelpContext"};
const QStringList printable = head + QStringList{"Enabled", "Frame", "Size"};
const QStringList band =
    head + QStringList{"Frame",        "AfterPrint", "AlignToBottom", "BeforePrint",
                       "Color",        "Enabled",    "Font",          "ForceNewColumn",
                       "ForceNewPage", "HasChild",   "LinkBand",      "ParentFont",
                       "Size"};

// Encodes a 4 by 3 red image as PNG, giving an image element real picture data to write.
QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Stream order: ancestors first, redeclared entries (the shape's Width and Height) in place.
TEST(StoredRecords, EveryClassListsItsEntriesInStreamOrder)
{
    // Each row pairs a class with its full expected property list, so comparing whole lists checks
    // order as well as membership.
    const struct
    {
        const ClassInfo &info;
        QStringList expected;
    } rows[] = {
        {TVQReport::staticClassInfo(),
         head + QStringList{"Frame",        "AfterPrint",  "AfterPreview", "Bands",
                            "BeforePrint",  "DataSet",     "Description",  "Font",
                            "Functions",    "OnEndPage",   "OnNeedData",   "OnPreview",
                            "OnStartPage",  "Options",     "Page",         "PrinterSettings",
                            "PrintIfEmpty", "ReportTitle", "ShowProgress", "SnapToGrid",
                            "Units",        "Zoom"}},
        {TNotifyReport::staticClassInfo(), names(TVQReport::staticClassInfo())},
        {TVQBand::staticClassInfo(), band + QStringList{"BandType"}},
        {TVQGroup::staticClassInfo(),
         band + QStringList{"Expression", "FooterBand", "Master", "ReprintOnNewPage"}},
        {TVQLabel::staticClassInfo(),
         printable
             + QStringList{"Alignment", "AlignToBand", "AutoSize", "AutoStretch", "BiDiMode",
                           "ParentBiDiMode", "Caption", "Color", "Font", "OnPrint", "ParentFont",
                           "Transparent", "WordWrap"}},
        {TVQDBText::staticClassInfo(),
         printable
             + QStringList{"Alignment", "AlignToBand", "AutoSize", "AutoStretch", "BiDiMode",
                           "ParentBiDiMode", "Color", "DataSet", "DataField", "Font", "Mask",
                           "OnPrint", "ParentFont", "Transparent", "WordWrap"}},
        {TVQExpr::staticClassInfo(),
         printable
             + QStringList{"Alignment", "AlignToBand", "AutoSize", "AutoStretch", "BiDiMode",
                           "ParentBiDiMode", "Font", "Color", "Master", "OnPrint", "ParentFont",
                           "ResetAfterPrint", "Transparent", "WordWrap", "Expression", "Mask"}},
        {TVQSysData::staticClassInfo(),
         printable
             + QStringList{"Alignment", "AlignToBand", "AutoSize", "BiDiMode", "ParentBiDiMode",
                           "Color", "Data", "Font", "OnPrint", "ParentFont", "Text",
                           "Transparent"}},
        {TVQMemo::staticClassInfo(),
         printable
             + QStringList{"Alignment", "AlignToBand", "AutoSize", "AutoStretch", "BiDiMode",
                           "ParentBiDiMode", "Color", "Font", "Lines", "ParentFont", "Transparent",
                           "WordWrap"}},
        {TVQExprMemo::staticClassInfo(),
         printable
             + QStringList{"RemoveBlankLines", "Alignment", "AlignToBand", "AutoSize",
                           "AutoStretch", "Color", "Font", "Lines", "ParentFont", "Transparent",
                           "WordWrap"}},
        {TVQShape::staticClassInfo(), printable + QStringList{"Brush", "Pen", "Shape"}},
        {TVQImage::staticClassInfo(),
         printable + QStringList{"AutoSize", "Center", "Picture", "Stretch"}},
        {TVQDBImage::staticClassInfo(),
         printable + QStringList{"Center", "DataField", "DataSet", "Stretch"}},
        {TVQChart::staticClassInfo(),
         printable + QStringList{"Chart", "ChartPrintMethod", "OnPrint"}},
        {TVQDBChart::staticClassInfo(), head
                                            + QStringList{"ShowGlassCursor",
                                                          "BackImage",
                                                          "BackImageInside",
                                                          "BackImageMode",
                                                          "BackWall",
                                                          "BottomWall",
                                                          "Foot",
                                                          "Gradient",
                                                          "LeftWall",
                                                          "MarginBottom",
                                                          "MarginLeft",
                                                          "MarginRight",
                                                          "MarginTop",
                                                          "Title",
                                                          "AxisVisible",
                                                          "BackColor",
                                                          "BottomAxis",
                                                          "Chart3DPercent",
                                                          "ClipPoints",
                                                          "DepthAxis",
                                                          "Frame",
                                                          "LeftAxis",
                                                          "Legend",
                                                          "MaxPointsPerPage",
                                                          "Page",
                                                          "RightAxis",
                                                          "ScaleLastPage",
                                                          "SeriesList",
                                                          "TopAxis",
                                                          "View3D",
                                                          "View3DOptions",
                                                          "View3DWalls",
                                                          "BevelInner",
                                                          "BevelWidth",
                                                          "BevelOuter",
                                                          "BorderWidth",
                                                          "BorderStyle",
                                                          "Color",
                                                          "DragCursor",
                                                          "DragMode",
                                                          "ParentColor",
                                                          "ParentShowHint",
                                                          "PopupMenu",
                                                          "ShowHint"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.info.className().toStdString());
        // SCOPED_TRACE puts the class name into any mismatch message.
        EXPECT_EQ(names(row.info), row.expected);
    }
}

class WrittenRecords : public ReportFixture
{
protected:
    // The dataset is given a name, so a written reference to it would have one to carry; the
    // detail band hosts most elements.
    WrittenRecords()
    {
        dataSet.setName("Query1");
        detail = addBand(BandType::rbDetail);
    }

    // The report does not own this dataset; the rows below check that neither the report nor a
    // bound data text writes a DataSet entry for it.
    dbe::Query dataSet; // a document's dataset: owned outside the report
    TVQBand *detail = nullptr;
};

// What the stream writes for each kind of element, for the cases where a wrong write rule
// would lose or invent data. Values are in the stream's text form.
TEST_F(WrittenRecords, HoldExactlyTheEntriesTheirRulesAllow)
{
    // Each row builds one component and lists the entries that must be written, either as whole
    // "path = text" lines or as bare paths where the value is not checked, followed by the paths
    // that must not be written.
    const struct
    {
        const char *name;
        std::function<Component &()> make;
        QStringList present;
        QStringList absent;
    } rows[] = {
        {"new data text",
         [&]() -> Component & { return *add<TVQDBText>(detail); },
         {"Left", "Top", "Width", "Height", "Frame.Color = clBlack", "Frame.DrawTop = False",
          "Frame.DrawBottom = False", "Frame.DrawLeft = False", "Frame.DrawRight = False",
          "Alignment = taLeftJustify", "AlignToBand = False", "AutoSize = True",
          "AutoStretch = False", "Color = clWhite", "Transparent = False", "WordWrap = True",
          "Size.Values", "FontSize = 10"},
         {"DataSet", "Font.Name", "Font.Height", "Caption", "Frame.Style", "Frame.Width", "Enabled",
          "Tag", "BiDiMode", "ParentBiDiMode", "ParentFont", "DataField", "Mask"}},
        {"data text bound to a dataset",
         [&]() -> Component & {
             // Binding to the named dataset writes the field name but still no DataSet entry.
             auto *text = add<TVQDBText>(detail);
             text->setDataSet(&dataSet);
             text->setDataField("NOME");
             return *text;
         },
         {"DataField = 'NOME'"},
         {"DataSet"}},
        {"band with a child band",
         [&]() -> Component & {
             // HasChild reads back true, yet the band's record has no HasChild entry.
             TVQBand *title = addBand(BandType::rbTitle);
             title->setHasChild(true);
             EXPECT_TRUE(title->hasChild());
             return *title;
         },
         {"BandType = rbTitle", "Color = clWhite", "AlignToBottom = False",
          "ForceNewColumn = False", "ForceNewPage = False", "Size.Values"},
         {"HasChild", "ParentFont", "Font.Name", "Enabled", "LinkBand"}},
        {"group",
         [&]() -> Component & {
             // The group is placed on the report itself, and its Master is written as Owner.
             auto *group = add<TVQGroup>(&report);
             group->setExpression("CIDADE");
             return *group;
         },
         {"Expression = 'CIDADE'", "Master = Owner", "ReprintOnNewPage = False"},
         {"BandType", "HasChild", "FooterBand"}},
        {"report with a dataset",
         [&]() -> Component & {
             // The report writes its font, function lists, options, page and printer settings, but
             // not its bands, description, title, colour, progress flag or the dataset set here.
             report.setDataSet(&dataSet);
             return report;
         },
         {"Font.Name = 'Arial'", "Font.Height = -13", "Functions.Strings", "Functions.DATA",
          "Options = [FirstPageHeader, LastPageFooter]", "Page.Columns = 1",
          "Page.Orientation = poPortrait", "Page.PaperSize = A4", "Page.Values",
          "PrinterSettings.Copies = 1", "PrinterSettings.Duplex = False",
          "PrinterSettings.FirstPage = 0", "PrinterSettings.LastPage = 0",
          "PrinterSettings.OutputBin = Auto", "PrintIfEmpty = False", "SnapToGrid = True",
          "Units = MM", "Zoom = 100"},
         {"Bands.HasTitle", "Bands.HasDetail", "DataSet", "Description.Strings", "ShowProgress",
          "Page.Ruler", "Page.TopMargin", "Page.Width", "ReportTitle", "Color"}},
        {"shape of 65 by 65",
         [&]() -> Component & { return *add<TVQShape>(detail); },
         {"Left", "Top", "Shape = vqsRectangle"},
         {"Width", "Height", "Brush.Color", "Brush.Style", "Pen.Color", "Pen.Width"}},
        {"shape of 66 by 65",
         [&]() -> Component & {
             // The shape's 65 by 65 default stays off the record; widening it to 66 writes Width
             // alone.
             auto *shape = add<TVQShape>(detail);
             shape->setWidth(66);
             return *shape;
         },
         {"Width = 66"},
         {"Height"}},
        {"memo without lines",
         [&]() -> Component & { return *add<TVQMemo>(detail); },
         {"FontSize = 10"},
         {"Lines.Strings", "Caption"}},
        {"memo with lines",
         [&]() -> Component & {
             // Lines.Strings appears only once the memo has lines.
             auto *memo = add<TVQMemo>(detail);
             memo->lines()->setLines({"um", "dois"});
             return *memo;
         },
         {"Lines.Strings"},
         {}},
        {"image without a picture",
         [&]() -> Component & { return *add<TVQImage>(detail); },
         {"Width = 105", "Height = 105"},
         {"Picture.Data", "AutoSize", "Center", "Stretch"}},
        {"image with a picture",
         [&]() -> Component & {
             // The picture is written only once it holds data.
             auto *image = add<TVQImage>(detail);
             image->picture()->loadFromData(pngBytes());
             return *image;
         },
         {"Picture.Data"},
         {}},
        {"data image",
         [&]() -> Component & { return *add<TVQDBImage>(detail); },
         {"Width = 105", "Height = 105"},
         {"Center", "DataSet", "Stretch"}},
        {"system data",
         [&]() -> Component & { return *add<TVQSysData>(detail); },
         {"Data = vqsTime", "FontSize = 10"},
         {"Caption", "Text", "AutoStretch", "WordWrap"}},
        {"label with a bold font",
         [&]() -> Component & {
             // A bold style writes the whole font group, with 10 points stored as height -13 (10 *
             // 96 / 72 = 13.3 pixels), and ParentFont becomes False.
             auto *label = add<TVQLabel>(detail);
             label->font()->setStyle(fsBold);
             return *label;
         },
         {"Caption = 'VQLabel1'", "Font.Charset = DEFAULT_CHARSET", "Font.Color = clWindowText",
          "Font.Height = -13", "Font.Name = 'Arial'", "Font.Style = [fsBold]", "ParentFont = False",
          "FontSize = 10"},
         {"Font.Pitch"}},
        {"chart",
         [&]() -> Component & { return *add<TVQChart>(detail); },
         {"Width = 350", "Height = 200", "Chart = VQDBChart1"},
         {"ChartPrintMethod", "OnPrint"}},
        {"inner chart",
         [&]() -> Component & { return *add<TVQChart>(detail)->chart(); },
         {"Left = 0", "Top = 0", "Width = 350", "Height = 200", "Title.Text.Strings",
          "BackColor = clNone"},
         {"Frame.Color", "Color", "ParentColor", "ShowHint", "MarginTop", "View3D",
          "Legend.Visible"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row's component is written on its own and inspected both as lines and as paths.
        const ObjectRecord written = writtenRecord(row.make());
        const QStringList lines = entryLines(written);
        const QStringList paths = entryPaths(written);
        for (const QString &expected : row.present) {
            // An expectation containing "=" must match a whole written line; any other needs only
            // its path.
            if (expected.contains(u'='))
                EXPECT_TRUE(lines.contains(expected))
                    << expected.toStdString() << "\n in: " << lines.join(" | ").toStdString();
            else
                EXPECT_TRUE(paths.contains(expected)) << expected.toStdString();
        }
        // Absent entries are checked by path, so a value of any kind under that path fails the
        // row.
        for (const QString &unexpected : row.absent)
            EXPECT_FALSE(paths.contains(unexpected)) << unexpected.toStdString();
    }
}

TEST_F(WrittenRecords, DefinedEntriesFollowThePublishedOnes)
{
    // The new data text is named so its record can be found in the written report.
    add<TVQDBText>(detail)->setName("Text");
    // Writes the whole report and reads the bytes back into a record tree.
    const ObjectRecord root = RecordReader::readStream(ComponentStream::write(report));
    const ObjectRecord *text = findRecord(root, "Text");
    ASSERT_NE(text, nullptr);
    int frameEntries = 0;
    for (const PropertyEntry &e : text->properties)
        frameEntries += e.name.startsWith("Frame.");
    // Five frame entries: Color and the four Draw flags.
    EXPECT_EQ(frameEntries, 5);
    // An element's Size.Values holds four items, and FontSize, a defined entry, comes last in its
    // record.
    EXPECT_EQ(text->findProperty("Size.Values")->items().size(), 4u);
    EXPECT_EQ(text->properties.back().name, "FontSize");
    // An element's record is nested in its band's; a band's size holds two values.
    const ObjectRecord *band = findRecord(root, detail->name());
    // The text record found inside the band is the same one found from the root, which shows it is
    // nested there.
    EXPECT_EQ(findRecord(*band, "Text"), text);
    EXPECT_EQ(band->findProperty("Size.Values")->items().size(), 2u);
    // Page.Values holds seven items, and Functions.DATA holds three, one for each default function
    // expression.
    EXPECT_EQ(root.findProperty("Page.Values")->items().size(), 7u);
    EXPECT_EQ(root.findProperty("Functions.DATA")->items().size(), 3u);
}
