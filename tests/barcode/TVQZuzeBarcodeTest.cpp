/*
 * Tests the barcode element as it sits in a report: which entries its record writes and in what
 * order, that a saved report reads back to the same bytes, which settings repaint, which values
 * are refused, and how it draws on the design surface and on a 600 pixels-per-inch page.
 * BarcodeElementTest builds a report holding a band and the element. BarcodeDataTest adds a CSV
 * table read through dbe and binds the element to its CODIGO field. Painted images are checked by
 * counting dark pixels and, when zbarimg is installed, by scanning them.
 */
#include "barcode/TVQZuzeBarcode.h"
#include "QtPrinters.h"
#include "ZbarScan.h"
#include "dbe/DbeError.h"
#include "dbe/Field.h"
#include "dbe/Session.h"
#include "dbe/Table.h"
#include "engine/ReportClasses.h"
#include "engine/ReportUnits.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQBand.h"
#include "kernel/ClassRegistry.h"
#include "kernel/stream/ComponentStream.h"
#include "kernel/stream/ComponentWriter.h"
#include "kernel/stream/RecordTextWriter.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace vq;
using namespace vq::barcode;

namespace {

// Pixels per inch become dots per metre on both axes (96 gives 3779.5, rounded to 3780), so code
// that reads the image's resolution converts millimetres as on that device. The white fill lets a
// page be compared whole with a fresh image of the same size.
QImage whiteImage(QSize size, int pixelsPerInch)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(pixelsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(pixelsPerInch / 0.0254));
    image.fill(Qt::white);
    return image;
}

// The element painted as the design surface does (clipped to its bounds) on a white screen
// image, with a margin of 20 pixels around it.
QImage paintOnSurface(const TVQZuzeBarcode &element)
{
    // The 40 extra pixels give a 20-pixel margin on each side, and the screen resolution makes the
    // element measure as it does on the design surface.
    QImage image = whiteImage(element.boundsRect().size() + QSize(40, 40),
                              TZuzeBarcode::screenPixelsPerInch().width());
    QPainter painter(&image);
    painter.translate(20, 20);
    // The clip is set after the translation, so clientRect is taken in the element's own
    // coordinates.
    painter.setClipRect(element.clientRect());
    element.paint(painter);
    return image;
}

// The inside of the painted frame, on a wide white border, for the scanner.
QImage frameInterior(const QImage &surface, const TVQZuzeBarcode &element)
{
    // The frame's near lines lie at 20. Copying from 21 with width and height less 3 also leaves
    // out the far lines: with a width of 600 the copy spans 21 to 617, and the right line is at
    // 618.
    const QImage inside = surface.copy(21, 21, element.width() - 3, element.height() - 3);
    // A 40-pixel white border around the copy gives the scanner a quiet zone on every side.
    QImage out = whiteImage(inside.size() + QSize(80, 80), 96);
    QPainter(&out).drawImage(40, 40, inside);
    return out;
}

bool isDark(QRgb pixel)
{
    // Anything darker than this grey level counts, so the anti-aliased edges of text are included
    // as well as solid bars.
    return qGray(pixel) < 100;
}

// Both bounds are inclusive, because the loops run to QRect's bottom() and right().
int darkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isDark(image.pixel(x, y));
    return count;
}

// A report as the design surface builds one: a band and a barcode element on it, both owned
// by the report.
class BarcodeElementTest : public testing::Test
{
protected:
    // Band and element are created with the report as their owner, and the fixture keeps only raw
    // pointers to them.
    BarcodeElementTest()
    {
        report.setName(QStringLiteral("Report"));
        report.setMeasurementDefaults(QLocale::MetricSystem);
        band = new TVQBand(&report);
        band->setName(QStringLiteral("VQBand1"));
        // The band's parent control is the report and the element's is the band, so the element
        // reads back as a child of VQBand1.
        band->setParentControl(&report);
        element = new TVQZuzeBarcode(&report);
        element->setName(QStringLiteral("VQZuzeBarcode1"));
        element->setParentControl(band);
    }

