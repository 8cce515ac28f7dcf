#include "barcode/TZuzeBarcode.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

using namespace vq::barcode;

namespace {

const QColor barColor(0, 0, 255);
const QColor textColor(255, 0, 0);

QImage imageAt(int pixelsPerInch, QSize size = {1, 1}, QColor fill = Qt::white)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(pixelsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(pixelsPerInch / 0.0254));
    image.fill(fill);
    return image;
}

// Bars are painted exactly in their colour; text is anti-aliased red on white.
bool isBar(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y) == barColor;
}

bool isText(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() - c.blue() > 60;
}

QRect boundsOf(const QImage &image, bool (*test)(const QImage &, int, int))
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The runs of bar pixels along a row: {start, length}.
std::vector<std::pair<int, int>> barRunsInRow(const QImage &image, int y)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (!isBar(image, x, y))
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == x)
            ++runs.back().second;
        else
            runs.push_back({x, 1});
    }
    return runs;
}

// Last row (exclusive) of the bar in column x, scanning down from row `from`.
int barEnd(const QImage &image, int x, int from)
{
    int y = from;
    while (y < image.height() && isBar(image, x, y))
        ++y;
    return y;
}

class BarcodeFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        barcode.setColorBar(barColor);
        barcode.setFontColor(textColor);
        barcode.setFont(QFont(QStringLiteral("Arial"), 9));
    }

    QFontMetrics metricsAt(int pixelsPerInch) const
    {
        const QImage device = imageAt(pixelsPerInch);
        return QFontMetrics(barcode.font(), &device);
    }

    TZuzeBarcode barcode;
};

