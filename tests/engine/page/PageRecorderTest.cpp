/*
 * Draws with a QPainter on a PageRecorder paint device and checks the Page items it records. The
 * device maps painter coordinates, including the painter's transform, into page units offset by
 * the target rectangle. Upright text is kept as text, rotated text becomes a path, and clips,
 * images and hairline widths are carried over. Each drawing block sits in an inner scope so the
 * painter and device are destroyed before the page is inspected.
 */
#include "engine/page/PageRecorder.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace vq {
namespace {

// Copies every item holding alternative T, in the page's item order.
template <class T>
std::vector<T> itemsOf(const Page &page)
{
    std::vector<T> result;
    for (const PageItem &item : page.items())
        if (const auto *found = std::get_if<T>(&item))
            result.push_back(*found);
    return result;
}

// A device of 254 dots per inch is one pixel per tenth of a millimetre: easy numbers.
class Recorder : public testing::Test
{
protected:
    Page page{1, QSizeF(2100, 2970), QMarginsF()};
    // The device origin lands at (1000, 500). At 254 dpi the target's 400 x 300 page units become
    // a 400 x 300 pixel device.
    const QRectF target{1000, 500, 400, 300};
};

TEST_F(Recorder, ShapesAreMappedThroughThePainterIntoPageUnits)
{
    {
        PageRecorder device(page, target, 254);
        EXPECT_EQ(device.width(), 400);
        EXPECT_EQ(device.height(), 300);
        QPainter painter(&device);
        painter.setPen(QPen(Qt::red, 2));
        painter.setBrush(Qt::blue);
        painter.translate(10, 20);
        painter.scale(2, 2);
        // translate(10, 20) followed by scale(2) turns (0, 0, 50, 25) into (10, 20, 100, 50)
        // device pixels. Adding the target origin gives the expected (1010, 520, 100, 50).
        painter.drawRect(QRectF(0, 0, 50, 25));
        painter.drawEllipse(QRectF(0, 0, 10, 10));
        // The end point (5, 0) becomes (10, 0) after the scale, then (20, 20) after the
        // translation, then (1020, 520) on the page.
        painter.drawLine(QPointF(0, 0), QPointF(5, 0));
    }
    const auto rects = itemsOf<PageRect>(page);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].rect, QRectF(1010, 520, 100, 50));
    EXPECT_DOUBLE_EQ(rects[0].pen.widthF(), 4); // 2 pixels, scaled twice
    EXPECT_EQ(rects[0].brush.color(), QColor(Qt::blue));
    const auto ellipses = itemsOf<PageEllipse>(page);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].rect, QRectF(1010, 520, 20, 20));
    const auto lines = itemsOf<PageLine>(page);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].to, QPointF(1020, 520));
}

TEST_F(Recorder, UprightTextStaysTextAndRotatedTextBecomesItsOutline)
{
    {
        PageRecorder device(page, target, 254);
        QPainter painter(&device);
        QFont font("Liberation Sans");
        font.setPointSizeF(10);
        painter.setFont(font);
        painter.setPen(Qt::darkGreen);
        // The baseline y = 100 is 600 page units down, which is why the recorded box must straddle
        // 600.
        painter.drawText(QPointF(0, 100), "Vendas");
        painter.scale(2, 2);
        // Under scale(2) the text stays a PageText with its point size doubled to 20, and x = 10
        // maps to 1000 + 20 = 1020.
        painter.drawText(QPointF(10, 100), "Total");
        painter.resetTransform();
        painter.rotate(90);
        // A 90° rotation is recorded as a PagePath, which is why only two texts and one path are
        // expected.
        painter.drawText(QPointF(0, 0), "Eixo");
    }
    const auto texts = itemsOf<PageText>(page);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Vendas");
    EXPECT_EQ(texts[0].color, QColor(Qt::darkGreen));
    EXPECT_NEAR(texts[0].font.pointSizeF(), 10, 1e-9);
    EXPECT_DOUBLE_EQ(texts[0].box.left(), 1000);
    // The baseline stays where it was drawn: box top plus the ascent.
    EXPECT_LT(texts[0].box.top(), 600);
    EXPECT_GT(texts[0].box.bottom(), 600);
    EXPECT_NEAR(texts[1].font.pointSizeF(), 20, 1e-9);
    EXPECT_DOUBLE_EQ(texts[1].box.left(), 1020);
    const auto paths = itemsOf<PagePath>(page);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_FALSE(paths[0].path.isEmpty());
}

TEST_F(Recorder, ClipsAndPicturesArePlacedOnThePage)
{
    {
        PageRecorder device(page, target, 254);
        QPainter painter(&device);
        // The clip (0, 0, 100, 100) maps to (1000, 500, 100, 100) on the page. The rectangle drawn
        // under it is expected to arrive as the single PagePath carrying that clip.
        painter.setClipRect(QRect(0, 0, 100, 100));
        painter.setBrush(Qt::black);
        painter.drawRect(QRectF(50, 50, 200, 200));
        // With clipping off, the picture drawn next must carry an empty clip.
        painter.setClipping(false);
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        painter.drawImage(QRectF(0, 0, 80, 40), image);
    }
    const auto paths = itemsOf<PagePath>(page);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].clip, QRectF(1000, 500, 100, 100));
    const auto pictures = itemsOf<PagePicture>(page);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].rect, QRectF(1000, 500, 80, 40));
    EXPECT_TRUE(pictures[0].clip.isEmpty());
    EXPECT_EQ(pictures[0].image.size(), QSize(8, 4));
}

TEST_F(Recorder, HairlinesKeepOneDevicePixel)
{
    {
        // At 600 dpi one device pixel is 254 / 600 page units. A width-0 pen under scale(10) must
        // still record that width, as a non-cosmetic pen.
        PageRecorder device(page, target, 600);
        QPainter painter(&device);
        painter.setPen(QPen(Qt::black, 0));
        painter.scale(10, 10);
        painter.drawLine(QPointF(0, 0), QPointF(10, 0));
    }
    const auto lines = itemsOf<PageLine>(page);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].pen.widthF(), 254.0 / 600, 1e-9);
    EXPECT_FALSE(lines[0].pen.isCosmetic());
}

} // namespace
} // namespace vq