    // "Path = value" for each entry of the element's record.
    QStringList entries()
    {
        // Each property the writer emits for the element becomes one line, with its value in the
        // record's text form, such as 'Arial' quoted or [fsBold] as a set.
        QStringList out;
        for (const stream::PropertyEntry &entry :
             stream::ComponentWriter(report).write(*element).properties)
            out << entry.name + QStringLiteral(" = ")
                       + stream::RecordTextWriter::valueText(entry.value);
        return out;
    }

    // The entries after the printable's own (after Size.Values).
    QStringList ownEntries()
    {
        // If no Size.Values entry exists, the whole list is returned, including the printable's
        // own entries.
        const QStringList all = entries();
        for (int i = 0; i < all.size(); ++i)
            if (all[i].startsWith(QStringLiteral("Size.Values = ")))
                return all.mid(i + 1);
        return all;
    }

    TNotifyReport report;
    TVQBand *band = nullptr;
    TVQZuzeBarcode *element = nullptr;
};

// Font heights are written as negative pixel counts at screen resolution. For example, 9 points at
// 96 pixels per inch is 9 × 96 / 72 = 12, giving "Font.Height = -12".
QString fontHeightEntry(int points)
{
    return QStringLiteral("Font.Height = %1")
        .arg(-int(std::lround(points * screenPixelsPerInch() / 72.0)));
}

} // namespace

TEST_F(BarcodeElementTest, ANewElementIsWhiteTenByTenAndWritesThePrintableHead)
{
    const QStringList all = entries();
    QStringList paths;
    for (const QString &entry : all)
        paths << entry.section(u' ', 0, 0);
    // The first ten paths form the printable's own head. It ends at Size.Values, the entry
    // ownEntries uses to split the list.
    EXPECT_EQ(paths.mid(0, 10), (QStringList{"Left", "Top", "Width", "Height", "Frame.Color",
                                             "Frame.DrawTop", "Frame.DrawBottom", "Frame.DrawLeft",
                                             "Frame.DrawRight", "Size.Values"}));
    EXPECT_TRUE(all.contains("Width = 10"));
    EXPECT_TRUE(all.contains("Height = 10"));
}

