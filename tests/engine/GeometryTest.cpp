/*
 * Tests how element geometry moves between pixels and the size values kept in tenths of a
 * millimetre. pixelsFromTenths and tenthsFromPixels are first checked on their own. Then the
 * fixture's detail band holds shapes and labels whose size values must follow moves, zoom, units,
 * changes to pixels per inch and damaged input.
 */
#include "ReportFixture.h"

#include "engine/ReportUnits.h"
#include "engine/TVQLabel.h"
#include "engine/TVQShape.h"
#include "kernel/VortiqError.h"

using namespace vq;

TEST(Geometry, PixelsAndTenthsConvertThroughPixelsPerInchAndZoom)
{
    const struct
    {
        double tenths;
        int ppi;
        int zoom;
        int pixels;
    } rows[] = {
        {254, 96, 100, 96}, {254, 120, 100, 120}, {254, 96, 50, 48}, {100, 96, 100, 38},
        {5, 254, 50, 2},    {7, 254, 50, 4},      {-5, 254, 50, -2}, {0, 96, 300, 0},
    };
    // pixels are tenths / 254 * ppi * zoom / 100, rounded: 100 tenths at 96 ppi is 37.8, giving
    // 38, and the rows show halves going to the even neighbour, 2.5 to 2, 3.5 to 4 and -2.5 to -2.
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.tenths << " tenths at " << row.ppi << " ppi, " << row.zoom << " %");
        EXPECT_EQ(pixelsFromTenths(row.tenths, row.ppi, row.zoom), row.pixels);
    }
    // The inverse divides out the zoom: 96 pixels at 200 % are half an inch, which is 127 tenths.
    EXPECT_DOUBLE_EQ(tenthsFromPixels(96, 96, 100), 254.0);
    EXPECT_DOUBLE_EQ(tenthsFromPixels(96, 96, 200), 127.0);
}

class GeometryInReport : public ReportFixture
{
protected:
    TVQBand *detail = addBand(BandType::rbDetail);
};

TEST_F(GeometryInReport, MovingOrSizingRestatesTheSizeValues)
{
    auto *shape = add<TVQShape>(detail);
    shape->setBounds(10, 20, 30, 40);
    // Each pixel is 254 / 96 tenths at 96 ppi and 100 %.
    EXPECT_DOUBLE_EQ(shape->size()->left(), 10 * 254.0 / 96);
    EXPECT_DOUBLE_EQ(shape->size()->top(), 20 * 254.0 / 96);
    EXPECT_DOUBLE_EQ(shape->size()->width(), 30 * 254.0 / 96);
    EXPECT_DOUBLE_EQ(shape->size()->height(), 40 * 254.0 / 96);
}

TEST_F(GeometryInReport, ZoomRescalesPixelsAndKeepsTheSizeValues)
{
    auto *shape = add<TVQShape>(detail);
    shape->size()->setLeft(100);
    shape->size()->setTop(50);
    shape->size()->setWidth(254);
    shape->size()->setHeight(127);
    // Size values of 100, 50, 254 and 127 tenths give 38, 19, 96 and 48 pixels.
    EXPECT_EQ(shape->boundsRect(), QRect(38, 19, 96, 48));
    report.setZoom(200);
    EXPECT_EQ(shape->zoom(), 200);
    EXPECT_EQ(shape->boundsRect(), QRect(76, 38, 192, 96));
    EXPECT_DOUBLE_EQ(shape->size()->left(), 100);
    EXPECT_DOUBLE_EQ(shape->size()->width(), 254);
    // Zoom values of 0, negative values and 301 are ignored, and the zoom stays at 200.
    for (int ignored : {0, -5, 301}) {
        report.setZoom(ignored);
        EXPECT_EQ(report.zoom(), 200);
    }
    report.setZoom(100);
    EXPECT_EQ(shape->boundsRect(), QRect(38, 19, 96, 48));
}

TEST_F(GeometryInReport, ElementInsertedAtAZoomKeepsTheBoundsItWasGiven)
{
    report.setZoom(150);
    auto *label = new TVQLabel(&report);
    label->setAutoSize(false);
    label->setBounds(30, 6, 90, 15); // the rectangle dragged on the surface at 150 %
    // Reparenting at 150 % keeps the dragged pixel bounds and divides them by 1.5 for the size
    // values, so at 100 % the label shows two thirds as large.
    label->setParentControl(detail);
    EXPECT_EQ(label->boundsRect(), QRect(30, 6, 90, 15));
    EXPECT_EQ(label->zoom(), 150);
    EXPECT_DOUBLE_EQ(label->size()->width(), 90 * 254.0 / 96 / 1.5);
    report.setZoom(100);
    EXPECT_EQ(label->boundsRect(), QRect(20, 4, 60, 10));
}

TEST_F(GeometryInReport, SizeInTheReportsUnitsMovesThePixels)
{
    auto *shape = add<TVQShape>(detail);
    // Through the property, the width is in the report's units: 25.4 mm is one inch, which is 96
    // pixels.
    shape->size()->setPropertyValue("Width", 25.4); // millimetres
    EXPECT_EQ(shape->width(), 96);
    // Switching to inches restates the same width as 1.0, and new values are then read as inches.
    report.setUnits(ReportUnit::Inches);
    EXPECT_DOUBLE_EQ(shape->size()->propertyValue("Width").toDouble(), 1.0);
    shape->size()->setPropertyValue("Height", 0.5);
    EXPECT_EQ(shape->height(), 48);
}

TEST_F(GeometryInReport, DamagedSizeValuesAreRefusedAndLeaveTheElementAsItWas)
{
    auto *shape = add<TVQShape>(detail);
    const QRect before = shape->boundsRect();
    // An element's size is a single defined property holding a list of values.
    const QList<DefinedProperty> defined = shape->size()->definedProperties();
    ASSERT_EQ(defined.size(), 1);
    const QVariantList tooShort{1.0, 2.0, 3.0};
    const QVariantList notANumber{1.0, qQNaN(), 3.0, 4.0};
    const QVariantList huge{1.0, 1e300, 3.0, 4.0};
    // Lists that are too short, hold NaN or hold a huge number throw VortiqError, and the bounds
    // stay as they were.
    for (const QVariantList &bad : {tooShort, notANumber, huge}) {
        EXPECT_THROW(defined.first().set(bad), VortiqError);
        EXPECT_EQ(shape->boundsRect(), before);
    }
    // A band's size holds two values.
    const QList<DefinedProperty> bandDefined = detail->size()->definedProperties();
    EXPECT_EQ(bandDefined.first().get().toList().size(), 2);
    EXPECT_THROW(bandDefined.first().set(QVariantList{1.0, 2.0, 3.0, 4.0}), VortiqError);
}

TEST_F(GeometryInReport, ChangedPixelsPerInchRescalesFromTheSizeValues)
{
    auto *shape = add<TVQShape>(detail);
    shape->size()->setWidth(254);
    EXPECT_EQ(shape->width(), 96);
    // Pixels are recomputed from the kept size value: 254 tenths at 120 ppi give 120 pixels.
    shape->setPixelsPerInch(120);
    EXPECT_EQ(shape->width(), 120);
    EXPECT_DOUBLE_EQ(shape->size()->width(), 254);
}
