/*
 * Tests what elements put on a printed page by running a report with one detail band and one
 * record, then reading the page items the collector gathers. itemsOf picks the items of one
 * variant type from a page. Charts print as vector items through the drawer set with
 * setChartDrawer, and shapes and pictures print in page units. The fixture's destructor clears the
 * drawer, so no test leaves one set.
 */
#include "RunFixture.h"

#include "engine/ChartDrawer.h"
#include "engine/TVQChart.h"
#include "engine/TVQImage.h"
#include "engine/TVQShape.h"

#include <QPainter>

using namespace vq;

namespace {

template <class T>
std::vector<T> itemsOf(const Page &page)
{
    // Copies each item that holds alternative T, keeping page order.
    std::vector<T> result;
    for (const PageItem &item : page.items())
        if (const auto *found = std::get_if<T>(&item))
            result.push_back(*found);
    return result;
}

class ElementPrint : public RunFixture
{
protected:
    ElementPrint()
    {
        detail = band(BandType::rbDetail, "D", 1000);
        // One record runs the detail band once, so every element prints on the first page.
        setRecords("K", {"a"});
    }
    ~ElementPrint() override { setChartDrawer({}); }

    TVQBand *detail = nullptr;
};

} // namespace

TEST_F(ElementPrint, ChartsDrawThroughTheRegisteredDrawerAsVectorItems)
{
    auto *chart = element<TVQChart>(detail, 100, 50, 800, 400);
    chart->frame()->setDrawLeft(true);
    QRectF drawnIn;
    setChartDrawer([&drawnIn](const TVQChart &, QPainter &painter, const QRectF &rect) {
        drawnIn = rect;
        painter.fillRect(QRectF(0, 0, rect.width() / 2, rect.height()), Qt::blue);
        painter.drawText(QPointF(10, 20), "Vendas");
    });
    run();
    const Page &page = collector.pages.at(0);
    // The element is 80 by 40 mm at the band's place: 10 mm margins, 5 mm down.
    const QRectF element(200, 150, 800, 400);
    // The drawer's half-width blue fill comes out as a single page rectangle at the element's left
    // edge.
    const auto rects = itemsOf<PageRect>(page);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_NEAR(rects[0].rect.left(), element.left(), 0.01);
    EXPECT_NEAR(rects[0].rect.width(), element.width() / 2, 1);
    EXPECT_NEAR(rects[0].rect.height(), element.height(), 1);
    EXPECT_EQ(texts(page), QStringList({"Vendas"}));
    EXPECT_EQ(itemsOf<PageLine>(page).size(), 1u); // the frame's left side, over the chart
    EXPECT_FALSE(drawnIn.isEmpty());
}

TEST_F(ElementPrint, ChartsWithoutADrawerPrintTheirFrameOnly)
{
    auto *chart = element<TVQChart>(detail, 100, 50, 800, 400);
    chart->frame()->setDrawTop(true);
    chart->frame()->setDrawBottom(true);
    run();
    const Page &page = collector.pages.at(0);
    // With no drawer, the only items are the top and bottom frame lines.
    EXPECT_EQ(page.items().size(), 2u);
    EXPECT_EQ(itemsOf<PageLine>(page).size(), 2u);
}

TEST_F(ElementPrint, ShapesAndPicturesPrintInPageUnits)
{
    auto *circle = element<TVQShape>(detail, 0, 0, 300, 200);
    circle->setShape(ShapeKind::vqsCircle);
    circle->pen()->setWidth(2);
    auto *image = element<TVQImage>(detail, 400, 0, 500, 500);
    QImage picture(96, 48, QImage::Format_RGB32); // one inch by half an inch at 96 ppi
    picture.fill(Qt::green);
    image->setPixelsPerInch(96);
    image->picture()->setImage(picture);
    image->setCenter(true);
    run();
    const Page &page = collector.pages.at(0);
    const auto ellipses = itemsOf<PageEllipse>(page);
    ASSERT_EQ(ellipses.size(), 1u);
    // The 2 pixel pen becomes page units through the element's pixels per inch, and the ellipse
    // shrinks by half a pen on each side.
    const double pen = 2 * 254.0 / circle->pixelsPerInch();
    EXPECT_NEAR(ellipses[0].pen.widthF(), pen, 1e-9);
    EXPECT_NEAR(ellipses[0].rect.width(), 300 - pen, 1e-9);
    const auto pictures = itemsOf<PagePicture>(page);
    ASSERT_EQ(pictures.size(), 1u);
    // A 96 pixel wide picture at 96 ppi is one inch, which is 254 page units.
    EXPECT_NEAR(pictures[0].rect.width(), 254, 1e-9);
    // Centred, the picture sits in the middle of the element: 100 margin + 400 left + half of 500
    // = 750.
    EXPECT_NEAR(pictures[0].rect.center().x(), 100 + 400 + 250, 1e-9);
    // The clip is the element's rectangle on the page, moved right and down by the 100 unit
    // margin.
    EXPECT_EQ(pictures[0].clip, QRectF(500, 100, 500, 500));
}
