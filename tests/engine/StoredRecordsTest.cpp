#include "ReportFixture.h"
#include "StoredEntries.h"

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

#include <QBuffer>
#include <QImage>

#include <functional>

using namespace vq;

namespace {

QStringList names(const ClassInfo &info)
{
    QStringList out;
    for (const PropertyInfo &p : info.properties())
        out << p.name;
    return out;
}

const QStringList head = {"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint",
                          "HelpContext"};
const QStringList printable = head + QStringList{"Enabled", "Frame", "Size"};
const QStringList band = head + QStringList{"Frame", "AfterPrint", "AlignToBottom", "BeforePrint",
                                            "Color", "Enabled", "Font", "ForceNewColumn",
                                            "ForceNewPage", "HasChild", "LinkBand",
                                            "ParentFont", "Size"};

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
    const struct
    {
        const ClassInfo &info;
        QStringList expected;
    } rows[] = {
        {TVQReport::staticClassInfo(),
         head + QStringList{"Frame", "AfterPrint", "AfterPreview", "Bands", "BeforePrint",
                            "DataSet", "Description", "Font", "Functions", "OnEndPage",
                            "OnNeedData", "OnPreview", "OnStartPage", "Options", "Page",
                            "PrinterSettings", "PrintIfEmpty", "ReportTitle", "ShowProgress",
                            "SnapToGrid", "Units", "Zoom"}},
        {TNotifyReport::staticClassInfo(), names(TVQReport::staticClassInfo())},
        {TVQBand::staticClassInfo(), band + QStringList{"BandType"}},
        {TVQGroup::staticClassInfo(),
         band + QStringList{"Expression", "FooterBand", "Master", "ReprintOnNewPage"}},
        {TVQLabel::staticClassInfo(),
         printable + QStringList{"Alignment", "AlignToBand", "AutoSize", "AutoStretch",
                                 "BiDiMode", "ParentBiDiMode", "Caption", "Color", "Font",
                                 "OnPrint", "ParentFont", "Transparent", "WordWrap"}},
        {TVQDBText::staticClassInfo(),
         printable + QStringList{"Alignment", "AlignToBand", "AutoSize", "AutoStretch",
                                 "BiDiMode", "ParentBiDiMode", "Color", "DataSet", "DataField",
                                 "Font", "Mask", "OnPrint", "ParentFont", "Transparent",
                                 "WordWrap"}},
        {TVQExpr::staticClassInfo(),
         printable + QStringList{"Alignment", "AlignToBand", "AutoSize", "AutoStretch",
                                 "BiDiMode", "ParentBiDiMode", "Font", "Color", "Master",
                                 "OnPrint", "ParentFont", "ResetAfterPrint", "Transparent",
                                 "WordWrap", "Expression", "Mask"}},
        {TVQSysData::staticClassInfo(),
         printable + QStringList{"Alignment", "AlignToBand", "AutoSize", "BiDiMode",
                                 "ParentBiDiMode", "Color", "Data", "Font", "OnPrint",
                                 "ParentFont", "Text", "Transparent"}},
        {TVQMemo::staticClassInfo(),
         printable + QStringList{"Alignment", "AlignToBand", "AutoSize", "AutoStretch",
                                 "BiDiMode", "ParentBiDiMode", "Color", "Font", "Lines",
                                 "ParentFont", "Transparent", "WordWrap"}},
        {TVQExprMemo::staticClassInfo(),
         printable + QStringList{"RemoveBlankLines", "Alignment", "AlignToBand", "AutoSize",
                                 "AutoStretch", "Color", "Font", "Lines", "ParentFont",
                                 "Transparent", "WordWrap"}},
        {TVQShape::staticClassInfo(), printable + QStringList{"Brush", "Pen", "Shape"}},
        {TVQImage::staticClassInfo(),
         printable + QStringList{"AutoSize", "Center", "Picture", "Stretch"}},
        {TVQDBImage::staticClassInfo(),
         printable + QStringList{"Center", "DataField", "DataSet", "Stretch"}},
        {TVQChart::staticClassInfo(),
         printable + QStringList{"Chart", "ChartPrintMethod", "OnPrint"}},
        {TVQDBChart::staticClassInfo(),
         head + QStringList{"ShowGlassCursor", "BackImage", "BackImageInside", "BackImageMode",
                            "BackWall", "BottomWall", "Foot", "Gradient", "LeftWall",
                            "MarginBottom", "MarginLeft", "MarginRight", "MarginTop", "Title",
                            "AxisVisible", "BackColor", "BottomAxis", "Chart3DPercent",
                            "ClipPoints", "DepthAxis", "Frame", "LeftAxis", "Legend",
                            "MaxPointsPerPage", "Page", "RightAxis", "ScaleLastPage",
                            "TopAxis", "View3D", "View3DOptions", "View3DWalls", "BevelInner",
                            "BevelWidth", "BevelOuter", "BorderWidth", "BorderStyle", "Color",
                            "DragCursor", "DragMode", "ParentColor", "ParentShowHint",
                            "PopupMenu", "ShowHint"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.info.className().toStdString());
        EXPECT_EQ(names(row.info), row.expected);
    }
}

class WrittenRecords : public ReportFixture
{
protected:
    WrittenRecords() { dataSet.setName("Query1"); }