// Which own entries the record holds, in stream order, and which it leaves out.
TEST_F(BarcodeElementTest, RecordHoldsTheBarcodeEntriesInOrderWithDefaultsLeftOut)
{
    // Each case sets up a fresh element and compares the entries after Size.Values with its list,
    // so a default that is written, or a setting that is lost, shows as a line too many or
    // missing. The clWindow case shows that clWindow is the class default and is left out, while a
    // new element's clWhite is written.
    const struct
    {
        const char *name;
        std::function<void(TVQZuzeBarcode &, Component &dataSet)> setUp;
        QStringList expected;
    } cases[] = {
        {"new element",
         [](TVQZuzeBarcode &, Component &) {},
         {"Alignment = taCenter", "Style = bsCode39", "Rotation = br0", "HeightMM = 20.0",
          "ColorBar = clBlack", "ColorBK = clWhite", "Font.Charset = DEFAULT_CHARSET",
          "Font.Color = clWindowText", fontHeightEntry(9), "Font.Name = 'Times New Roman'",
          "Font.Style = []", "BarWidthMM = 0.2", "Color = clWhite"}},
        {"every setting changed; a named dataset is still never written",
         [](TVQZuzeBarcode &e, Component &dataSet) {
             e.setAlignment(TextAlignment::taLeftJustify);
             e.setStyle(bsEAN13);
             e.setRotation(br90);
             e.setAddOn("12");
             e.setHeightMM(15.5);
             e.setColorBar(colors::clNavy);
             e.setColorBK(colors::clYellow);
             e.barcodeFont()->setName("Arial");
             e.barcodeFont()->setStyle(fsBold);
             e.barcodeFont()->setPitch(FontPitch::fpFixed);
             e.setBarWidthMM(0.33);
             e.setOptions(boShowText);
             e.setColor(colors::clAqua);
             e.setDataField("CODIGO");
             // The dataset is named Query1 and bound, yet no DataSet line appears in the expected
             // list.
             e.setDataSet(&dataSet);
         },
         {"Alignment = taLeftJustify", "Style = bsEAN13", "Rotation = br90", "AddOn = '12'",
          "HeightMM = 15.5", "ColorBar = clNavy", "ColorBK = clYellow",
          "Font.Charset = DEFAULT_CHARSET", "Font.Color = clWindowText", fontHeightEntry(9),
          "Font.Name = 'Arial'", "Font.Pitch = fpFixed", "Font.Style = [fsBold]",
          "BarWidthMM = 0.33", "Options = [boShowText]", "Color = clAqua", "DataField = 'CODIGO'"}},
        {"zero lengths, no options, an unnamed colour, colour taken from the parent",
         [](TVQZuzeBarcode &e, Component &) {
             // Zero lengths drop the HeightMM and BarWidthMM lines, and taking the colour from the
             // parent drops the Color line.
             e.setHeightMM(0);
             e.setBarWidthMM(0);
             e.setOptions({});
             // An unnamed colour is written as an integer with red in the low byte: 1 + 2 × 256 +
             // 3 × 65536 = 197121.
             e.setColorBar(colors::rgb(1, 2, 3));
             e.setParentColor(true);
         },
         {"Alignment = taCenter", "Style = bsCode39", "Rotation = br0", "ColorBar = 197121",
          "ColorBK = clWhite", "Font.Charset = DEFAULT_CHARSET", "Font.Color = clWindowText",
          fontHeightEntry(9), "Font.Name = 'Times New Roman'", "Font.Style = []", "Options = []"}},
        {"the window colour is the class default",
         [](TVQZuzeBarcode &e, Component &) { e.setColor(colors::clWindow); },
         {"Alignment = taCenter", "Style = bsCode39", "Rotation = br0", "HeightMM = 20.0",
          "ColorBar = clBlack", "ColorBK = clWhite", "Font.Charset = DEFAULT_CHARSET",
          "Font.Color = clWindowText", fontHeightEntry(9), "Font.Name = 'Times New Roman'",
          "Font.Style = []", "BarWidthMM = 0.2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Deleting and recreating the element keeps each case free of the settings the previous
        // case made.
        delete element;
        element = new TVQZuzeBarcode(&report);
        element->setName(QStringLiteral("VQZuzeBarcode1"));
        element->setParentControl(band);
        Component dataSet(&report);
        dataSet.setName(QStringLiteral("Query1"));
        c.setUp(*element, dataSet);
        EXPECT_EQ(ownEntries(), c.expected);
    }
}

TEST_F(BarcodeElementTest, SavedAndLoadedReportKeepsEveryPropertyAndItsBytes)
{
    // Every setting is moved off its default, so the round trip has a value to lose for each
    // property.
    element->setBounds(16, 8, 320, 120);
    element->setAlignment(TextAlignment::taRightJustify);
    element->setStyle(bsEAN13);
    element->setRotation(br180);
    element->setAddOn("52399");
    element->setHeightMM(17.25);
    element->setColorBar(colors::clMaroon);
    element->setColorBK(colors::rgb(250, 240, 230));
    element->barcodeFont()->setName("Courier New");
    element->barcodeFont()->setSize(11);
    element->barcodeFont()->setStyle(fsItalic | fsUnderline);
    element->barcodeFont()->setColor(colors::clGreen);
    element->setBarWidthMM(0.25);
    element->setOptions(boCheckCRC);
    element->setColor(colors::clSilver);
    element->setDataField("CODIGO");
    element->frame()->setDrawTop(true);
    // The whole report, band included, is written to bytes for the copy to read back.
    const QByteArray bytes = stream::ComponentStream::write(report);

    // The class is registered before reading, so the reader can create a TVQZuzeBarcode from the
    // class name in the stream.
    registerReportClasses(&TVQZuzeBarcode::staticClassInfo());
    TNotifyReport copy;
    copy.setName(QStringLiteral("Report"));
    // The copy gets the same name and measurement defaults as the original before reading.
    copy.setMeasurementDefaults(QLocale::MetricSystem);
    stream::ComponentStream::read(bytes, copy);
    auto *read = dynamic_cast<TVQZuzeBarcode *>(copy.findComponent("VQZuzeBarcode1"));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->parentControl(), nullptr);
    EXPECT_EQ(read->parentControl()->name(), "VQBand1");

    // Object-kind properties are skipped here. The font and the frame are compared directly below.
    for (const PropertyInfo &property : TVQZuzeBarcode::staticClassInfo().properties()) {
        if (property.kind == PropertyKind::Object)
            continue;
        EXPECT_EQ(read->propertyValue(property.name), element->propertyValue(property.name))
            << property.name.toStdString();
    }
    EXPECT_TRUE(*read->barcodeFont() == *element->barcodeFont());
    EXPECT_EQ(read->boundsRect(), element->boundsRect());
    EXPECT_TRUE(read->constFrame()->drawTop());
    // Measured once the record was read completely, as the saved element was.
    EXPECT_EQ(read->pictureSize(), element->pictureSize());
    EXPECT_FALSE(read->pictureSize().isEmpty());

    // Writing the copy must give back the original bytes, so reading neither reorders nor adds
    // anything.
    EXPECT_EQ(stream::ComponentStream::write(copy), bytes);
}

TEST_F(BarcodeElementTest, RegisteredClassRecreatesTheElementByName)
{
    registerReportClasses(&TVQZuzeBarcode::staticClassInfo());
    // The registry finds the class by its name string, and its factory is called with the report.
    const ClassInfo *info = ClassRegistry::instance().find("TVQZuzeBarcode");
    ASSERT_NE(info, nullptr);
    std::unique_ptr<Component> made(info->factory()(&report));
    EXPECT_NE(dynamic_cast<TVQZuzeBarcode *>(made.get()), nullptr);
}

TEST_F(BarcodeElementTest, NewElementShowsTheSampleInCode39)
{
    element->setBounds(0, 0, 600, 110);
    const QImage surface = paintOnSurface(*element);
    const QSize picture = element->pictureSize();
    // Code 39 with its check character "5": 16 symbols of 16 modules, margins of 10 pixels.
    EXPECT_EQ(picture.width(), 276);
    // The area starts 2 pixels inside the element's corner at 20 and is 2 pixels smaller than the
    // picture. Only drawn modules inside the picture are counted, and more than 500 of them are
    // required.
    EXPECT_GT(darkPixels(surface, QRect(QPoint(22, 22), picture - QSize(2, 2))), 500);
    // The frame: black edges, ColorBK inside.
    EXPECT_TRUE(isDark(surface.pixel(20, 60)));
    // The right line is 598 pixels from the left one, one short of the width. The pixel just
    // inside it, 617, must be the white ColorBK.
    EXPECT_TRUE(isDark(surface.pixel(20 + 598, 60)));
    EXPECT_EQ(surface.pixel(20 + 597, 60), qRgb(255, 255, 255));
    // The scan needs the external zbarimg tool. Without it the test ends as skipped, after the
    // pixel checks have run.
    if (!hasZbar())
        GTEST_SKIP() << "zbarimg is not installed (Debian package zbar-tools)";
    EXPECT_EQ(zbarScan(frameInterior(surface, *element)), "01234567890125");
}

TEST_F(BarcodeElementTest, SettingsRemeasureAndRepaintButTheDataBindingDoesNot)
{
    int repaints = 0;
    QObject counting;
    // Each invalidated signal from the report counts as one repaint. The counting object is the
    // connection's context, so the lambda is disconnected when the test ends.
    QObject::connect(&report, &Control::invalidated, &counting, [&] { ++repaints; });
    const QSize code39 = element->pictureSize();

    element->setStyle(bsEAN13);
    EXPECT_EQ(repaints, 1);
    EXPECT_NE(element->pictureSize(), code39);
    // Setting the same style again must not add a repaint.
    element->setStyle(bsEAN13);
    EXPECT_EQ(repaints, 1);

    const QSize ean = element->pictureSize();
    // Binding a dataset and a field, directly or through the property system, must change neither
    // the repaint count nor the measured size.
    Component dataSet;
    element->setDataSet(&dataSet);
    element->setDataField("CODIGO");
    element->setPropertyValue("DataField", QStringLiteral("OUTRO"));
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(element->pictureSize(), ean);

    // The font size and the bar height each cost exactly one repaint.
    element->barcodeFont()->setSize(20);
    EXPECT_EQ(repaints, 2);
    element->setHeightMM(40);
    EXPECT_EQ(repaints, 3);
    // The picture height follows HeightMM at screen resolution: at 96 pixels per inch, 40 × 96 /
    // 25.4 = 151.2, which rounds to 151.
    EXPECT_EQ(element->pictureSize().height(),
              qRound(40 * TZuzeBarcode::pixelsPerMM(TZuzeBarcode::screenPixelsPerInch().height())));
}

TEST_F(BarcodeElementTest, ValuesOutsideTheirRangeAreRefusedAndChangeNothing)
{
    const struct
    {
        const char *property;
        QVariant value;
    } cases[] = {
        {"Style", 10},
        {"Rotation", -1},
        {"Alignment", 3},
        {"HeightMM", std::numeric_limits<double>::quiet_NaN()},
        {"BarWidthMM", std::numeric_limits<double>::infinity()},
    };
    // Each case passes a value outside the property's range through the property system. The
    // setter must throw VortiqError, and the value read afterwards must equal the one read before.
    // NaN and infinity count as out of range for the millimetre lengths.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.property);
        const QVariant before = element->propertyValue(c.property);
        EXPECT_THROW(element->setPropertyValue(c.property, c.value), VortiqError);
        EXPECT_EQ(element->propertyValue(c.property), before);
    }
}

