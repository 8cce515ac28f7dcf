/*
 * Builds the page fixtures the page file tests write and read, and compares pages exactly to
 * report the first difference. sampleItems lists one item per drawing kind and property variant,
 * and samplePage puts them all on one page, while listPage fills a page with rows of text and
 * rules as a realistic report would. pageDifference checks a page's number, size and margins, then
 * hands each item pair to itemDifference, which uses the same overloads to compare every field
 * without tolerance and names the fields that differ.
 */
#include "PageSamples.h"

#include <QPainter>

namespace vq {
namespace {

QFont plainFont()
{
    // A fixed family and size give the baseline text and the font that textOutline draws its glyph
    // with.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(10);
    return font;
}

// Every property gets a non-default value, including a fractional point size and a weight between
// named weights, so a round trip that drops any one of them shows up in the font comparison.
QFont everyFontProperty()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setStyleName(QStringLiteral("Bold Italic"));
    font.setPointSizeF(10.75);
    font.setWeight(QFont::Weight(650));
    font.setItalic(true);
    font.setUnderline(true);
    font.setOverline(true);
    font.setStrikeOut(true);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setStretch(QFont::SemiExpanded);
    font.setStyleHint(QFont::Serif, QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setCapitalization(QFont::SmallCaps);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    font.setWordSpacing(2.25);
    return font;
}

QFont pixelFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    // A pixel size instead of a point size, and oblique rather than italic, test the other branch
    // of each setting.
    font.setPixelSize(17);
    font.setStyle(QFont::StyleOblique);
    return font;
}

PageText text(const QString &content, const QFont &font, QColor color = Qt::black,
              Qt::Alignment alignment = Qt::AlignLeft)
{
    // The offsets 0.25, 0.5 and 0.125 are exact in binary, so the exact comparisons in same can
    // hold after a round trip.
    return PageText{.box = QRectF(100.25, 200.5, 800, 45.125),
                    .clip = QRectF(90, 190, 820, 60),
                    .text = content,
                    .font = font,
                    .color = color,
                    .alignment = alignment};
}

QPen customDashes()
{
    // Dash pattern, dash offset, cap, SVG miter join and miter limit all differ from a default
    // pen.
    QPen pen(QColor(10, 20, 30), 2.5);
    pen.setDashPattern({4, 2, 1, 2});
    pen.setDashOffset(1.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::SvgMiterJoin);
    pen.setMiterLimit(3.5);
    return pen;
}

QBrush linearGradient()
{
    QLinearGradient gradient(QPointF(0, 0), QPointF(100, 50));
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(0.5, Qt::green);
    // Two stops only 0.0001 apart check that stop positions are stored at full precision.
    gradient.setColorAt(0.5001, Qt::blue);
    gradient.setColorAt(1, QColor(0, 0, 0, 128));
    gradient.setSpread(QGradient::ReflectSpread);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setInterpolationMode(QGradient::ComponentInterpolation);
    return QBrush(gradient);
}

QBrush radialGradient()
{
    // The focal point and focal radius differ from the centre and radius, so both pairs must be
    // kept.
    QRadialGradient gradient(QPointF(50, 50), 40, QPointF(60, 45), 5);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor::fromHsv(200, 255, 128));
    return QBrush(gradient);
}

QBrush conicalGradient()
{
    QConicalGradient gradient(QPointF(30, 40), 75);
    gradient.setColorAt(0.25, Qt::yellow);
    gradient.setColorAt(0.75, Qt::darkMagenta);
    gradient.setSpread(QGradient::RepeatSpread);
    QBrush brush(gradient);
    // Scaling and then rotating gives a transform with shear terms, which the brush must keep
    // alongside the gradient.
    brush.setTransform(QTransform::fromScale(2, 0.5).rotate(30));
    return brush;
}

QImage argbPicture()
{
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 30, y * 50, 200, 40 + x * 20));
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(5906);
    // Resolution and device pixel ratio are compared in same, so they must survive along with the
    // pixels.
    image.setDevicePixelRatio(2);
    return image;
}