TEST(TZuzeBarcode, DefaultsAndNotifications)
{
    TZuzeBarcode barcode;
    EXPECT_EQ(barcode.style(), bsCode39);
    EXPECT_EQ(barcode.alignment(), vq::TextAlignment::taCenter);
    EXPECT_EQ(barcode.rotation(), br0);
    EXPECT_EQ(barcode.options(), boShowText | boCheckCRC);
    EXPECT_EQ(barcode.heightMM(), 20.0);
    EXPECT_EQ(barcode.barWidthMM(), 0.2);
    EXPECT_EQ(barcode.density(), 1);
    EXPECT_EQ(barcode.colorBar(), QColor(Qt::black));
    EXPECT_EQ(barcode.colorBK(), QColor(255, 255, 255));
    EXPECT_EQ(barcode.font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(barcode.font().pointSize(), 9);

    int calls = 0;
    barcode.setOnChange([&calls](TZuzeBarcode &) { ++calls; });
    barcode.setStyle(bsEAN13);
    barcode.setStyle(bsEAN13);
    barcode.setText(QStringLiteral("789"));
    barcode.setText(QStringLiteral("789"));
    barcode.setHeightMM(20.0);
    barcode.setHeightMM(25.5);
    barcode.setOptions(boCheckCRC);
    barcode.setRotation(br0);
    barcode.setColorBK(Qt::white);
    EXPECT_EQ(calls, 4);
    barcode.setFont(barcode.font()); // a font always counts as a change
    EXPECT_EQ(calls, 5);

    // Rendering only shortens the add-on, silently.
    barcode.setAddOn(QStringLiteral("123"));
    EXPECT_EQ(calls, 6);
    barcode.renderBitmap();
    EXPECT_EQ(barcode.addOn(), QStringLiteral("12"));
    EXPECT_EQ(calls, 6);
}

TEST(TZuzeBarcode, DefaultSymbolIs276By76AtScreenResolution)
{
    TZuzeBarcode barcode;
    barcode.setText(QStringLiteral("0123456789012"));
    const QImage screen = imageAt(96);
    EXPECT_EQ(barcode.measureBarcode(&screen), QSize(276, 76));
    EXPECT_EQ(barcode.workText(), QStringLiteral("01234567890125"));
    ASSERT_EQ(TZuzeBarcode::screenPixelsPerInch(), QSize(96, 96));
    const QImage bitmap = barcode.renderBitmap();
    EXPECT_EQ(bitmap.size(), QSize(276, 76));
}

TEST_F(BarcodeFixture, EanWidthMakesRoomForOutsideDigits)
{
    barcode.setStyle(bsEAN13);
    barcode.setText(QStringLiteral("590123412345"));
    const int digit = metricsAt(96).horizontalAdvance(QLatin1Char('X'));
    const QImage screen = imageAt(96);
    EXPECT_EQ(barcode.measureBarcode(&screen).width(), 95 + 20 + 2 * (digit + 2));
    barcode.setOptions(boCheckCRC);
    EXPECT_EQ(barcode.measureBarcode(&screen).width(), 95 + 20);
    barcode.setAddOn(QStringLiteral("12345"));
    EXPECT_EQ(barcode.measureBarcode(&screen).width(), 95 + 20 + 47 + digit + 2);
    barcode.setRotation(br90);
    EXPECT_EQ(barcode.measureBarcode(&screen), QSize(76, 95 + 20 + 47 + digit + 2));
}

TEST_F(BarcodeFixture, InvalidTextRendersTheWordError)
{
    barcode.setStyle(bsEAN13);
    barcode.setText(QStringLiteral("59012341234X"));
    const QImage bitmap = barcode.renderBitmap();
    EXPECT_FALSE(barcode.isEncoded());
    const QFontMetrics metrics = metricsAt(96);
    EXPECT_EQ(bitmap.size(),
              QSize(metrics.horizontalAdvance(QStringLiteral("Error")), metrics.height()));
    EXPECT_FALSE(boundsOf(bitmap, isText).isEmpty());
    EXPECT_TRUE(boundsOf(bitmap, isBar).isEmpty());
}

TEST_F(BarcodeFixture, InvalidTextLeavesTheCanvasUntouched)
{
    barcode.setText(QStringLiteral("a"));
    QImage canvas = imageAt(600, {800, 400}, QColor(10, 200, 30));
    const QImage before = canvas;
    {
        QPainter painter(&canvas);
        const QFont font = painter.font();
        barcode.paintOn(painter, QRect(0, 0, 800, 400));
        EXPECT_EQ(painter.font(), font);
    }
    EXPECT_EQ(canvas, before);
}

TEST_F(BarcodeFixture, UnknownCharacterWithoutCheckHasNoBitmapWidth)
{
    barcode.setOptions(boShowText);
    barcode.setText(QStringLiteral("AB?C"));
    EXPECT_TRUE(barcode.renderBitmap().isNull());
    EXPECT_TRUE(barcode.isEncoded());

    // On a painter the bars stop at the character: "*", "A" and "B" only.
    QImage canvas = imageAt(96, {400, 100});
    {
        QPainter painter(&canvas);
        barcode.paintOn(painter, QRect(0, 0, 400, 100));
    }
    const QRect bars = boundsOf(canvas, isBar);
    EXPECT_EQ(bars.left(), 10);
    EXPECT_EQ(bars.right(), 10 + 3 * 16 * 2 - 2 - 1); // "B" ends in a bar and a space
}

TEST_F(BarcodeFixture, ModuleWidthFollowsTheDeviceResolution)
{
    barcode.setText(QStringLiteral("0123456789012"));
    barcode.setOptions(boCheckCRC);
    QImage page = imageAt(600, {2400, 600});
    {
        QPainter painter(&page);
        barcode.paintOn(painter, QRect(100, 50, 2200, 500));
    }
    // "*" starts narrow bar, wide space, narrow bar, narrow space, wide bar: 6 pixels a
    // module at 600 pixels per inch (1 + round(0.2 x 600 / 25.3)).
    const auto runs = barRunsInRow(page, 300);
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0], std::make_pair(110, 6));
    EXPECT_EQ(runs[1], std::make_pair(110 + 24, 6));
    EXPECT_EQ(runs[2], std::make_pair(110 + 36, 18));
    // Bars run across the rectangle less its margins; without text nothing is taken off.
    const QRect bars = boundsOf(page, isBar);
    EXPECT_EQ(bars.top(), 60);
    EXPECT_EQ(bars.bottom(), 50 + 500 - 10 - 1);
    EXPECT_EQ(bars.width(), 16 * 16 * 6 - 6); // the last inter-character space is blank
}