TEST_F(BarcodeElementTest, FreedDataSetIsForgotten)
{
    // The report owns the dataset, but the test deletes it directly. The element must then report
    // no dataset.
    auto *dataSet = new Component(&report);
    element->setPropertyValue("DataSet", QVariant::fromValue<Component *>(dataSet));
    EXPECT_EQ(element->dataSet(), dataSet);
    delete dataSet;
    EXPECT_EQ(element->dataSet(), nullptr);
}

TEST_F(BarcodeElementTest, PrintedRectangleIsTheSizeOnTheDevice)
{
    // Left 50 plus width 700 puts the right edge at 750 tenths, and top 50 plus height 250 puts
    // the bottom edge at 300.
    element->size()->setLeft(50);
    element->size()->setTop(50);
    element->size()->setWidth(700);
    element->size()->setHeight(250);
    const QImage page = whiteImage({10, 10}, 600);
    // Each edge on its own: 50 tenths -> 118.1 pixels, 750 -> 1771.7, 300 -> 708.7.
    EXPECT_EQ(element->printRect(page), QRect(QPoint(118, 118), QPoint(1771, 708)));
    // Moved by the band: 150 -> 354.3, 850 -> 2007.9, 60 -> 141.7, 310 -> 732.3.
    EXPECT_EQ(element->printRect(page, {100, 10}), QRect(QPoint(354, 142), QPoint(2007, 731)));
}