QImage indexedPicture()
{
    QImage image(9, 3, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgba(0, 0, 255, 100)});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, uint((x + y) % 3));
    return image;
}

QImage monoPicture()
{
    // 13 pixels: the last byte of each line is partly padding.
    QImage image(13, 4, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    for (int i = 0; i < 4; ++i)
        image.setPixel(i * 3, i, 1);
    return image;
}

QImage paintedPicture(QImage::Format format)
{
    QImage image(11, 6, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Antialiasing gives intermediate edge values, and the odd width of 11 makes the rows of some
    // formats need padding.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(30, 60, 90));
    painter.drawEllipse(QRectF(1, 1, 9, 4));
    return image;
}

QPainterPath everySegment()
{
    QPainterPath path;
    // Winding fill differs from the default odd-even rule, so a lost fill rule is caught.
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(10, 10, 100, 50));
    path.addEllipse(QRectF(20.5, 30.25, 60, 40));
    path.moveTo(5, 5);
    path.lineTo(50, 7.5);
    // After the rectangle and the ellipse, an explicit subpath adds lines and curves so every
    // element type appears.
    path.cubicTo(QPointF(60, 10), QPointF(70, 30), QPointF(80, 5));
    path.quadTo(QPointF(90, 50), QPointF(100, 0));
    path.closeSubpath();
    return path;
}

QPainterPath textOutline()
{
    QPainterPath path;
    // The outline's elements depend on the glyph shapes of the installed font, so the page is
    // compared against paths built in this run only.
    path.addText(QPointF(10, 40), plainFont(), QStringLiteral("Ç"));
    return path;
}

QPainterPath singleMove()
{
    QPainterPath path;
    // A path holding just one move element is the smallest non-empty path.
    path.moveTo(3, 4);
    return path;
}

// Exact comparisons: Qt's own for rectangles, points and paths allow a small difference.
bool same(double a, double b)
{
    return a == b;
}
bool same(const QPointF &a, const QPointF &b)
{
    return a.x() == b.x() && a.y() == b.y();
}
bool same(const QRectF &a, const QRectF &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}
bool same(const QFont &a, const QFont &b)
{
    // Beyond operator==, the resolve mask, family list and key are compared, so a property that
    // was set explicitly must still be marked as set after reading.
    return a == b && a.resolveMask() == b.resolveMask() && a.families() == b.families()
           && a.key() == b.key();
}
bool same(const QImage &a, const QImage &b)
{
    // Besides pixels, format, colour table, resolution and device pixel ratio must match, so a
    // picture converted to another format counts as changed.
    return a == b && a.format() == b.format() && a.colorTable() == b.colorTable()
           && a.dotsPerMeterX() == b.dotsPerMeterX() && a.dotsPerMeterY() == b.dotsPerMeterY()
           && a.devicePixelRatio() == b.devicePixelRatio();
}
bool same(const QBrush &a, const QBrush &b)
{
    // A texture compares by the picture's identity in Qt; here by its pixels.
    if (a.style() == Qt::TexturePattern)
        return b.style() == Qt::TexturePattern && a.color() == b.color()
               && a.transform() == b.transform() && same(a.textureImage(), b.textureImage());
    return a == b;
}
bool same(const QPen &a, const QPen &b)
{
    // The brush goes through the texture-aware comparison, and width and dash offset are compared
    // as doubles.
    return a == b && a.widthF() == b.widthF() && a.dashOffset() == b.dashOffset()
           && same(a.brush(), b.brush());
}
bool same(const QPainterPath &a, const QPainterPath &b)
{
    // Paths are compared element by element with exact coordinates; different fill rules or counts
    // end the check early.
    if (a.fillRule() != b.fillRule() || a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i);
        const QPainterPath::Element y = b.elementAt(i);
        if (x.type != y.type || x.x != y.x || x.y != y.y)
            return false;
    }
    return true;
}