    dbe::Query dataSet; // a document's dataset: owned outside the report
};

// What a record holds, element by element, for the cases where a wrong write rule would lose
// or invent data.
TEST_F(WrittenRecords, HoldExactlyTheEntriesTheirRulesAllow)
{
    TVQBand *detail = addBand(BandType::rbDetail);
    const struct
    {
        const char *name;
        std::function<Persistent &()> make;
        QStringList present;
        QStringList absent;
    } rows[] = {
        {"new data text",
         [&]() -> Persistent & { return *add<TVQDBText>(detail); },
         {"Left", "Top", "Width", "Height", "Frame.Color=clBlack", "Frame.DrawTop=False",
          "Frame.DrawBottom=False", "Frame.DrawLeft=False", "Frame.DrawRight=False",
          "Alignment=taLeftJustify", "AlignToBand=False", "AutoSize=True", "AutoStretch=False",
          "Color=clWhite", "Transparent=False", "WordWrap=True", "FontSize=10"},
         {"DataSet", "Font.Name", "Font.Height", "Caption", "Frame.Style", "Frame.Width",
          "Enabled", "Tag", "BiDiMode", "ParentBiDiMode", "ParentFont", "DataField", "Mask"}},
        {"data text bound to a dataset",
         [&]() -> Persistent & {
             auto *text = add<TVQDBText>(detail);
             text->setDataSet(&dataSet);
             text->setDataField("NOME");
             return *text;
         },
         {"DataField=NOME"},
         {"DataSet"}},
        {"band with a child band",
         [&]() -> Persistent & {
             TVQBand *title = addBand(BandType::rbTitle);
             title->setHasChild(true);
             EXPECT_TRUE(title->hasChild());
             return *title;
         },
         {"BandType=rbTitle", "Color=clWhite", "AlignToBottom=False", "ForceNewColumn=False",
          "ForceNewPage=False", "Size.Values"},
         {"HasChild", "ParentFont", "Font.Name", "Enabled", "LinkBand"}},
        {"group",
         [&]() -> Persistent & {
             auto *group = add<TVQGroup>(&report);
             group->setExpression("CIDADE");
             return *group;
         },
         {"Expression=CIDADE", "Master=Report", "ReprintOnNewPage=False"},
         {"BandType", "HasChild", "FooterBand"}},
        {"report with a dataset",
         [&]() -> Persistent & {
             report.setDataSet(&dataSet);
             return report;
         },
         {"Font.Name=Arial", "Font.Height=-13",
          "Functions.Strings=(PAGENUMBER,COLUMNNUMBER,REPORTTITLE)",
          "Functions.DATA=(0,0,'')", "Options=[FirstPageHeader,LastPageFooter]",
          "Page.Columns=1", "Page.Orientation=poPortrait", "Page.PaperSize=A4",
          "Page.Values=(100,2970,100,2100,100,100,0)", "PrinterSettings.Copies=1",
          "PrinterSettings.Duplex=False", "PrinterSettings.FirstPage=0",
          "PrinterSettings.LastPage=0", "PrinterSettings.OutputBin=Auto",
          "PrintIfEmpty=False", "SnapToGrid=True", "Units=MM", "Zoom=100"},
         {"Bands.HasTitle", "Bands.HasDetail", "DataSet", "Description.Strings", "ShowProgress",
          "Page.Ruler", "Page.TopMargin", "Page.Width", "ReportTitle", "Color"}},
        {"shape of 65 by 65",
         [&]() -> Persistent & { return *add<TVQShape>(detail); },
         {"Left", "Top", "Shape=vqsRectangle"},
         {"Width", "Height", "Brush.Color", "Brush.Style", "Pen.Color", "Pen.Width"}},
        {"shape of 66 by 65",
         [&]() -> Persistent & {
             auto *shape = add<TVQShape>(detail);
             shape->setWidth(66);
             return *shape;
         },
         {"Width=66"},
         {"Height"}},
        {"memo without lines",
         [&]() -> Persistent & { return *add<TVQMemo>(detail); },
         {"FontSize=10"},
         {"Lines.Strings", "Caption"}},
        {"memo with lines",
         [&]() -> Persistent & {
             auto *memo = add<TVQMemo>(detail);
             memo->lines()->setLines({"um", "dois"});
             return *memo;
         },
         {"Lines.Strings=(um,dois)"},
         {}},
        {"image without a picture",
         [&]() -> Persistent & { return *add<TVQImage>(detail); },
         {"Width=105", "Height=105"},
         {"Picture.Data", "AutoSize", "Center", "Stretch"}},
        {"image with a picture",
         [&]() -> Persistent & {
             auto *image = add<TVQImage>(detail);
             image->picture()->loadFromData(pngBytes());
             return *image;
         },
         {"Picture.Data"},
         {}},
        {"data image",
         [&]() -> Persistent & { return *add<TVQDBImage>(detail); },
         {"Width=105", "Height=105"},
         {"Center", "DataSet", "Stretch"}},
        {"system data",
         [&]() -> Persistent & { return *add<TVQSysData>(detail); },
         {"Data=vqsTime", "FontSize=10"},
         {"Caption", "Text", "AutoStretch", "WordWrap"}},
        {"label with a bold font",
         [&]() -> Persistent & {
             auto *label = add<TVQLabel>(detail);
             label->font()->setStyle(fsBold);
             return *label;
         },
         {"Caption=VQLabel1", "Font.Charset=DEFAULT_CHARSET", "Font.Color=clWindowText",
          "Font.Height=-13", "Font.Name=Arial", "Font.Style=[fsBold]", "ParentFont=False",
          "FontSize=10"},
         {"Font.Pitch"}},
        {"chart",
         [&]() -> Persistent & { return *add<TVQChart>(detail); },
         {"Width=350", "Height=200", "Chart=VQDBChart1"},
         {"ChartPrintMethod", "OnPrint"}},
        {"inner chart",
         [&]() -> Persistent & { return *add<TVQChart>(detail)->chart(); },
         {"Left=0", "Top=0", "Width=350", "Height=200", "Title.Text.Strings=(TVQChart)",
          "BackColor=clNone"},
         {"Frame.Color", "Color", "ParentColor", "ShowHint", "MarginTop", "View3D",
          "Legend.Visible"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Persistent &object = row.make();
        const QStringList texts = storedTexts(object);
        const QStringList paths = storedPaths(object);
        for (const QString &expected : row.present) {
            if (expected.contains(u'='))
                EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " in "
                                                      << texts.join(' ').toStdString();
            else
                EXPECT_TRUE(paths.contains(expected)) << expected.toStdString();
        }
        for (const QString &unexpected : row.absent)
            EXPECT_FALSE(paths.contains(unexpected)) << unexpected.toStdString();
    }
}

TEST_F(WrittenRecords, NewDataTextHoldsFiveFrameEntriesAndFourSizeValues)
{
    auto *text = add<TVQDBText>(addBand(BandType::rbDetail));
    const QList<StoredEntry> entries = storedEntries(*text);
    int frameEntries = 0;
    for (const StoredEntry &entry : entries)
        frameEntries += entry.path.startsWith("Frame.");
    EXPECT_EQ(frameEntries, 5);
    const StoredEntry *values = findEntry(entries, "Size.Values");
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->value.toList().size(), 4);
    // FontSize follows every published entry.
    EXPECT_EQ(entries.last().path, "FontSize");
}