namespace {

// The element bound the way the document binds it, to a table of item codes: two valid
// EAN-13 numbers, then a text no EAN-13 can hold.
class BarcodeDataTest : public BarcodeElementTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        // The dbe configuration file is pointed into the scratch directory before the table is
        // opened.
        qputenv("VORTIQ_DBE_CONFIG", scratch.filePath("dbe.ini").toUtf8());
        QFile csv(scratch.filePath("ITENS.csv"));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        // The rows are two 12-digit codes, which the element completes with a check digit, then
        // AB3c with a lower-case letter, then abc.
        csv.write("CODIGO,NOME\r\n590123412345,Caneta\r\n400638133393,Lapis\r\nAB3c,Regua\r\n"
                  "abc,Borracha\r\n");
        csv.close();
        // The table is opened from the scratch directory under the name ITENS, matching the CSV
        // written above.
        table.setDatabaseName(scratch.path());
        table.setTableName("ITENS");
        table.open();
        element->setPropertyValue("DataSet", QVariant::fromValue<Component *>(&table));
        element->setDataField("CODIGO");
        element->setStyle(bsEAN13);
    }
    void TearDown() override
    {
        // Closing the table and every session, and unsetting the variable, keep one test's
        // database state out of the next.
        table.close();
        dbe::Session::instance().closeAll();
        qunsetenv("VORTIQ_DBE_CONFIG");
    }

    // A white page at 600 pixels per inch with the element printed in its rectangle.
    QImage printPage(QRect *printed = nullptr)
    {
        // 1900 by 800 pixels covers the corner at 1771, 708 that the largest printed rectangle in
        // these tests reaches.
        QImage page = whiteImage({1900, 800}, 600);
        const QRect rect = element->printRect(page);
        if (printed)
            *printed = rect;
        QPainter painter(&page);
        element->print(painter, rect);
        return page;
    }

    // The scratch directory is declared before the table, so the table is destroyed first, while
    // its directory still exists.
    QTemporaryDir scratch;
    dbe::Table table;
};

} // namespace