QString itemDifference(const PageItem &expected, const PageItem &actual)
{
    // Items of different alternatives are reported by their variant index, since their fields
    // cannot be compared.
    if (expected.index() != actual.index())
        return QStringLiteral("kind %1 became %2").arg(expected.index()).arg(actual.index());
    QStringList wrong;
    // Collects the names of unequal fields, so one item can report several differences such as
    // "pen, brush".
    const auto check = [&wrong](const char *field, bool equal) {
        if (!equal)
            wrong.append(QString::fromLatin1(field));
    };
    if (const auto *e = std::get_if<PageText>(&expected)) {
        const auto &a = std::get<PageText>(actual);
        check("box", same(e->box, a.box));
        check("clip", same(e->clip, a.clip));
        // Comparing sizes as well keeps the check from hiding a difference in length, such as a
        // lone surrogate turned into something else.
        check("text", e->text == a.text && e->text.size() == a.text.size());
        check("font", same(e->font, a.font));
        // The colour's spec is checked too, so an HSL or CMYK colour read back in another spec
        // counts as changed.
        check("color", e->color == a.color && e->color.spec() == a.color.spec());
        check("alignment", e->alignment == a.alignment);
    } else if (const auto *e = std::get_if<PageLine>(&expected)) {
        const auto &a = std::get<PageLine>(actual);
        check("from", same(e->from, a.from));
        check("to", same(e->to, a.to));
        check("pen", same(e->pen, a.pen));
    } else if (const auto *e = std::get_if<PageRect>(&expected)) {
        const auto &a = std::get<PageRect>(actual);
        check("rect", same(e->rect, a.rect));
        check("pen", same(e->pen, a.pen));
        check("brush", same(e->brush, a.brush));
        check("radius", same(e->radius, a.radius));
    } else if (const auto *e = std::get_if<PageEllipse>(&expected)) {
        const auto &a = std::get<PageEllipse>(actual);
        check("rect", same(e->rect, a.rect));
        check("pen", same(e->pen, a.pen));
        check("brush", same(e->brush, a.brush));
    } else if (const auto *e = std::get_if<PagePicture>(&expected)) {
        const auto &a = std::get<PagePicture>(actual);
        check("rect", same(e->rect, a.rect));
        check("clip", same(e->clip, a.clip));
        check("image", same(e->image, a.image));
    } else if (const auto *e = std::get_if<PagePath>(&expected)) {
        const auto &a = std::get<PagePath>(actual);
        check("path", same(e->path, a.path));
        check("pen", same(e->pen, a.pen));
        check("brush", same(e->brush, a.brush));
        check("clip", same(e->clip, a.clip));
    }
    // An empty result means the items match in every field checked.
    return wrong.join(QStringLiteral(", "));
}

} // namespace

