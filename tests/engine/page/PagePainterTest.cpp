/*
 * Paints a Page into a white raster image at a given resolution and inspects the pixels. Text must
 * keep its physical size as the dots per inch change, and an item's clip must limit what it
 * paints.
 */
#include "engine/page/PagePainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace vq {
namespace {

// The rows and columns holding any non-white pixel.
QRect inkBounds(const QImage &image)
{
    // An empty QRect united with each ink pixel grows into their bounding box; it stays empty for
    // a blank image.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage paintedAt(const Page &page, double dpi)
{
    const double scale = pageScaleFor(dpi);
    // The image size is the page size scaled by pageScaleFor. It is filled white first so that
    // only painted pixels count as ink.
    QImage image((page.size() * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(page, painter, scale);
    return image;
}

TEST(PagePainterTest, TextKeepsItsPointSizeOnEveryDevice)
{
    Page page(1, QSizeF(500, 200), QMarginsF());
    QFont font("Liberation Sans");
    font.setPointSizeF(20);
    page.add(PageText{.box = QRectF(50, 50, 400, 100), .clip = {}, .text = "HHHH", .font = font});

    const QRect at96 = inkBounds(paintedAt(page, 96));
    const QRect at288 = inkBounds(paintedAt(page, 288));
    ASSERT_FALSE(at96.isEmpty());
    // A 20 pt capital is about 14 pt tall: 5 mm on paper whatever the resolution.
    EXPECT_NEAR(at96.height() / 96.0 * 25.4, 5.0, 1.0);
    // Tripling the resolution from 96 to 288 dpi should triple the glyph height, within 4 pixels.
    EXPECT_NEAR(at288.height(), at96.height() * 3, 4);
    // The expected left edge treats page units as 254 per inch, so x = 50 maps to 50 * 96 / 254 ≈
    // 18.9 pixels at 96 dpi.
    EXPECT_NEAR(at96.left(), 50 * 96 / 254.0, 2);
}

TEST(PagePainterTest, ClippedItemsStayInsideTheirArea)
{
    Page page(1, QSizeF(500, 200), QMarginsF());
    const QRectF clip(100, 100, 50, 50);
    page.add(PageRect{.rect = QRectF(0, 0, 500, 200), .pen = Qt::NoPen, .brush = Qt::red});
    page.add(PagePath{.path =
                          [] {
                              QPainterPath path;
                              path.addRect(0, 0, 500, 200);
                              return path;
                          }(),
                      .pen = Qt::NoPen,
                      .brush = Qt::blue,
                      .clip = clip});
    // At 254 dpi one page unit is one pixel. The point (125, 125) lies inside the 100..150 clip
    // and shows the blue path; (20, 20) is outside it and keeps the red rectangle underneath.
    const QImage image = paintedAt(page, 254);
    EXPECT_EQ(image.pixelColor(125, 125), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::red));
}

} // namespace
} // namespace vq