TEST_F(BarcodeDataTest, DesignSurfaceShowsTheCurrentRecord)
{
    element->setBounds(0, 0, 400, 110);
    // The surface shows the current record, so after next() the picture must differ.
    const QImage first = paintOnSurface(*element);
    EXPECT_GT(darkPixels(first, QRect(22, 22, 300, 60)), 500);
    table.next();
    const QImage second = paintOnSurface(*element);
    EXPECT_NE(first, second);
    if (!hasZbar())
        GTEST_SKIP() << "zbarimg is not installed (Debian package zbar-tools)";
    // The scans give the 12-digit field values completed with their check digits, 7 and 1.
    EXPECT_EQ(zbarScan(frameInterior(first, *element)), "5901234123457");
    EXPECT_EQ(zbarScan(frameInterior(second, *element)), "4006381333931");
}

TEST_F(BarcodeDataTest, PrintDrawsEachRecordInsideItsRectangle)
{
    element->size()->setLeft(50);
    element->size()->setTop(50);
    element->size()->setWidth(700);
    element->size()->setHeight(250);
    // The two valid records are printed in turn, and the table advances after each page.
    for (const char *expected : {"5901234123457", "4006381333931"}) {
        SCOPED_TRACE(expected);
        QRect printed;
        const QImage page = printPage(&printed);
        const int dark = darkPixels(page, page.rect());
        EXPECT_GT(dark, 10000);
        // Every dark pixel on the page must lie inside the printed rectangle.
        EXPECT_EQ(darkPixels(page, printed), dark);
        if (hasZbar())
            EXPECT_EQ(zbarScan(page), expected);
        table.next();
    }
}

TEST_F(BarcodeDataTest, ACharacterWithoutPatternEndsTheBarsButKeepsTheText)
{
    // Two steps reach the third record, AB3c.
    table.next();
    table.next();
    ASSERT_EQ(table.fieldByName("CODIGO")->text(), "AB3c");
    element->setStyle(bsCode39);
    element->setOptions(boShowText); // no check: the bars stop at the lower-case c
    element->setBounds(0, 0, 300, 110);
    paintOnSurface(*element);
    element->setOptions({}); // measured again, now on the record's text
    element->setOptions(boShowText);
    const QImage surface = paintOnSurface(*element);
    // The text keeps its place below the bars' full height.
    EXPECT_GT(darkPixels(surface, QRect(22, 62, 270, 40)), 20);
}

