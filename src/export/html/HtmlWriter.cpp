/*
 * Builds one HTML document as pages arrive. The first page opens the staged output and writes the
 * head, with the escaped title and the shared style sheet. Each page then appends one sized div
 * holding its items in page order, and finishFiles() closes the body. Texts and pictures become
 * absolutely placed divs, while vector items go into inline SVG runs drawn by SvgMarkup in page
 * units. Each distinct picture is embedded once as base64 PNG, in a style rule that later uses
 * reach by class.
 */
#include "export/html/HtmlWriter.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

namespace vq {
namespace {

const char kStyle[] = "body{margin:0;padding:4mm 0;background:#808080}\n"
                      ".page{position:relative;margin:0 auto 6mm;background:#fff;overflow:hidden;"
                      "box-shadow:0 .5mm 3mm rgba(0,0,0,.5)}\n"
                      ".page>*,.c>*{position:absolute;margin:0}\n"
                      ".t{white-space:pre;line-height:normal}\n"
                      ".c{overflow:hidden}\n"
                      ".i{background-size:100% 100%;background-repeat:no-repeat}\n"
                      "@media print{body{padding:0;background:none}"
                      ".page{margin:0;box-shadow:none;break-after:page}}\n";

// Page units are tenths of a millimetre, so 125 becomes "12.5mm".
QString mm(double tenths)
{
    return SvgMarkup::number(tenths / 10) + QStringLiteral("mm");
}

// origin moves the box into a clip container's coordinates: a text at left 300 inside a clip at
// left 250 gets left:5mm.
QString box(const QRectF &rect, const QPointF &origin = {})
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4")
        .arg(mm(rect.left() - origin.x()), mm(rect.top() - origin.y()), mm(rect.width()),
             mm(rect.height()));
}

QString genericFamily(const QFont &font)
{
    // A fixed pitch or a monospace hint chooses monospace, a serif hint chooses serif, and
    // everything else falls back to sans-serif.
    if (font.fixedPitch() || font.styleHint() == QFont::Monospace
        || font.styleHint() == QFont::TypeWriter)
        return QStringLiteral("monospace");
    if (font.styleHint() == QFont::Serif)
        return QStringLiteral("serif");
    return QStringLiteral("sans-serif");
}

// The CSS font of a text: family by name (quotes and markup characters taken out, as they
// would end the attribute), then a generic family for machines without it.
QString cssFont(const QFont &font)
{
    QString family = font.family();
    family.remove(QRegularExpression(QStringLiteral("[\"'<>&;\\\\]")));
    QString css = QStringLiteral("font:");
    if (font.italic())
        css += QStringLiteral("italic ");
    css += QString::number(font.weight()) + QLatin1Char(' ');
    // A font sized in pixels is converted at 0.75 pt per pixel, so 16 px becomes 12pt.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    css += SvgMarkup::number(points) + QStringLiteral("pt ");
    // The CSS font shorthand needs the size before the family list, and the generic family closes
    // that list.
    if (!family.isEmpty())
        css += QLatin1Char('\'') + family + QStringLiteral("',");
    css += genericFamily(font);
    QStringList decorations;
    if (font.underline())
        decorations.append(QStringLiteral("underline"));
    if (font.strikeOut())
        decorations.append(QStringLiteral("line-through"));
    if (!decorations.isEmpty())
        css += QStringLiteral(";text-decoration:") + decorations.join(QLatin1Char(' '));
    return css;
}

bool isVector(const PageItem &item)
{
    // These kinds go into the SVG runs; texts and pictures break a run.
    return std::holds_alternative<PageLine>(item) || std::holds_alternative<PageRect>(item)
           || std::holds_alternative<PageEllipse>(item) || std::holds_alternative<PagePath>(item);
}

} // namespace

HtmlWriter::HtmlWriter(QString path, ExportOptions options)
    : PageWriter(std::move(path), std::move(options), Layout::OneFile)
{
}

HtmlWriter::~HtmlWriter() = default;

QString HtmlWriter::text(const PageText &item) const
{
    QString style = cssFont(item.font);
    // Only colours other than black get a colour rule.
    if (item.color != QColor(Qt::black))
        style += QStringLiteral(";color:") + item.color.name();
    if (item.alignment & Qt::AlignRight)
        style += QStringLiteral(";text-align:right");
    else if (item.alignment & Qt::AlignHCenter)
        style += QStringLiteral(";text-align:center");
    // Clipping is needed only when a non-empty clip leaves part of the box outside. The block is
    // then wrapped in a .c div at the clip rect and placed relative to the clip's corner.
    const bool clipped = !item.clip.isEmpty() && !item.clip.contains(item.box);
    QString block = QStringLiteral("<div class=\"t\" style=\"%1;%2\">%3</div>")
                        .arg(box(item.box, clipped ? item.clip.topLeft() : QPointF()), style,
                             item.text.toHtmlEscaped());
    if (!clipped)
        return block;
    return QStringLiteral("<div class=\"c\" style=\"%1\">%2</div>").arg(box(item.clip), block);
}