struct RotationCase
{
    const char *name;
    TBarcodeRotation rotation;
};

class RotationTest : public BarcodeFixture, public testing::WithParamInterface<RotationCase>
{};

// The text lies beside the bars on the side that is "below" in the symbol's own direction:
// below for br0, right for br90 (reading upward), above for br180, left for br270.
TEST_P(RotationTest, TextSideAndBarDirection)
{
    barcode.setRotation(GetParam().rotation);
    barcode.setText(QStringLiteral("ABC"));
    const QImage bitmap = barcode.renderBitmap();
    const QRect bars = boundsOf(bitmap, isBar);
    const QRect text = boundsOf(bitmap, isText);
    ASSERT_FALSE(bars.isEmpty());
    ASSERT_FALSE(text.isEmpty());
    const int h = bitmap.height() - 1;
    const int w = bitmap.width() - 1;
    switch (GetParam().rotation) {
    case br0:
        EXPECT_GT(text.top(), bars.bottom());
        EXPECT_EQ(bars.left(), 10); // the run starts at the near edge, with a bar
        EXPECT_EQ(bars.top(), 10);
        break;
    case br90:
        EXPECT_GT(text.left(), bars.right());
        EXPECT_EQ(bars.bottom(), h - 10 + 1); // drawn upward from the bar area's bottom
        EXPECT_EQ(bars.left(), 10);
        EXPECT_GT(text.height(), text.width()); // reading upward
        break;
    case br180:
        EXPECT_LT(text.bottom(), bars.top());
        EXPECT_EQ(bars.right(), w - 10 + 1);
        EXPECT_EQ(bars.bottom(), h - 10);
        break;
    case br270:
        EXPECT_LT(text.right(), bars.left());
        EXPECT_EQ(bars.top(), 10);
        EXPECT_EQ(bars.right(), w - 10);
        EXPECT_GT(text.height(), text.width());
        break;
    }
    // Bars are lines across the run: a bar row or column is uniform along its length.
    if (GetParam().rotation == br90 || GetParam().rotation == br270) {
        for (int y = bars.top(); y <= bars.bottom(); ++y)
            EXPECT_EQ(isBar(bitmap, bars.left(), y), isBar(bitmap, bars.right(), y)) << y;
    } else {
        for (int x = bars.left(); x <= bars.right(); ++x)
            EXPECT_EQ(isBar(bitmap, x, bars.top()), isBar(bitmap, x, bars.bottom())) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(All, RotationTest,
                         testing::Values(RotationCase{"br0", br0}, RotationCase{"br90", br90},
                                         RotationCase{"br180", br180},
                                         RotationCase{"br270", br270}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BarcodeFixture, RotatedEanKeepsItsDigitsBesideTheBars)
{
    barcode.setStyle(bsEAN13);
    barcode.setText(QStringLiteral("590123412345"));
    barcode.setRotation(br90);
    const QImage bitmap = barcode.renderBitmap();
    const QRect bars = boundsOf(bitmap, isBar);
    const QRect text = boundsOf(bitmap, isText);
    // The leading digit sits below the bars' start; the halves to the right of the bars.
    EXPECT_GT(text.bottom(), bars.bottom());
    EXPECT_GT(text.right(), bars.right());
}

TEST_F(BarcodeFixture, GuardBarsReachPastDataBarsWithoutText)
{
    barcode.setStyle(bsEAN13);
    barcode.setText(QStringLiteral("590123412345"));
    barcode.setOptions(boCheckCRC);
    const QImage bitmap = barcode.renderBitmap();
    const int ext = metricsAt(96).height() / 4;
    const int areaBottom = bitmap.height() - 10;
    EXPECT_EQ(barEnd(bitmap, 10, 10), areaBottom + ext);      // start guard
    EXPECT_EQ(barEnd(bitmap, 10 + 46, 10), areaBottom + ext); // centre guard
    EXPECT_EQ(barEnd(bitmap, 10 + 50, 10), areaBottom - ext); // first right-hand digit
    EXPECT_EQ(barEnd(bitmap, 10 + 94, 10), areaBottom + ext); // end guard's last bar
}

TEST_F(BarcodeFixture, GuardBarsReachIntoTheTextBand)
{
    barcode.setStyle(bsEAN8);
    barcode.setText(QStringLiteral("9638507"));
    const QImage bitmap = barcode.renderBitmap();
    const QFontMetrics metrics = metricsAt(96);
    const int left = 10 + metrics.horizontalAdvance(QLatin1Char('X')) + 2;
    const int areaBottom = bitmap.height() - 10 - metrics.height();
    EXPECT_EQ(barEnd(bitmap, left, 10), areaBottom + 2 * (metrics.height() / 4));
    EXPECT_EQ(barEnd(bitmap, left + 3 + 28 + 5, 10), areaBottom); // first right-hand digit
}

TEST_F(BarcodeFixture, TwoDigitAddOnStandsRightOfTheSymbolUnderItsDigits)
{
    barcode.setStyle(bsEAN13);
    barcode.setText(QStringLiteral("590123412345"));
    barcode.setAddOn(QStringLiteral("12"));
    const QImage bitmap = barcode.renderBitmap();
    const QFontMetrics metrics = metricsAt(96);
    const int a = metrics.horizontalAdvance(QLatin1Char('X')) + 2;
    const int mainLeft = 10 + a;
    const int addOnLeft = bitmap.width() - 10 - a - 20;
    EXPECT_EQ(addOnLeft, mainLeft + 95 + a); // one digit and the module gap between
    // Its bars start H below the top of the bar area and reach as far as the guards.
    const int h = metrics.height();
    EXPECT_FALSE(isBar(bitmap, addOnLeft, 10 + h - 1));
    EXPECT_TRUE(isBar(bitmap, addOnLeft, 10 + h));
    EXPECT_EQ(barEnd(bitmap, addOnLeft, 10 + h), barEnd(bitmap, mainLeft, 10));
    const auto runs = barRunsInRow(bitmap, 10 + h + 2);
    int addOnModules = 0;
    for (const auto &[start, length] : runs)
        if (start >= addOnLeft)
            addOnModules = start + length - addOnLeft;
    EXPECT_EQ(addOnModules, 20);
    // Its digits are centred above its bars, in the band left free.
    QRect digits;
    for (int y = 10; y < 10 + h; ++y)
        for (int x = mainLeft + 95; x < bitmap.width(); ++x)
            if (isText(bitmap, x, y))
                digits |= QRect(x, y, 1, 1);
    ASSERT_FALSE(digits.isEmpty());
    EXPECT_GE(digits.left(), addOnLeft);
    EXPECT_LE(digits.right(), addOnLeft + 20);
    EXPECT_NEAR(digits.center().x(), addOnLeft + 10, 2);
}

TEST_F(BarcodeFixture, InterleavedDigitsAlternateBarsAndSpaces)
{
    barcode.setStyle(bsCode25Interleaved);
    barcode.setText(QStringLiteral("10"));
    barcode.setOptions(boShowText);
    const QImage bitmap = barcode.renderBitmap();
    // start 1111 | "1" bars 31113 interleaved with "0" spaces 11331 | stop 311
    const std::vector<std::pair<int, int>> expected = {{10, 1}, {12, 1}, {14, 3}, {18, 1}, {20, 1},
                                                       {24, 1}, {28, 3}, {32, 3}, {36, 1}};
    EXPECT_EQ(barRunsInRow(bitmap, 30), expected);
}

TEST_F(BarcodeFixture, AlignmentPlacesTheText)
{
    barcode.setText(QStringLiteral("A1"));
    barcode.setAlignment(vq::TextAlignment::taLeftJustify);
    const QRect left = boundsOf(barcode.renderBitmap(), isText);
    barcode.setAlignment(vq::TextAlignment::taRightJustify);
    const QImage bitmap = barcode.renderBitmap();
    const QRect right = boundsOf(bitmap, isText);
    const QRect bars = boundsOf(bitmap, isBar);
    EXPECT_LE(std::abs(left.left() - bars.left()), 2);
    EXPECT_LE(std::abs(right.right() - (bars.right() + 2)), 2); // the run ends in a space
}

} // namespace