std::vector<SampleItem> sampleItems()
{
    // The texture is the indexed picture, and the brush colour is set as well, so both parts must
    // survive.
    QBrush texture(indexedPicture());
    texture.setColor(Qt::darkGreen);
    // Each entry covers a different case: invalid and out-of-range colours, an unpaired surrogate,
    // a cosmetic zero-width pen, no pen, an empty rectangle, a null image and empty or one-move
    // paths.
    return {
        {"text", text(QStringLiteral("Cliente"), plainFont())},
        {"text with every font property",
         text(QStringLiteral("Conceição & Filhos <Ltda>"), everyFontProperty(), QColor(200, 0, 0),
              Qt::AlignRight | Qt::AlignVCenter)},
        {"text in a pixel size, oblique", text(QStringLiteral("€ 1.234,56"), pixelFont(),
                                               QColor::fromCmyk(10, 20, 30, 40), Qt::AlignHCenter)},
        {"text in the default font, HSL and transparent",
         text(QStringLiteral("x"), QFont(), QColor::fromHsl(120, 100, 50, 77))},
        {"empty text, invalid colour", text(QString(), plainFont(), QColor())},
        {"text beyond the basic plane and a lone surrogate",
         text(QStringLiteral("𝄞 \t") + QChar(0xD800) + QStringLiteral("fim"), plainFont(),
              QColor::fromRgbF(0.1f, 1.5f, -0.25f))},
        {"line",
         PageLine{
             .from = QPointF(100, 240), .to = QPointF(2000, 240.5), .pen = QPen(Qt::black, 5)}},
        {"line with custom dashes",
         PageLine{.from = QPointF(1, 2), .to = QPointF(3, 4), .pen = customDashes()}},
        {"cosmetic dash-dot line", PageLine{.from = QPointF(0, 0),
                                            .to = QPointF(10, 10),
                                            .pen =
                                                [] {
                                                    QPen pen(Qt::blue, 0, Qt::DashDotDotLine,
                                                             Qt::SquareCap, Qt::BevelJoin);
                                                    // A cosmetic pen of width 0 has a different meaning
                                                    // from a one-pixel pen, so the flag must round-trip.
                                                    pen.setCosmetic(true);
                                                    return pen;
                                                }()}},
        {"line drawn with a gradient",
         PageLine{.from = QPointF(0, 0), .to = QPointF(100, 0), .pen = QPen(linearGradient(), 8)}},
        {"rounded rectangle with a pattern",
         PageRect{.rect = QRectF(100, 100, 1900, 120),
                  .pen = QPen(Qt::black, 3),
                  .brush = QBrush(QColor(230, 230, 230), Qt::DiagCrossPattern),
                  .radius = 12.5}},
        {"rectangle without pen, dense brush turned",
         PageRect{.rect = QRectF(0, 0, 10, 10),
                  .pen = Qt::NoPen,
                  .brush =
                      [] {
                          QBrush brush(QColor::fromHsv(300, 40, 90), Qt::Dense4Pattern);
                          // A matrix with shear and translation, including a negative term, turns
                          // the dense pattern.
                          brush.setTransform(QTransform(1, 0.5, 0, -0.5, 1, 0, 10, 20, 1));
                          return brush;
                      }()}},
        {"ellipse with a linear gradient",
         PageEllipse{
             .rect = QRectF(5, 6, 70, 80), .pen = QPen(Qt::red), .brush = linearGradient()}},
        {"ellipse with a radial gradient",
         PageEllipse{.rect = QRectF(5, 6, 70, 80), .pen = Qt::NoPen, .brush = radialGradient()}},
        {"ellipse with a conical gradient",
         PageEllipse{.rect = QRectF(), .pen = QPen(Qt::green, 1.25), .brush = conicalGradient()}},
        {"picture with alpha, resolution and ratio",
         PagePicture{.rect = QRectF(110, 110, 200, 100), .clip = {}, .image = argbPicture()}},
        {"indexed picture",
         PagePicture{
             .rect = QRectF(1, 1, 9, 3), .clip = QRectF(0, 0, 5, 5), .image = indexedPicture()}},
        {"one-bit picture",
         PagePicture{.rect = QRectF(1, 1, 13, 4), .clip = {}, .image = monoPicture()}},
        {"RGB888 picture of an odd width",
         PagePicture{.rect = QRectF(1, 1, 11, 6),
                     .clip = {},
                     .image = paintedPicture(QImage::Format_RGB888)}},
        {"16-bit grey picture", PagePicture{.rect = QRectF(1, 1, 11, 6),
                                            .clip = {},
                                            .image = paintedPicture(QImage::Format_Grayscale16)}},
        {"64-bit picture",
         PagePicture{.rect = QRectF(1, 1, 11, 6),
                     .clip = {},
                     .image = paintedPicture(QImage::Format_RGBA64_Premultiplied)}},
        {"no picture", PagePicture{.rect = QRectF(1, 1, 2, 2), .clip = {}, .image = QImage()}},
        {"path of every segment, winding", PagePath{.path = everySegment(),
                                                    .pen = customDashes(),
                                                    .brush = QBrush(Qt::cyan),
                                                    .clip = QRectF(0, 0, 50, 50)}},
        {"text outline with a texture",
         PagePath{.path = textOutline(), .pen = Qt::NoPen, .brush = texture, .clip = {}}},
        {"empty path",
         PagePath{.path = QPainterPath(), .pen = QPen(), .brush = Qt::NoBrush, .clip = {}}},
        {"path of one move",
         PagePath{.path = singleMove(), .pen = QPen(), .brush = Qt::NoBrush, .clip = {}}},
    };
}

