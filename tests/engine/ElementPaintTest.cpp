/*
 * Tests how single controls paint themselves by painting each one on a red image of its own size
 * and checking pixels. painted does the drawing, and countPixels and countDark measure the result.
 * Red that is still showing means the control drew nothing there.
 */
#include "ReportFixture.h"

#include "engine/TVQImage.h"
#include "engine/TVQLabel.h"
#include "engine/TVQShape.h"

#include <QPainter>

using namespace vq;

namespace {

// Paints one control (not its children) on a red canvas of its size.
QImage painted(const Control &control)
{
    // std::max keeps the image at least one pixel wide and high, since a control can have zero
    // size.
    QImage image(std::max(1, control.width()), std::max(1, control.height()), QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    control.paint(painter);
    // Ending the painter before returning makes sure all drawing is finished on the image.
    painter.end();
    return image;
}

int countPixels(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

int countDark(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb red = qRgb(255, 0, 0);

} // namespace

class ElementPaint : public ReportFixture
{
protected:
    TVQBand *detail = addBand(BandType::rbDetail);
};

TEST_F(ElementPaint, ShapesDrawTheirOutlineWithPenAndFillWithBrush)
{
    auto *shape = add<TVQShape>(detail);
    QImage image = painted(*shape);
    // The default shape outlines its left and top edges in black and fills its inside white.
    EXPECT_EQ(image.pixel(0, 32), black);
    EXPECT_EQ(image.pixel(32, 0), black);
    EXPECT_EQ(image.pixel(32, 32), white);

    shape->setShape(ShapeKind::vqsHorLine);
    image = painted(*shape);
    EXPECT_EQ(image.pixel(5, 32), black);
    EXPECT_EQ(image.pixel(5, 5), red); // lines fill nothing
}

TEST_F(ElementPaint, TextElementsFillUnlessTransparentAndDrawTheirText)
{
    auto *label = add<TVQLabel>(detail);
    label->setCaption("WWW");
    label->font()->setColor(colors::clBlack);
    QImage image = painted(*label);
    // An opaque label covers its whole rectangle, leaving no red.
    EXPECT_EQ(countPixels(image, red), 0);
    EXPECT_GT(countDark(image), 10);

    label->setTransparent(true);
    image = painted(*label);
    EXPECT_GT(countPixels(image, red), 0);
    // A transparent label paints no background, so red shows through and no white appears.
    EXPECT_EQ(countPixels(image, white), 0);
}

TEST_F(ElementPaint, FrameDrawsOnlyTheChosenSides)
{
    auto *label = add<TVQLabel>(detail);
    label->setCaption("");
    label->setAutoSize(false);
    label->setBounds(0, 0, 40, 20);
    label->frame()->setDrawTop(true);
    label->frame()->setDrawRight(true);
    const QImage image = painted(*label);
    // Only the top and right edges are black; the bottom and left stay the label's white fill.
    EXPECT_EQ(image.pixel(20, 0), black);
    EXPECT_EQ(image.pixel(39, 10), black);
    EXPECT_EQ(image.pixel(20, 19), white);
    EXPECT_EQ(image.pixel(0, 10), white);
}

TEST_F(ElementPaint, ImagesDrawTheirPictureStretchedOrAtTheirCorner)
{
    auto *element = add<TVQImage>(detail);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    element->picture()->setImage(picture);
    QImage image = painted(*element);
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 255));
    // Unstretched, the 10 by 10 picture stays at the corner and the rest of the element stays red.
    EXPECT_EQ(image.pixel(50, 50), red);
    element->setStretch(true);
    image = painted(*element);
    EXPECT_EQ(image.pixel(100, 100), qRgb(0, 0, 255));
}

TEST_F(ElementPaint, DesignOnlyMarksShowWhileDesigning)
{
    auto *empty = add<TVQImage>(detail);
    // Outside design mode an empty image paints nothing at all.
    EXPECT_EQ(countPixels(painted(*empty), red), 105 * 105);
    QImage page = painted(report);
    EXPECT_EQ(page.pixel(5, 5), white); // printed paper
    EXPECT_EQ(page.pixel(38, 300), white);

    report.setDesigning(true);
    // While designing, the empty image draws a mark over part of its area.
    EXPECT_LT(countPixels(painted(*empty), red), 105 * 105);
    // On the surface the paper lets the surface's background show, with its edge and margins.
    page = painted(report);
    EXPECT_EQ(page.pixel(5, 5), red);
    EXPECT_NE(page.pixel(0, 300), red);
    EXPECT_NE(page.pixel(38, 300), red);
}
