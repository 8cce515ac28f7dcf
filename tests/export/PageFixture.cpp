/*
 * Builds the sample pages that the export tests write and then open. Each page gets a grey header
 * band with a logo and a centred title, a rule, a row of column headers over one row of values, an
 * ellipse, a bar path and a right-aligned page number. The helpers make fonts, texts clipped to
 * their own box and a two-colour picture. All measures are in the page's tenths of a millimetre.
 */
#include "PageFixture.h"

#include <QPainter>

namespace vq {
namespace {

QFont font(const char *family, double points, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The clip equals the box, so an exporter that honours clips cuts each text to its own cell.
PageText text(QRectF box, const QString &text, QFont font, Qt::Alignment alignment = Qt::AlignLeft)
{
    return PageText{.box = box,
                    .clip = box,
                    .text = text,
                    .font = font,
                    .color = Qt::black,
                    .alignment = alignment};
}

QImage picture()
{
    // A 40 by 20 picture whose left half is blue and right half yellow, which gives a render a
    // clear patch of blue.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QPainter painter(&image);
    painter.fillRect(0, 0, 20, 20, Qt::blue);
    return image;
}

} // namespace

std::vector<Page> fixturePages(int count)
{
    const QImage logo = picture(); // one picture shared by every page, as a header logo is
    std::vector<Page> pages;
    for (int n = 1; n <= count; ++n) {
        // Page n is A4 in tenths of a millimetre, with margins of 100 on each side.
        Page page(n, QSizeF(2100, 2970), QMarginsF(100, 100, 100, 100));
        page.add(PageRect{.rect = QRectF(100, 100, 1900, 120),
                          .pen = QPen(Qt::black, 3),
                          .brush = QColor(230, 230, 230)});
        page.add(PagePicture{.rect = QRectF(110, 110, 200, 100), .clip = {}, .image = logo});
        page.add(text(QRectF(400, 120, 1300, 80), QString::fromUtf8(kFixtureTitle),
                      font("Liberation Serif", 16, true), Qt::AlignHCenter));
        page.add(PageLine{
            .from = QPointF(100, 240), .to = QPointF(2000, 240), .pen = QPen(Qt::black, 5)});
        // Each header shares its column's x and width with the value below it, and the value row
        // is at y 360, 60 below the headers at 300; the Valor header and the amount are both
        // right-aligned.
        page.add(text(QRectF(100, 300, 600, 50), QStringLiteral("Cliente"),
                      font("Liberation Sans", 10, true)));
        page.add(text(QRectF(800, 300, 300, 50), QStringLiteral("Código"),
                      font("Liberation Sans", 10, true)));
        page.add(text(QRectF(1200, 300, 300, 50), QStringLiteral("Data"),
                      font("Liberation Sans", 10, true)));
        page.add(text(QRectF(1600, 300, 400, 50), QStringLiteral("Valor"),
                      font("Liberation Sans", 10, true), Qt::AlignRight));
        page.add(text(QRectF(100, 360, 600, 50), QString::fromUtf8(kFixtureCustomer),
                      font("Liberation Sans", 10)));
        page.add(text(QRectF(800, 360, 300, 50), QString::fromLatin1(kFixtureCode),
                      font("Liberation Mono", 10)));
        page.add(text(QRectF(1200, 360, 300, 50), QString::fromLatin1(kFixtureDate),
                      font("Liberation Sans", 10)));
        page.add(text(QRectF(1600, 360, 400, 50), QString::fromLatin1(kFixtureAmount),
                      font("Liberation Sans", 10), Qt::AlignRight));
        page.add(PageEllipse{
            .rect = QRectF(1700, 2600, 200, 150), .pen = QPen(Qt::red, 4), .brush = Qt::NoBrush});
        QPainterPath bars;
        // Five bars 30 apart, alternately 15 and 25 wide, starting at x = 150, 180, 210, 240 and
        // 270.
        for (int i = 0; i < 5; ++i)
            bars.addRect(150 + i * 30, 2600, 15 + (i % 2) * 10, 150);
        page.add(PagePath{.path = bars, .pen = Qt::NoPen, .brush = Qt::black, .clip = {}});
        // Counts from 1 up to `count`, so the second of two pages shows "Página 2 de 2", the text
        // the reader tests look for.
        page.add(text(QRectF(100, 2800, 1900, 50),
                      QStringLiteral("Página %1 de %2").arg(n).arg(count),
                      font("Liberation Sans", 9), Qt::AlignRight));
        pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace vq