Page samplePage(int number)
{
    // Fractional margins such as 150.5 and 99.75 are exact in binary and catch margins stored with
    // less precision.
    Page page(number, QSizeF(2100, 2970), QMarginsF(100, 150.5, 100, 99.75));
    // The page holds the items in sampleItems order, which itemDifference relies on when it
    // compares items by position.
    for (const SampleItem &sample : sampleItems())
        page.add(sample.item);
    return page;
}

Page listPage(int number)
{
    Page page(number, QSizeF(2100, 2970), QMarginsF(100, 100, 100, 100));
    QFont body = plainFont();
    body.setPointSize(9);
    for (int i = 0; i < 50; ++i) {
        // Fifty rows 50 apart run from 200 to 2650, each with four text boxes and a rule.
        const double y = 200 + i * 50;
        // Records continue across pages: page 2 starts at record 51.
        const int record = (number - 1) * 50 + i + 1;
        const auto add = [&](double left, double width, const QString &content,
                             Qt::Alignment alignment) {
            page.add(PageText{.box = QRectF(left, y, width, 45),
                              .clip = QRectF(left, y, width, 45),
                              .text = content,
                              .font = body,
                              .alignment = alignment});
        };
        add(100, 250, QString::number(record), Qt::AlignRight);
        add(400, 800, QStringLiteral("Cliente número %1").arg(record), Qt::AlignLeft);
        // The day cycles from 01 to 28, padded to two digits, so every row's date is valid.
        add(1250, 300, QStringLiteral("%1/01/2026").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
            Qt::AlignLeft);
        add(1600, 400,
            QStringLiteral("%1,%2").arg(record * 7).arg(record % 100, 2, 10, QLatin1Char('0')),
            Qt::AlignRight);
        // The rule sits at y + 47, just below the 45-high text boxes of its row.
        page.add(PageLine{
            .from = QPointF(100, y + 47), .to = QPointF(2000, y + 47), .pen = QPen(Qt::gray, 1)});
    }
    return page;
}

QString pageDifference(const Page &expected, const Page &actual)
{
    if (expected.number() != actual.number())
        return QStringLiteral("number %1 became %2").arg(expected.number()).arg(actual.number());
    // Width and height are compared directly because Qt's size comparison allows a small
    // difference.
    if (expected.size() != actual.size() || expected.size().width() != actual.size().width()
        || expected.size().height() != actual.size().height())
        return QStringLiteral("size changed");
    const QMarginsF m = expected.margins();
    const QMarginsF n = actual.margins();
    if (m.left() != n.left() || m.top() != n.top() || m.right() != n.right()
        || m.bottom() != n.bottom())
        return QStringLiteral("margins changed");
    // Item counts must match before the loop indexes both pages by the same position.
    if (expected.items().size() != actual.items().size())
        return QStringLiteral("%1 items became %2")
            .arg(expected.items().size())
            .arg(actual.items().size());
    for (std::size_t i = 0; i < expected.items().size(); ++i) {
        const QString difference = itemDifference(expected.items()[i], actual.items()[i]);
        if (!difference.isEmpty())
            return QStringLiteral("item %1: %2").arg(i).arg(difference);
    }
    // An empty string means the pages match; the tests compare it with "" so a difference is
    // printed.
    return {};
}

} // namespace vq
