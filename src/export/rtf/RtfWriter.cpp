/*
 * Writes a run as one RTF file, each page a section of its own size in twips, with text and
 * pictures as absolutely positioned frames and lines, rectangles and ellipses as drawing shapes
 * behind the text. Pages go to a temporary body file as they come, while fontIndex() and
 * colorIndex() grow the font and colour tables. finishFiles() then writes the header with both
 * tables and the title to the staged output and copies the body after it, because the tables are
 * complete only once every page has been seen.
 */
#include "export/rtf/RtfWriter.h"

#include "engine/page/PagePainter.h"
#include "export/common/StagedFiles.h"
#include "kernel/VortiqError.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>

#include <cmath>

namespace vq {
namespace {

// The resolution at which paths are turned into pictures.
constexpr double kPathDotsPerInch = 150;

// Page units to twips, 1440 to the inch, rounded to the nearest.
int twips(double tenths)
{
    return int(std::lround(tenths * 1440 / kPageUnitsPerInch));
}

// Drawing shapes measure pens in English metric units: 3600 to the tenth of a millimetre.
int emus(double tenths)
{
    // A pen 2 tenths wide gives 7200.
    return int(std::lround(tenths * 3600));
}

QByteArray number(int value)
{
    return QByteArray::number(value);
}

// Colours of drawing shapes are written blue, green, red from the high byte down.
int shapeColor(const QColor &color)
{
    // Pure red gives 0x0000ff and pure blue 0xff0000.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QByteArray fontClass(const QFont &font)
{
    // Fixed pitch or a monospace hint takes the modern class, a serif hint the roman class,
    // anything else the swiss class.
    if (font.fixedPitch() || font.styleHint() == QFont::Monospace
        || font.styleHint() == QFont::TypeWriter)
        return "\\fmodern";
    if (font.styleHint() == QFont::Serif)
        return "\\froman";
    return "\\fswiss";
}

QByteArray pngHex(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QByteArray hex = png.toHex();
    // Lines of 128 digits keep the file readable by tools that choke on long lines.
    QByteArray result;
    // One newline per 128 digits plus one, so the result never reallocates.
    result.reserve(hex.size() + hex.size() / 128 + 1);
    // 300 digits give lines of 128, 128 and 44, each ended by a newline.
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        result += hex.mid(i, 128);
        result += '\n';
    }
    return result;
}

} // namespace

RtfWriter::RtfWriter(QString path, ExportOptions options)
    : PageWriter(std::move(path), std::move(options), Layout::OneFile)
{
}

RtfWriter::~RtfWriter() = default;

QByteArray RtfWriter::escaped(const QString &text)
{
    QByteArray result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Backslash and braces are RTF syntax and are escaped with a backslash.
        if (u == u'\\' || u == u'{' || u == u'}') {
            result += '\\';
            result += char(u);
        } else if (u == u'\t') {
            result += "\\tab ";
        } else if (u < 0x20 || u == 0x7f) {
            continue; // control characters have no place in a printed line
        } else if (u < 0x80) {
            result += char(u);
        } else {
            // Signed 16-bit code units, each followed by the one fallback character \uc1 says.
            result += "\\u" + number(int(qint16(u))) + '?';
        }
    }
    return result;
}

int RtfWriter::fontIndex(const QFont &font)
{
    // A ";" ends a font table entry: a family holding one would end it early.
    QString family = font.family();
    family.remove(QLatin1Char(';'));
    // A family that was empty, or made only of semicolons, falls back to a fixed default so the
    // entry still has a name.
    if (family.isEmpty())
        family = QStringLiteral("Arial");
    // Keyed by the cleaned family, so every font of one family shares one entry whatever its size
    // or style; the class comes from the first font seen.
    const auto found = m_fonts.constFind(family);
    if (found != m_fonts.constEnd())
        return *found;
    // Entries are numbered from 0 in table order, so with \deff0 the first font used is the
    // default.
    const int index = int(m_fontTable.size());
    m_fontTable.append("{\\f" + number(index) + fontClass(font) + "\\fcharset0 " + escaped(family)
                       + ";}");
    m_fonts.insert(family, index);
    return index;
}

int RtfWriter::colorIndex(const QColor &color)
{
    // Alpha is masked off, so colours differing only in transparency share one entry.
    const QRgb rgb = color.rgb() & 0xffffff;
    const auto found = m_colors.constFind(rgb);
    if (found != m_colors.constEnd())
        return *found;
    m_colorTable.append(color);
    // Counted after the append, so the first colour gets 1, matching the empty entry finishFiles()
    // writes first.
    const int index = int(m_colorTable.size()); // 0 is the automatic colour
    m_colors.insert(rgb, index);
    return index;
}

