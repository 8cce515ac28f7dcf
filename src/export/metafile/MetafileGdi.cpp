/*
 * Converts Qt pens, brushes, colours, fonts and text into the numeric fields that both metafile
 * recorders write, keeping no state.
 */
#include "export/metafile/MetafileGdi.h"

#include "engine/page/Page.h"

#include <cmath>

namespace vq::gdi {

// NoPen gives 5; solid and every other style, custom dashes included, give 0.
quint16 penStyle(const QPen &pen)
{
    switch (pen.style()) {
    case Qt::NoPen:
        return 5;
    case Qt::DashLine:
        return 1;
    case Qt::DotLine:
        return 2;
    case Qt::DashDotLine:
        return 3;
    case Qt::DashDotDotLine:
        return 4;
    default:
        return 0;
    }
}

double penWidth(const QPen &pen)
{
    return pen.widthF() > 0 ? pen.widthF() : 0;
}

quint16 brushStyle(const QBrush &brush)
{
    // Only NoBrush is hollow; patterns and gradients are written as a solid brush in
    // brush.color().
    return brush.style() == Qt::NoBrush ? 1 : 0;
}

quint32 colorRef(const QColor &color)
{
    // Alpha is dropped: half-transparent red is written as opaque red, 0x000000FF.
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

double fontHeight(const QFont &font)
{
    // pointSizeF() is -1 for a font sized in pixels, so such a font falls back to 10 points.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    return points * kPageUnitsPerInch / 72;
}

quint8 pitchAndFamily(const QFont &font)
{
    if (font.fixedPitch() || font.styleHint() == QFont::Monospace
        || font.styleHint() == QFont::TypeWriter)
        return 0x31; // modern, fixed pitch
    if (font.styleHint() == QFont::Serif)
        return 0x12; // roman, variable pitch
    return 0x22;     // swiss, variable pitch
}

QByteArray latin1Text(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x100)
            bytes += char(c.unicode());
        else if (c.unicode() == 0x20AC)
            bytes += char(0x80);
        else
            bytes += '?';
    }
    return bytes;
}

quint16 textAlign(bool right, bool centre)
{
    constexpr quint16 baseline = 24;
    // Centre takes precedence over right: centre gives 24 | 6 = 30, right 26, left 24.
    return baseline | (centre ? 6 : right ? 2 : 0);
}

std::vector<qint32> roundedAdvances(const std::vector<double> &advances)
{
    std::vector<qint32> result;
    result.reserve(advances.size());
    // Rounds the running sum, not each advance: 2.4, 2.4, 2.4 sum to 2.4, 4.8, 7.2, placed at 2,
    // 5, 7, giving 2, 3, 2.
    double exact = 0;
    qint64 placed = 0;
    for (const double advance : advances) {
        exact += advance;
        const qint64 next = std::llround(exact);
        result.push_back(qint32(next - placed));
        placed = next;
    }
    return result;
}

} // namespace vq::gdi
