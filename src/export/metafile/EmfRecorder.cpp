/*
 * Turns the recorder's drawing calls into enhanced-metafile records for one page. beginPage()
 * clears the buffer and writes the mapping and background mode, then each later call appends one
 * or two records through add(), which counts them. endPage() appends the end-of-file record and
 * only then builds the header, because the header holds the total byte size, the record count and
 * the object table size, known only at the end. Coordinates go through EmfLayout, which rounds
 * page units to 32-bit integers and writes rectangles as left, top, right, bottom.
 */
#include "export/metafile/EmfRecorder.h"

#include "export/metafile/MetafileGdi.h"
#include "export/metafile/RecordBytes.h"

#include <cmath>

namespace vq {
namespace {

// Record types.
constexpr quint32 kHeader = 1;
constexpr quint32 kPolyline = 4;
constexpr quint32 kPolyPolygon = 8;
constexpr quint32 kEndOfFile = 14;
constexpr quint32 kSetMapMode = 17;
constexpr quint32 kSetBkMode = 18;
constexpr quint32 kSetPolyFillMode = 19;
constexpr quint32 kSetTextAlign = 22;
constexpr quint32 kSetTextColor = 24;
constexpr quint32 kMoveTo = 27;
constexpr quint32 kIntersectClipRect = 30;
constexpr quint32 kSaveDc = 33;
constexpr quint32 kRestoreDc = 34;
constexpr quint32 kSelectObject = 37;
constexpr quint32 kCreatePen = 38;
constexpr quint32 kCreateBrush = 39;
constexpr quint32 kDeleteObject = 40;
constexpr quint32 kEllipse = 42;
constexpr quint32 kRectangle = 43;
constexpr quint32 kRoundRect = 44;
constexpr quint32 kLineTo = 54;
constexpr quint32 kStretchDiBits = 81;
constexpr quint32 kCreateFont = 82;
constexpr quint32 kExtTextOut = 84;

// Exactly the bytes endPage() writes: 8 for type and size, 16 bounds, 16 frame, 32 from the
// signature through the palette count, 8 device pixels, 8 millimetres, 12 pixel-format and OpenGL
// fields, 8 micrometres.
constexpr quint32 kHeaderSize = 108;

// Rounds to the nearest whole unit, halves away from zero, and clamps to ±2^30 so the value fits a
// 32-bit field: 12.5 gives 13, 3e12 gives 1073741824.
qint32 unit(double value)
{
    return qint32(std::clamp(std::llround(value), -(1LL << 30), 1LL << 30));
}

struct EmfLayout
{
    static qint32 coordinate(double value) { return unit(value); }
    static void writeRect(QDataStream &out, const QRectF &r)
    {
        out << unit(r.left()) << unit(r.top()) << unit(r.right()) << unit(r.bottom());
    }
};

using Parameters = RecordBytes<EmfLayout>;

QRectF bounds(const std::vector<QPolygonF> &polygons)
{
    QRectF result;
    for (const QPolygonF &polygon : polygons)
        result |= polygon.boundingRect();
    return result;
}

// Object slots start at 1: index 0 of the table is the metafile itself.
quint32 handle(int slot)
{
    return quint32(slot + 1);
}

} // namespace

// A record is its type and total byte size, then the parameters zero-padded to a multiple of 4: 10
// parameter bytes become 12, so the size field is 20.
void EmfRecorder::add(quint32 type, const QByteArray &parameters)
{
    QByteArray padded = parameters;
    while (padded.size() % 4)
        padded += '\0';
    m_records += (Parameters() << type << quint32(8 + padded.size())).bytes() + padded;
    ++m_recordCount;
}

// Each call starts an empty buffer, so every page becomes a file of its own; the page size is
// rounded to whole units for the header.
void EmfRecorder::beginPage(const Page &page)
{
    m_records.clear();
    m_recordCount = 0;
    m_size = QSize(int(std::lround(page.size().width())), int(std::lround(page.size().height())));
    add(kSetMapMode, (Parameters() << quint32(1)).bytes()); // one logical unit, one device unit
    // A transparent background keeps text and broken pen styles from filling the space behind
    // them.
    add(kSetBkMode, (Parameters() << quint32(gdi::kTransparent)).bytes());
}

QByteArray EmfRecorder::endPage()
{
    // The last value is this record's own size, 8 + 3 × 4 = 20 bytes; no palette entries follow.
    add(kEndOfFile, (Parameters() << quint32(0) << quint32(16) << quint32(20)).bytes());
    // For a page of 2100 by 2970 units: bounds 0..2099 by 0..2969, frame 0..20999 by 0..29699, 210
    // by 297 millimetres, 210000 by 297000 micrometres.
    const int w = m_size.width();
    const int h = m_size.height();
    Parameters header;
    header << kHeader << kHeaderSize;
    header << qint32(0) << qint32(0) << qint32(w - 1) << qint32(h - 1); // bounds, device units
    header << qint32(0) << qint32(0) << qint32(w * 10 - 1) << qint32(h * 10 - 1); // 0.01 mm
    // The byte size counts the header itself, the record count adds one for the header, and the
    // handle count adds one for table index 0, which handle() skips.
    header << quint32(0x464D4520) << quint32(0x10000) << quint32(kHeaderSize + m_records.size())
           << quint32(m_recordCount + 1) << quint16(objectSlots() + 1) << quint16(0);
    header << quint32(0) << quint32(0) << quint32(0); // no description, no palette
    header << qint32(w) << qint32(h);                 // reference device, pixels
    header << qint32(std::lround(w / 10.0)) << qint32(std::lround(h / 10.0)); // and millimetres
    header << quint32(0) << quint32(0) << quint32(0); // no pixel format, no OpenGL
    header << quint32(w * 100) << quint32(h * 100);   // and micrometres
    return header.bytes() + m_records;
}

void EmfRecorder::createPen(int slot, const QPen &pen)
{
    // Table index, style, width as the x of a point whose y is 0, then the colour.
    add(kCreatePen,
        (Parameters() << handle(slot) << quint32(gdi::penStyle(pen)) << unit(gdi::penWidth(pen))
                      << qint32(0) << gdi::colorRef(pen.color()))
            .bytes());
}

void EmfRecorder::createBrush(int slot, const QBrush &brush)
{
    add(kCreateBrush, (Parameters() << handle(slot) << quint32(gdi::brushStyle(brush))
                                    << gdi::colorRef(brush.color()) << quint32(0))
                          .bytes());
}

void EmfRecorder::createFont(int slot, const QFont &font)
{
    Parameters parameters;
    // A negative height asks for the em height rather than the cell height; three zero fields for
    // width and the two angles, then weight, three style flags, four zero bytes, and pitch and
    // family.
    parameters << handle(slot) << -unit(gdi::fontHeight(font)) << qint32(0) << qint32(0)
               << qint32(0) << qint32(font.weight()) << quint8(font.italic())
               << quint8(font.underline()) << quint8(font.strikeOut()) << quint8(0) << quint8(0)
               << quint8(0) << quint8(0) << gdi::pitchAndFamily(font);
    // At most 31 characters, zero-filled to 32 UTF-16 units, so the name always ends in a zero.
    const QString family = font.family().left(31);
    for (int i = 0; i < 32; ++i)
        parameters << quint16(i < family.size() ? family.at(i).unicode() : 0);
    add(kCreateFont, parameters.bytes());
}

void EmfRecorder::selectObject(int slot)
{
    add(kSelectObject, (Parameters() << handle(slot)).bytes());
}

void EmfRecorder::deleteObject(int slot)
{
    add(kDeleteObject, (Parameters() << handle(slot)).bytes());
}

void EmfRecorder::setTextColor(const QColor &color)
{
    add(kSetTextColor, (Parameters() << gdi::colorRef(color)).bytes());
}

void EmfRecorder::setTextAnchor(TextAnchor anchor)
{
    add(kSetTextAlign, (Parameters() << quint32(gdi::textAlign(anchor == TextAnchor::Right,
                                                               anchor == TextAnchor::Centre)))
                           .bytes());
}

void EmfRecorder::setWindingFill(bool winding)
{
    add(kSetPolyFillMode, (Parameters() << quint32(winding ? 2 : 1)).bytes());
}

void EmfRecorder::line(const QPointF &from, const QPointF &to)
{
    add(kMoveTo, Parameters().point(from).bytes());
    add(kLineTo, Parameters().point(to).bytes());
}

void EmfRecorder::rect(const QRectF &r, double radius)
{
    // The corner ellipse's width and height are twice the radius: radius 3.2 gives 6.4, written as
    // 6.
    if (radius > 0)
        add(kRoundRect, (Parameters().rect(r) << unit(2 * radius) << unit(2 * radius)).bytes());
    else
        add(kRectangle, Parameters().rect(r).bytes());
}

void EmfRecorder::ellipse(const QRectF &r)
{
    add(kEllipse, Parameters().rect(r).bytes());
}

void EmfRecorder::polyPolygon(const std::vector<QPolygonF> &polygons)
{
    // Polygons under two points are dropped, and nothing is recorded if none remain. Layout:
    // bounds, polygon count, total point count, each polygon's count, then all points.
    std::vector<QPolygonF> used;
    quint32 points = 0;
    for (const QPolygonF &polygon : polygons)
        if (polygon.size() >= 2) {
            used.push_back(polygon);
            points += quint32(polygon.size());
        }
    if (used.empty())
        return;
    Parameters parameters;
    parameters.rect(bounds(used)) << quint32(used.size()) << points;
    for (const QPolygonF &polygon : used)
        parameters << quint32(polygon.size());
    for (const QPolygonF &polygon : used)
        for (const QPointF &p : polygon)
            parameters.point(p);
    add(kPolyPolygon, parameters.bytes());
}

void EmfRecorder::polyline(const QPolygonF &polygon)
{
    if (polygon.size() < 2)
        return;
    Parameters parameters;
    parameters.rect(polygon.boundingRect()) << quint32(polygon.size());
    for (const QPointF &p : polygon)
        parameters.point(p);
    add(kPolyline, parameters.bytes());
}

void EmfRecorder::text(const QPointF &baseline, const QString &text,
                       const std::vector<double> &advances)
{
    // 8 type and size, 16 bounds, 4 mode, 8 for two scales, then 40 for reference point, count,
    // string offset, options, rectangle and advances offset: 76 bytes from the record's start.
    constexpr quint32 stringOffset = 76; // after the record's fixed part
    QByteArray string;
    // Two bytes per UTF-16 unit, padded to 4 so the advances after it stay aligned; text.size()
    // counts units, so a surrogate pair counts as two characters.
    for (const QChar c : text)
        string += (Parameters() << quint16(c.unicode())).bytes();
    while (string.size() % 4)
        string += '\0';
    Parameters parameters;
    parameters << qint32(0) << qint32(0) << qint32(-1) << qint32(-1); // bounds not computed
    parameters << quint32(1) << 0.0f << 0.0f;                         // compatible mode
    parameters.point(baseline) << quint32(text.size()) << stringOffset << quint32(0);
    parameters << qint32(0) << qint32(0) << qint32(-1) << qint32(-1); // no clip rectangle
    parameters << quint32(stringOffset + string.size());              // advances after text
    parameters.raw(string);
    // The record reads text.size() advances, so `advances` needs at least that many entries.
    for (const qint32 dx : gdi::roundedAdvances(advances))
        parameters << dx;
    add(kExtTextOut, parameters.bytes());
}

void EmfRecorder::picture(const QRectF &r, const QImage &image)
{
    // 8 type and size, 16 bounds, 40 for destination origin, source rectangle and bitmap offsets
    // and sizes, 8 usage and raster operation, 8 destination size: the bitmap starts at byte 80.
    constexpr quint32 fixedSize = 80;
    int headerSize = 0;
    const QByteArray bitmap = dib(image, &headerSize);
    Parameters parameters;
    parameters.rect(r);
    // The whole image is the source, stretched to r's rounded size, with colours given directly
    // (usage 0).
    parameters << unit(r.left()) << unit(r.top()) << qint32(0) << qint32(0) << qint32(image.width())
               << qint32(image.height());
    parameters << fixedSize << quint32(headerSize) << quint32(fixedSize + headerSize)
               << quint32(bitmap.size() - headerSize);
    parameters << quint32(0) << gdi::kSourceCopy << unit(r.width()) << unit(r.height());
    parameters.raw(bitmap);
    add(kStretchDiBits, parameters.bytes());
}

void EmfRecorder::saveClip(const QRectF &clip)
{
    // The clip holds until restore(), whose -1 returns to the most recently saved state.
    add(kSaveDc, {});
    add(kIntersectClipRect, Parameters().rect(clip).bytes());
}

void EmfRecorder::restore()
{
    add(kRestoreDc, (Parameters() << qint32(-1)).bytes());
}

} // namespace vq