QByteArray RtfWriter::text(const PageText &item)
{
    // Frames are widened a little, on the side the alignment leaves free, so a reader whose
    // font runs slightly wider does not wrap the line; their height is a minimum, so a line
    // that wraps anyway stays visible.
    // Never past the page's left edge, where the frame would be moved and its text with it.
    const double slack = 20 + item.box.width() / 10;
    // A box 1000 tenths wide gets 120 tenths of slack; right-aligned at left 50, it widens by only
    // 50 and starts at 0.
    const double room = std::max(0.0, item.box.left());
    QRectF frame = item.box;
    QByteArray alignment = "\\ql";
    if (item.alignment & Qt::AlignRight) {
        frame.setLeft(frame.left() - std::min(slack, room));
        alignment = "\\qr";
    } else if (item.alignment & Qt::AlignHCenter) {
        const double side = std::min(slack / 2, room);
        frame.adjust(-side, 0, side, 0);
        alignment = "\\qc";
    } else {
        frame.setRight(frame.right() + slack);
    }
    // Negative positions become 0 and sizes at least 1 twip.
    QByteArray rtf = "\\pard\\plain\\pvpg\\phpg\\posx" + number(std::max(0, twips(frame.left())))
                     + "\\posy" + number(std::max(0, twips(frame.top()))) + "\\absw"
                     + number(std::max(1, twips(frame.width()))) + "\\absh"
                     + number(std::max(1, twips(frame.height())))
                     + "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0" + alignment;
    rtf += "\\f" + number(fontIndex(item.font));
    // A font sized in pixels reports no point size and is written at 10 pt; \fs counts half
    // points, so 10.5 pt gives 21.
    const double points = item.font.pointSizeF() > 0 ? item.font.pointSizeF() : 10;
    rtf += "\\fs" + number(std::max(1, int(std::lround(points * 2))));
    if (item.font.bold())
        rtf += "\\b";
    if (item.font.italic())
        rtf += "\\i";
    if (item.font.underline())
        rtf += "\\ul";
    if (item.font.strikeOut())
        rtf += "\\strike";
    // The space ends the last control word before the escaped text.
    rtf += "\\cf" + number(colorIndex(item.color)) + ' ' + escaped(item.text) + "\\par\n";
    return rtf;
}

QByteArray RtfWriter::shape(int type, const QRectF &rect, const QPen &pen, const QBrush &brush,
                            bool flipped)
{
    // Normalized so a line drawn leftward or upward still has left before right; writePage passes
    // `flipped` so fFlipV restores the direction.
    const QRectF r = rect.normalized();
    QByteArray rtf = "{\\shp{\\*\\shpinst\\shpleft" + number(twips(r.left())) + "\\shptop"
                     + number(twips(r.top())) + "\\shpright" + number(twips(r.right()))
                     + "\\shpbottom" + number(twips(r.bottom()))
                     + "\\shpbxpage\\shpbypage\\shpwr3\\shpfblwtxt1\n";
    auto property = [&rtf](const char *name, int value) {
        rtf += QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + number(value) + "}}";
    };
    // writePage passes 20 for lines, 1 or 2 for rectangles and 3 for ellipses.
    property("shapeType", type);
    const bool filled = brush.style() != Qt::NoBrush;
    property("fFilled", filled ? 1 : 0);
    if (filled)
        property("fillColor", shapeColor(brush.color()));
    const bool stroked = pen.style() != Qt::NoPen;
    property("fLine", stroked ? 1 : 0);
    if (stroked) {
        property("lineColor", shapeColor(pen.color()));
        // A zero-width pen gets the fixed 9525 instead of nothing.
        property("lineWidth", pen.widthF() > 0 ? emus(pen.widthF()) : 9525);
    }
    if (flipped)
        property("fFlipV", 1);
    // Sets every shape behind the document's text.
    property("fBehindDocument", 1);
    rtf += "}}\n";
    return rtf;
}

QByteArray RtfWriter::picture(const QImage &image, const QRectF &rect)
{
    // A negative \absh makes the height exact, unlike the minimum used for text frames; \picw and
    // \pich give pixels while the goals in twips scale the picture to its rectangle.
    return "\\pard\\plain\\pvpg\\phpg\\posx" + number(std::max(0, twips(rect.left()))) + "\\posy"
           + number(std::max(0, twips(rect.top()))) + "\\absw"
           + number(std::max(1, twips(rect.width()))) + "\\absh-"
           + number(std::max(1, twips(rect.height())))
           + "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0\\sl0{\\pict\\pngblip\\picw" + number(image.width())
           + "\\pich" + number(image.height()) + "\\picwgoal" + number(twips(rect.width()))
           + "\\pichgoal" + number(twips(rect.height())) + '\n' + pngHex(image) + "}\\par\n";
}

