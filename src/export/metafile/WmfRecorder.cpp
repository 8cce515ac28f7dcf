/*
 * Turns the recorder's drawing calls into Windows-metafile records for one page, with 16-bit
 * coordinates and counts. Each record holds its length in words, its function and its parameters,
 * most of them in reverse order: y before x, bottom before top. beginPage() sets an anisotropic
 * window the size of the page. endPage() then prepends a placeable header with the page bounds and
 * units per inch, followed by the standard header, whose file size, object count and largest
 * record are known only after every record is added.
 */
#include "export/metafile/WmfRecorder.h"

#include "export/metafile/MetafileGdi.h"
#include "export/metafile/RecordBytes.h"

#include <cmath>

namespace vq {
namespace {

// Record functions.
constexpr quint16 kSetBkMode = 0x0102;
constexpr quint16 kSetMapMode = 0x0103;
constexpr quint16 kSetPolyFillMode = 0x0106;
constexpr quint16 kSetTextAlign = 0x012E;
constexpr quint16 kSetTextColor = 0x0209;
constexpr quint16 kSetWindowOrg = 0x020B;
constexpr quint16 kSetWindowExt = 0x020C;
constexpr quint16 kSaveDc = 0x001E;
constexpr quint16 kRestoreDc = 0x0127;
constexpr quint16 kIntersectClipRect = 0x0416;
constexpr quint16 kSelectObject = 0x012D;
constexpr quint16 kDeleteObject = 0x01F0;
constexpr quint16 kCreatePen = 0x02FA;
constexpr quint16 kCreateBrush = 0x02FC;
constexpr quint16 kCreateFont = 0x02FB;
constexpr quint16 kMoveTo = 0x0214;
constexpr quint16 kLineTo = 0x0213;
constexpr quint16 kRectangle = 0x041B;
constexpr quint16 kRoundRect = 0x061C;
constexpr quint16 kEllipse = 0x0418;
constexpr quint16 kPolyline = 0x0325;
constexpr quint16 kPolyPolygon = 0x0538;
constexpr quint16 kExtTextOut = 0x0A32;
constexpr quint16 kStretchDib = 0x0F43;
constexpr quint16 kEndOfFile = 0x0000;

constexpr quint16 kAnisotropic = 8;

// Rounds and clamps to the signed 16-bit range: 40000 gives 32767, -1.5 gives -2.
qint16 coordinate(double value)
{
    return qint16(std::clamp(std::lround(value), -32768L, 32767L));
}

struct WmfLayout
{
    static qint16 coordinate(double value) { return vq::coordinate(value); }
    // Rectangles in records are bottom, right, top, left.
    static void writeRect(QDataStream &out, const QRectF &r)
    {
        out << coordinate(r.bottom()) << coordinate(r.right()) << coordinate(r.top())
            << coordinate(r.left());
    }
};

using Parameters = RecordBytes<WmfLayout>;

} // namespace

// Size in words: 3 for the 4-byte size and 2-byte function, plus half the parameter bytes, so 8
// bytes give 7; parameters must come in whole words. The largest size goes into the header.
void WmfRecorder::add(quint16 function, const QByteArray &parameters)
{
    Q_ASSERT(parameters.size() % 2 == 0);
    const quint32 words = quint32(3 + parameters.size() / 2);
    Parameters record;
    record << words << function;
    record.raw(parameters);
    m_records += record.bytes();
    m_largestRecord = std::max(m_largestRecord, words);
}

void WmfRecorder::beginPage(const Page &page)
{
    m_records.clear();
    m_largestRecord = 0;
    m_size = QSize(int(std::lround(page.size().width())), int(std::lround(page.size().height())));
    add(kSetMapMode, (Parameters() << kAnisotropic).bytes());
    add(kSetWindowOrg, (Parameters() << qint16(0) << qint16(0)).bytes());
    // Extent as height then width, in the format's reversed order, so the window spans the page in
    // page units.
    add(kSetWindowExt,
        (Parameters() << coordinate(m_size.height()) << coordinate(m_size.width())).bytes());
    add(kSetBkMode, (Parameters() << gdi::kTransparent).bytes());
}

QByteArray WmfRecorder::endPage()
{
    add(kEndOfFile, {});
    Parameters file;
    // The placeable header: key, no handle, bounds, units per inch, reserved, checksum of the
    // ten words before it.
    Parameters placeable;
    placeable << quint32(0x9AC6CDD7) << quint16(0) << qint16(0) << qint16(0)
              << coordinate(m_size.width()) << coordinate(m_size.height())
              << quint16(kPageUnitsPerInch) << quint32(0);
    // XOR of the ten little-endian words in bytes 0 to 19.
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= quint16(uchar(placeable.bytes()[i]) | (uchar(placeable.bytes()[i + 1]) << 8));
    placeable << checksum;
    // The placeable header comes first; the standard header's size in words, 9 plus half the
    // record bytes, leaves it out: 100 record bytes give 59.
    file.raw(placeable.bytes());
    // The standard header: in memory, 9 words, version 3, sizes in words.
    file << quint16(1) << quint16(9) << quint16(0x0300) << quint32(9 + m_records.size() / 2)
         << quint16(objectSlots()) << m_largestRecord << quint16(0);
    file.raw(m_records);
    return file.bytes();
}

// The slot is not written: the format puts each new object in the lowest free table entry itself,
// the slot the base class chose.
void WmfRecorder::createPen(int, const QPen &pen)
{
    add(kCreatePen, (Parameters() << gdi::penStyle(pen) << coordinate(gdi::penWidth(pen))
                                  << qint16(0) << gdi::colorRef(pen.color()))
                        .bytes());
}

void WmfRecorder::createBrush(int, const QBrush &brush)
{
    add(kCreateBrush,
        (Parameters() << gdi::brushStyle(brush) << gdi::colorRef(brush.color()) << quint16(0))
            .bytes());
}

void WmfRecorder::createFont(int, const QFont &font)
{
    Parameters parameters;
    // A negative height asks for the em height; then zeros for width and angles, weight, three
    // style flags, four zero bytes, and pitch and family.
    parameters << coordinate(-gdi::fontHeight(font)) << qint16(0) << qint16(0) << qint16(0)
               << qint16(font.weight()) << quint8(font.italic()) << quint8(font.underline())
               << quint8(font.strikeOut()) << quint8(0) << quint8(0) << quint8(0) << quint8(0)
               << gdi::pitchAndFamily(font);
    // Latin-1 face name, at most 31 bytes, zero-filled to 32 so it always ends in a zero.
    QByteArray face = gdi::latin1Text(font.family()).left(31);
    face.resize(32, '\0');
    parameters.raw(face);
    add(kCreateFont, parameters.bytes());
}

void WmfRecorder::selectObject(int slot)
{
    add(kSelectObject, (Parameters() << quint16(slot)).bytes());
}

void WmfRecorder::deleteObject(int slot)
{
    add(kDeleteObject, (Parameters() << quint16(slot)).bytes());
}

void WmfRecorder::setTextColor(const QColor &color)
{
    add(kSetTextColor, (Parameters() << gdi::colorRef(color)).bytes());
}

void WmfRecorder::setTextAnchor(TextAnchor anchor)
{
    add(kSetTextAlign, (Parameters() << quint16(gdi::textAlign(anchor == TextAnchor::Right,
                                                               anchor == TextAnchor::Centre)))
                           .bytes());
}

void WmfRecorder::setWindingFill(bool winding)
{
    add(kSetPolyFillMode, (Parameters() << quint16(winding ? 2 : 1)).bytes());
}

void WmfRecorder::line(const QPointF &from, const QPointF &to)
{
    add(kMoveTo, (Parameters() << coordinate(from.y()) << coordinate(from.x())).bytes());
    add(kLineTo, (Parameters() << coordinate(to.y()) << coordinate(to.x())).bytes());
}

void WmfRecorder::rect(const QRectF &r, double radius)
{
    if (radius > 0)
        add(kRoundRect,
            (Parameters() << coordinate(2 * radius) << coordinate(2 * radius)).rect(r).bytes());
    else
        add(kRectangle, Parameters().rect(r).bytes());
}

void WmfRecorder::ellipse(const QRectF &r)
{
    add(kEllipse, Parameters().rect(r).bytes());
}

void WmfRecorder::polyPolygon(const std::vector<QPolygonF> &polygons)
{
    Parameters counts;
    Parameters points;
    quint16 used = 0;
    for (const QPolygonF &polygon : polygons) {
        // Counts are 16-bit, so polygons over 65535 points are dropped along with those under two.
        // The record holds the polygon count, each count, then all points.
        if (polygon.size() < 2 || polygon.size() > 0xFFFF)
            continue;
        ++used;
        counts << quint16(polygon.size());
        for (const QPointF &p : polygon)
            points.point(p);
    }
    if (used == 0)
        return;
    add(kPolyPolygon, (Parameters() << used).raw(counts.bytes()).raw(points.bytes()).bytes());
}

void WmfRecorder::polyline(const QPolygonF &polygon)
{
    if (polygon.size() < 2 || polygon.size() > 0xFFFF)
        return;
    Parameters parameters;
    parameters << quint16(polygon.size());
    for (const QPointF &p : polygon)
        parameters.point(p);
    add(kPolyline, parameters.bytes());
}

void WmfRecorder::text(const QPointF &baseline, const QString &text,
                       const std::vector<double> &advances)
{
    // One byte per character; a pair of UTF-16 units is one "?" as wide as both.
    QByteArray bytes;
    std::vector<double> widths;
    // `advances` needs one entry per UTF-16 unit. At a high surrogate, both widths are summed and
    // the loop moves to the next unit, which, as a low surrogate, is written as one "?": "a" plus
    // an emoji gives the bytes "a?" with two widths.
    for (qsizetype i = 0; i < text.size(); ++i) {
        double width = advances[size_t(i)];
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            width += advances[size_t(++i)];
        bytes += gdi::latin1Text(text.at(i).isLowSurrogate() ? QStringLiteral("?")
                                                             : QString(text.at(i)));
        widths.push_back(width);
    }
    // The count field is signed 16-bit, so longer text is not recorded.
    if (bytes.size() > 0x7FFF)
        return;
    Parameters parameters;
    // y, x, count, options 0 for no clip rectangle, the string padded to an even length, then one
    // whole-unit advance per byte.
    parameters << coordinate(baseline.y()) << coordinate(baseline.x()) << qint16(bytes.size())
               << quint16(0);
    QByteArray padded = bytes;
    if (padded.size() % 2)
        padded += '\0';
    parameters.raw(padded);
    for (const qint32 dx : gdi::roundedAdvances(widths))
        parameters << qint16(dx);
    add(kExtTextOut, parameters.bytes());
}

void WmfRecorder::picture(const QRectF &r, const QImage &image)
{
    int headerSize = 0;
    // Size fields are signed 16-bit, so a larger image is scaled to fit 32767 by 32767 with its
    // aspect kept: 40000 by 20000 becomes 32767 wide and about half as tall.
    const QImage scaled = image.width() > 0x7FFF || image.height() > 0x7FFF
                              ? image.scaled(0x7FFF, 0x7FFF, Qt::KeepAspectRatio)
                              : image;
    Parameters parameters;
    // Raster operation, usage 0, source size and origin 0,0, then destination size and origin,
    // each pair in reverse.
    parameters << gdi::kSourceCopy << quint16(0) << qint16(scaled.height())
               << qint16(scaled.width()) << qint16(0) << qint16(0) << coordinate(r.height())
               << coordinate(r.width()) << coordinate(r.top()) << coordinate(r.left());
    parameters.raw(dib(scaled, &headerSize));
    add(kStretchDib, parameters.bytes());
}

void WmfRecorder::saveClip(const QRectF &clip)
{
    add(kSaveDc, {});
    add(kIntersectClipRect, Parameters().rect(clip).bytes());
}

void WmfRecorder::restore()
{
    // -1 restores the most recently saved state.
    add(kRestoreDc, (Parameters() << qint16(-1)).bytes());
}

} // namespace vq
