/*
 * Turns page lines, rectangles, ellipses and paths into SVG element strings. Coordinates are
 * written through number(), and pens and brushes are mapped to stroke and fill attributes. Only
 * path() changes state: it advances a counter that numbers the clipPath elements it emits.
 */
#include "export/html/SvgMarkup.h"

namespace vq {
namespace {

QString colorAttributes(const char *name, const QColor &color)
{
    // QColor::name() carries no alpha, so a translucent colour adds an opacity attribute: alpha
    // 128 gives "0.5".
    QString result = QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), color.name());
    if (color.alpha() < 255)
        result += QStringLiteral(" %1-opacity=\"%2\"")
                      .arg(QLatin1String(name), SvgMarkup::number(color.alphaF()));
    return result;
}

} // namespace

QString SvgMarkup::number(double value)
{
    // Rounds to two decimals, then trims trailing zeros and the point. 12.50 gives "12.5" and 3.00
    // gives "3"; -0.001 gives "-0.00", trimmed to "-0", which becomes "0".
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString SvgMarkup::stroke(const QPen &pen)
{
    // A pen with no brush draws nothing, the same as NoPen.
    if (pen.style() == Qt::NoPen || pen.brush().style() == Qt::NoBrush)
        return QStringLiteral(" stroke=\"none\"");
    QString result = colorAttributes("stroke", pen.color());
    const double width = pen.widthF();
    // A zero width is a cosmetic pen. non-scaling-stroke keeps its width out of the viewBox
    // scaling.
    if (width <= 0)
        result += QStringLiteral(" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"");
    else
        result += QStringLiteral(" stroke-width=\"%1\"").arg(number(width));
    if (pen.style() != Qt::SolidLine) {
        QStringList dashes;
        for (const double dash : pen.dashPattern())
            dashes.append(number(dash * std::max(width, 1.0)));
        result += QStringLiteral(" stroke-dasharray=\"%1\"").arg(dashes.join(QLatin1Char(' ')));
    }
    // A cap is always written, since SVG defaults to butt; square caps and any style not listed
    // map to square.
    switch (pen.capStyle()) {
    case Qt::FlatCap:
        result += QStringLiteral(" stroke-linecap=\"butt\"");
        break;
    case Qt::RoundCap:
        result += QStringLiteral(" stroke-linecap=\"round\"");
        break;
    default:
        result += QStringLiteral(" stroke-linecap=\"square\"");
        break;
    }
    switch (pen.joinStyle()) {
    case Qt::RoundJoin:
        result += QStringLiteral(" stroke-linejoin=\"round\"");
        break;
    case Qt::BevelJoin:
        result += QStringLiteral(" stroke-linejoin=\"bevel\"");
        break;
    // Miter joins, SVG's default, need no attribute.
    default:
        break;
    }
    return result;
}

// Patterns and gradients are shown in their colour: the brush's own colour, which is what a
// report element sets.
QString SvgMarkup::fill(const QBrush &brush)
{
    if (brush.style() == Qt::NoBrush)
        return QStringLiteral(" fill=\"none\"");
    return colorAttributes("fill", brush.color());
}

QString SvgMarkup::pathData(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = number(e.x) + QLatin1Char(' ') + number(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QLatin1Char('M') + point;
            break;
        case QPainterPath::LineToElement:
            d += QLatin1Char('L') + point;
            break;
        // A Qt curve is a CurveTo element holding the first control point, then two CurveToData
        // elements holding the second control point and the end, giving output such as "C1 2 3 4 5
        // 6".
        case QPainterPath::CurveToElement:
            d += QLatin1Char('C') + point;
            break;
        case QPainterPath::CurveToDataElement:
            d += QLatin1Char(' ') + point;
            break;
        }
    }
    return d;
}

QString SvgMarkup::line(const PageLine &item) const
{
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"%5/>")
        .arg(number(item.from.x()), number(item.from.y()), number(item.to.x()), number(item.to.y()),
             stroke(item.pen));
}

QString SvgMarkup::rect(const PageRect &item) const
{
    // Normalized so that a rectangle with a negative width or height gets positive SVG sizes.
    const QRectF r = item.rect.normalized();
    QString radius;
    // Only rx is written; SVG uses it for ry as well.
    if (item.radius > 0)
        radius = QStringLiteral(" rx=\"%1\"").arg(number(item.radius));
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5%6%7/>")
        .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()), radius,
             fill(item.brush), stroke(item.pen));
}

QString SvgMarkup::ellipse(const PageEllipse &item) const
{
    const QRectF r = item.rect.normalized();
    return QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"%5%6/>")
        .arg(number(r.center().x()), number(r.center().y()), number(r.width() / 2),
             number(r.height() / 2), fill(item.brush), stroke(item.pen));
}

QString SvgMarkup::path(const PagePath &item)
{
    QString result;
    QString clip;
    if (!item.clip.isEmpty()) {
        // The counter lives in the object, so ids k1, k2 and onward never repeat across the pages
        // that one SvgMarkup writes.
        const int id = m_nextClipId++;
        result = QStringLiteral("<clipPath id=\"k%1\"><rect x=\"%2\" y=\"%3\" width=\"%4\" "
                                "height=\"%5\"/></clipPath>")
                     .arg(id)
                     .arg(number(item.clip.x()), number(item.clip.y()), number(item.clip.width()),
                          number(item.clip.height()));
        clip = QStringLiteral(" clip-path=\"url(#k%1)\"").arg(id);
    }
    // Qt's winding fill maps to nonzero.
    const QString rule = item.path.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd")
                                                                 : QStringLiteral("nonzero");
    result += QStringLiteral("<path d=\"%1\" fill-rule=\"%2\"%3%4%5/>")
                  .arg(pathData(item.path), rule, fill(item.brush), stroke(item.pen), clip);
    return result;
}

} // namespace vq