QString HtmlWriter::picture(const PagePicture &item)
{
    QString result;
    // operator[] inserts 0 for an unseen cacheKey, so 0 marks a picture not yet embedded. Copies
    // of one QImage share a key, so they are embedded once.
    int &number = m_pictureClasses[item.image.cacheKey()];
    if (number == 0) {
        // This is the map's size after the insert: 1 for the first picture, 2 for the second, so
        // class numbers never repeat.
        number = int(m_pictureClasses.size());
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        item.image.save(&buffer, "PNG");
        // The rule is written just before the picture's first use; later uses, on any page, only
        // name the class.
        result = QStringLiteral("<style>.i%1{background-image:url(data:image/png;base64,%2)}"
                                "</style>\n")
                     .arg(number)
                     .arg(QString::fromLatin1(png.toBase64()));
    }
    const bool clipped = !item.clip.isEmpty() && !item.clip.contains(item.rect);
    const QString block = QStringLiteral("<div class=\"i i%1\" role=\"img\" style=\"%2\"></div>")
                              .arg(number)
                              .arg(box(item.rect, clipped ? item.clip.topLeft() : QPointF()));
    if (!clipped)
        return result + block;
    return result
           + QStringLiteral("<div class=\"c\" style=\"%1\">%2</div>").arg(box(item.clip), block);
}

void HtmlWriter::writePage(const Page &page)
{
    // Opened on the first page. finish() refuses a run without pages, so finishFiles() always
    // finds m_output set.
    if (!m_output) {
        m_output = std::make_unique<OutputFile>(stagedPath(), path());
        m_output->write(QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                       "<title>%1</title>\n<style>\n")
                            .arg(info().title.toHtmlEscaped()));
        m_output->write(kStyle);
        m_output->write("</style>\n</head>\n<body>\n");
    }
    const QSizeF size = page.size();
    QString html =
        QStringLiteral("<div class=\"page\" id=\"page%1\" style=\"width:%2;height:%3\">\n")
            .arg(pageCount())
            .arg(mm(size.width()), mm(size.height()));
    // The viewBox is in page units while the size is in millimetres, so SvgMarkup's coordinates
    // land where the page's items do.
    const QString svgOpen =
        QStringLiteral("<svg style=\"left:0;top:0;width:%1;height:%2\" "
                       "viewBox=\"0 0 %3 %4\">")
            .arg(mm(size.width()), mm(size.height()), SvgMarkup::number(size.width()),
                 SvgMarkup::number(size.height()));
    bool inSvg = false;
    for (const PageItem &item : page.items()) {
        // An svg is opened on entering a run of vector items and closed on leaving it. For
        // example, rect, rect, text, line gives one svg with both rects, then the text, then a
        // second svg with the line.
        if (isVector(item) != inSvg) {
            html += inSvg ? QStringLiteral("</svg>\n") : svgOpen;
            inSvg = !inSvg;
        }
        if (const auto *t = std::get_if<PageText>(&item))
            html += text(*t) + QLatin1Char('\n');
        else if (const auto *p = std::get_if<PagePicture>(&item); p && !p->image.isNull())
            html += picture(*p) + QLatin1Char('\n');
        else if (const auto *l = std::get_if<PageLine>(&item))
            html += m_svg.line(*l);
        else if (const auto *r = std::get_if<PageRect>(&item))
            html += m_svg.rect(*r);
        else if (const auto *e = std::get_if<PageEllipse>(&item))
            html += m_svg.ellipse(*e);
        else if (const auto *v = std::get_if<PagePath>(&item))
            html += m_svg.path(*v);
    }
    // A page whose last items are vector items still has its svg open here.
    if (inSvg)
        html += QStringLiteral("</svg>\n");
    html += QStringLiteral("</div>\n");
    m_output->write(html);
}

void HtmlWriter::finishFiles()
{
    // Runs after the last page. close() writes the buffered bytes before the staged file is
    // renamed into place.
    m_output->write("</body>\n</html>\n");
    m_output->close();
}

} // namespace vq
