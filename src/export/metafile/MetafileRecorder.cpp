/*
 * Walks a page's items in order and turns each into calls on the format subclass. It keeps the
 * selected pen, brush and font, the text colour, anchor and fill mode, so a record is made only
 * when one of them changes. recordPage() resets all of that, calls beginPage(), dispatches each
 * item, and returns endPage(). Objects change through select(), which reuses the lowest free slot.
 * A clip wraps only the drawing call, after objects and settings are chosen, because restore()
 * would undo any change made inside it.
 */
#include "export/metafile/MetafileRecorder.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>

namespace vq {
namespace {

QByteArray penKey(const QPen &pen)
{
    // Every invisible pen shares one key, so switching between them records nothing; rgb() has no
    // alpha, matching what colorRef() writes.
    if (pen.style() == Qt::NoPen)
        return "none";
    return QByteArray::number(int(pen.style())) + ' ' + QByteArray::number(pen.widthF()) + ' '
           + QByteArray::number(pen.color().rgb());
}

QByteArray brushKey(const QBrush &brush)
{
    if (brush.style() == Qt::NoBrush)
        return "none";
    // Only the colour is keyed, since every visible brush is written solid.
    return QByteArray::number(brush.color().rgb());
}

} // namespace

QByteArray MetafileRecorder::recordPage(const Page &page)
{
    // Each page starts with an empty object table and unknown settings, so its file records every
    // object and setting it uses.
    m_slots.clear();
    m_pen = {};
    m_brush = {};
    m_font = {};
    m_textColor.reset();
    m_anchor.reset();
    m_winding.reset();
    beginPage(page);
    for (const PageItem &item : page.items()) {
        if (const auto *t = std::get_if<PageText>(&item)) {
            drawText(*t);
        } else if (const auto *l = std::get_if<PageLine>(&item)) {
            setPen(l->pen);
            line(l->from, l->to);
        } else if (const auto *r = std::get_if<PageRect>(&item)) {
            setPen(r->pen);
            setBrush(r->brush);
            // normalized() gives a rectangle with negative width or height the same area with
            // positive size.
            rect(r->rect.normalized(), r->radius);
        } else if (const auto *e = std::get_if<PageEllipse>(&item)) {
            setPen(e->pen);
            setBrush(e->brush);
            ellipse(e->rect.normalized());
        } else if (const auto *p = std::get_if<PagePicture>(&item)) {
            if (!p->image.isNull())
                clipped(p->clip, [&] { picture(p->rect, p->image); });
        } else if (const auto *v = std::get_if<PagePath>(&item)) {
            // Fill and outline are separate: first the fill, with no pen, as one polygon set under
            // the path's fill rule, then each subpath as a polyline in the path's pen.
            const QList<QPolygonF> subpaths = v->path.toSubpathPolygons();
            if (v->brush.style() != Qt::NoBrush) {
                setPen(Qt::NoPen);
                setBrush(v->brush);
                const bool winding = v->path.fillRule() == Qt::WindingFill;
                // An empty optional never equals a bool, so the first filled path on a page always
                // records its fill mode; the text colour and anchor work the same way.
                if (m_winding != winding) {
                    setWindingFill(winding);
                    m_winding = winding;
                }
                clipped(v->clip, [&] {
                    polyPolygon(std::vector<QPolygonF>(subpaths.begin(), subpaths.end()));
                });
            }
            if (v->pen.style() != Qt::NoPen) {
                setPen(v->pen);
                clipped(v->clip, [&] {
                    for (const QPolygonF &subpath : subpaths)
                        polyline(subpath);
                });
            }
        }
    }
    return endPage();
}

void MetafileRecorder::clipped(const QRectF &clip, const std::function<void()> &draw)
{
    if (clip.isEmpty()) {
        draw();
        return;
    }
    saveClip(clip);
    draw();
    restore();
}

void MetafileRecorder::drawText(const PageText &item)
{
    if (item.text.isEmpty())
        return;
    setFont(item.font);
    if (m_textColor != item.color.rgb()) {
        setTextColor(item.color);
        m_textColor = item.color.rgb();
    }
    TextAnchor anchor = TextAnchor::Left;
    double x = item.box.left();
    // Right wins when both right and horizontal centre are set; x is the box edge or centre that
    // the anchor refers to.
    if (item.alignment & Qt::AlignRight) {
        anchor = TextAnchor::Right;
        x = item.box.right();
    } else if (item.alignment & Qt::AlignHCenter) {
        anchor = TextAnchor::Centre;
        x = item.box.center().x();
    }
    if (m_anchor != anchor) {
        setTextAnchor(anchor);
        m_anchor = anchor;
    }
    clipped(item.clip, [&] {
        // The baseline lies one ascent below the top of the box.
        text(QPointF(x, item.box.top() + m_measure.ascent(item.font)), item.text,
             m_measure.advances(item));
    });
}

void MetafileRecorder::select(Selected &current, const QByteArray &key,
                              const std::function<void(int)> &create)
{
    if (current.slot >= 0 && current.key == key)
        return;
    // Takes the first free slot, or adds one at the end. With a pen in 0 and a brush in 1, a new
    // pen takes 2, is selected, then 0 is deleted and freed; at most three objects plus one being
    // swapped are in use, so the table never grows past four.
    int slot = 0;
    while (slot < int(m_slots.size()) && m_slots[size_t(slot)])
        ++slot;
    if (slot == int(m_slots.size()))
        m_slots.push_back(true);
    m_slots[size_t(slot)] = true;
    create(slot);
    selectObject(slot);
    // The old object is deleted only after the new one is selected, so the selected object is
    // never deleted.
    if (current.slot >= 0) {
        deleteObject(current.slot);
        m_slots[size_t(current.slot)] = false;
    }
    current = Selected{slot, key};
}

void MetafileRecorder::setPen(const QPen &pen)
{
    select(m_pen, penKey(pen), [&](int slot) { createPen(slot, pen); });
}

void MetafileRecorder::setBrush(const QBrush &brush)
{
    select(m_brush, brushKey(brush), [&](int slot) { createBrush(slot, brush); });
}

void MetafileRecorder::setFont(const QFont &font)
{
    select(m_font, font.key().toUtf8(), [&](int slot) { createFont(slot, font); });
}

QByteArray MetafileRecorder::dib(const QImage &image, int *headerSize)
{
    // Transparent parts are shown on white paper.
    QImage rgb(image.size(), QImage::Format_RGB888);
    rgb.fill(Qt::white);
    {
        QPainter painter(&rgb);
        painter.drawImage(0, 0, image);
    }
    // Rows are padded to 4 bytes: a width of 5 needs 15 bytes and is stored in 16.
    const int stride = (rgb.width() * 3 + 3) & ~3;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // 40-byte header: size, width, positive height (rows bottom-up), one plane, 24 bits, no
    // compression, image byte size, no resolution, no palette.
    out << quint32(40) << qint32(rgb.width()) << qint32(rgb.height()) << quint16(1) << quint16(24)
        << quint32(0) << quint32(stride * rgb.height()) << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    *headerSize = 40;
    QByteArray row(stride, '\0');
    // Last row first, with red and blue swapped, since the bitmap stores blue, green, red.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar *source = rgb.constScanLine(y);
        for (qsizetype x = 0; x < rgb.width(); ++x) {
            row[x * 3] = char(source[x * 3 + 2]);
            row[x * 3 + 1] = char(source[x * 3 + 1]);
            row[x * 3 + 2] = char(source[x * 3]);
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    return bytes;
}

} // namespace vq