TEST_F(BarcodeDataTest, InvalidTextShowsOnlyTheFrameOnScreenAndNothingOnPaper)
{
    // last() reaches abc, which no EAN-13 can encode.
    table.last();
    ASSERT_EQ(table.fieldByName("CODIGO")->text(), "abc");
    element->setBounds(0, 0, 300, 110);
    element->setColorBK(colors::clYellow);
    const QImage surface = paintOnSurface(*element);
    // The frame spans one pixel less than the element, 299 by 109 from the 20-pixel margin, so its
    // right line is at 318 and its bottom line at 128.
    const QRect frame(20, 20, 299, 109);
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            // Every pixel is checked: frame lines black, the inside yellow ColorBK, and outside
            // the frame white, so neither bars nor text may appear.
            const bool edge = frame.contains(x, y)
                              && (x == frame.left() || x == frame.right() || y == frame.top()
                                  || y == frame.bottom());
            const QRgb expected = edge                   ? qRgb(0, 0, 0)
                                  : frame.contains(x, y) ? qRgb(255, 255, 0)
                                                         : qRgb(255, 255, 255);
            ASSERT_EQ(surface.pixel(x, y), expected) << x << "," << y;
        }

    const QImage page = printPage();
    EXPECT_EQ(darkPixels(page, page.rect()), 0);
    // On paper the invalid record leaves the page identical to a fresh white one.
    EXPECT_EQ(page, whiteImage(page.size(), 600));
}

TEST_F(BarcodeDataTest, PrintWithoutADataSourceDrawsNothing)
{
    const struct
    {
        const char *name;
        std::function<void(TVQZuzeBarcode &, dbe::Table &)> setUp;
    } cases[] = {
        {"no dataset", [](TVQZuzeBarcode &e, dbe::Table &) { e.setDataSet(nullptr); }},
        {"closed dataset", [](TVQZuzeBarcode &, dbe::Table &t) { t.close(); }},
        {"no data field", [](TVQZuzeBarcode &e, dbe::Table &) { e.setDataField({}); }},
    };
    // Each case removes one part of the data source and prints a page that must stay blank. It
    // then checks that the surface still shows the sample, and restores the binding and reopens
    // the table, so every case starts bound to an open table.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(*element, table);
        const QImage page = printPage();
        EXPECT_EQ(page, whiteImage(page.size(), 600));
        // The design surface shows the sample in that case.
        element->setBounds(0, 0, 600, 110);
        EXPECT_GT(darkPixels(paintOnSurface(*element), QRect(22, 22, 300, 60)), 500);
        element->setDataSet(&table);
        element->setDataField("CODIGO");
        table.open();
    }
}

TEST_F(BarcodeDataTest, MissingFieldIsReportedWhenPrintingAndShownOnTheSurface)
{
    // NAOEXISTE is not a column of the CSV.
    element->setDataField("NAOEXISTE");
    element->setBounds(0, 0, 300, 110);
    element->setColorBK(colors::clYellow);
    QImage surface;
    // Painting must not throw even though the field lookup fails.
    EXPECT_NO_THROW(surface = paintOnSurface(*element));
    // The frame, and the lookup's message written inside it.
    EXPECT_TRUE(isDark(surface.pixel(20, 60)));
    // More than 20 dark pixels inside the frame show that the lookup's message was drawn.
    EXPECT_GT(darkPixels(surface, QRect(22, 22, 295, 105)), 20);
    // Printing must throw a dbe::DbeError whose message names the field. FAIL is reached only if
    // printPage returns normally.
    try {
        printPage();
        FAIL() << "printing a missing field must fail";
    } catch (const dbe::DbeError &error) {
        EXPECT_TRUE(error.message().contains("NAOEXISTE")) << error.message().toStdString();
    }
}