void RtfWriter::writePage(const Page &page)
{
    // The first page creates the temporary body beside the staged path; each later page opens a
    // new section with \sect.
    if (!m_body) {
        const QString staged = stagedPath(); // fails early for a folder that cannot take files
        m_bodyFile.setFileTemplate(staged + QStringLiteral(".body.XXXXXX"));
        if (!m_bodyFile.open())
            throw VortiqError(cannotWriteMessage(path(), m_bodyFile.errorString()));
        m_body = std::make_unique<OutputFile>(m_bodyFile.fileName(), path());
    } else {
        m_body->write("\\sect\n");
    }
    const QSizeF size = page.size();
    m_body->write("\\sectd\\sbkpage\\pgwsxn" + number(twips(size.width())) + "\\pghsxn"
                  + number(twips(size.height()))
                  + "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\n");

    QByteArray shapes;
    QByteArray frames;
    for (const PageItem &item : page.items()) {
        if (const auto *t = std::get_if<PageText>(&item)) {
            if (!t->text.isEmpty())
                frames += text(*t);
        } else if (const auto *l = std::get_if<PageLine>(&item)) {
            // A negative product means one coordinate grows while the other shrinks, as from
            // (0,10) to (10,0); the shape's rectangle loses that direction, so the line is
            // flipped.
            const bool rising = (l->to.x() - l->from.x()) * (l->to.y() - l->from.y()) < 0;
            shapes += shape(20, QRectF(l->from, l->to), l->pen, Qt::NoBrush, rising);
        } else if (const auto *r = std::get_if<PageRect>(&item)) {
            // A rounded corner picks the rounded rectangle type.
            shapes += shape(r->radius > 0 ? 2 : 1, r->rect, r->pen, r->brush);
        } else if (const auto *e = std::get_if<PageEllipse>(&item)) {
            shapes += shape(3, e->rect, e->pen, e->brush);
        } else if (const auto *p = std::get_if<PagePicture>(&item)) {
            if (p->image.isNull() || p->rect.isEmpty())
                continue;
            QRectF visible = p->rect;
            QImage image = p->image;
            // Pixels are cut in proportion: a 200-pixel-wide image on a 100-tenth rectangle has sx
            // 2, so a clip starting 30 tenths in starts the copy at pixel 60.
            if (!p->clip.isEmpty() && !p->clip.contains(p->rect)) {
                visible = p->rect & p->clip;
                if (visible.isEmpty())
                    continue;
                const double sx = image.width() / p->rect.width();
                const double sy = image.height() / p->rect.height();
                image = image.copy(QRectF((visible.left() - p->rect.left()) * sx,
                                          (visible.top() - p->rect.top()) * sy,
                                          visible.width() * sx, visible.height() * sy)
                                       .toAlignedRect());
            }
            frames += picture(image, visible);
        } else if (const auto *v = std::get_if<PagePath>(&item)) {
            // Paths become pictures: the shapes RTF readers agree on have no curves.
            const double pen = v->pen.style() == Qt::NoPen ? 0 : std::max(v->pen.widthF(), 1.0);
            // The pen is taken as at least 1 unit wide and the area grows by it, so strokes on the
            // path's edge stay inside the picture.
            QRectF area = v->path.controlPointRect().adjusted(-pen, -pen, pen, pen);
            if (!v->clip.isEmpty())
                area &= v->clip;
            if (area.isEmpty())
                continue;
            const double scale = pageScaleFor(kPathDotsPerInch);
            // Growing to at least 1 by 1 keeps a very thin area from giving a null image.
            QImage image((area.size() * scale).toSize().expandedTo(QSize(1, 1)),
                         QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                // Shifted so the area's top-left lands at the image's origin; a page holding only
                // this path reuses paintPage's drawing.
                painter.translate(-area.topLeft() * scale);
                Page single(page.number(), page.size(), page.margins());
                single.add(*v);
                paintPage(single, painter, scale);
            }
            frames += picture(image, area);
        }
    }
    // Shapes come first, behind everything; frames belong to the body paragraph after them, so
    // an empty one closes the page and anchors them to this page's section.
    if (!shapes.isEmpty())
        m_body->write("\\pard\\plain\\fs2 " + shapes + "\\par\n");
    m_body->write(frames);
    m_body->write("\\pard\\plain\\fs2\\par\n");
}

void RtfWriter::finishFiles()
{
    // Closed first so every body byte is on disk before it is copied.
    m_body->close();
    OutputFile output(stagedPath(), path());
    output.write("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    // Guarantees at least one font entry, so \deff0 names an entry that exists.
    if (m_fontTable.isEmpty())
        fontIndex(QFont(QStringLiteral("Arial")));
    for (const QByteArray &font : std::as_const(m_fontTable))
        output.write(font);
    // The ";" right after \colortbl is the empty automatic entry that colour index 0 means.
    output.write("}\n{\\colortbl;");
    for (const QColor &color : std::as_const(m_colorTable))
        output.write("\\red" + number(color.red()) + "\\green" + number(color.green()) + "\\blue"
                     + number(color.blue()) + ';');
    output.write("}\n{\\info{\\title " + escaped(info().title) + "}}\n");
    output.write("\\margl0\\margr0\\margt0\\margb0\n");
    QFile body(m_bodyFile.fileName());
    if (!body.open(QIODevice::ReadOnly))
        throw VortiqError(cannotWriteMessage(path(), body.errorString()));
    while (!body.atEnd()) {
        // Copied in 1 MiB blocks so memory stays bounded whatever the body's size; an empty read
        // with an error stops the copy.
        const QByteArray block = body.read(1 << 20);
        if (block.isEmpty() && body.error() != QFileDevice::NoError)
            throw VortiqError(cannotWriteMessage(path(), body.errorString()));
        output.write(block);
    }
    // Closes the group that \rtf1 opened.
    output.write("}\n");
    output.close();
}

} // namespace vq
