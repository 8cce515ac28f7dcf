#pragma once

#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QPen>

#include <vector>

// The graphics values both metafile formats share (pen and brush styles, colour references,
// font fields, text alignment flags), from the formats' published structure.
namespace vq::gdi {

inline constexpr quint16 kTransparent = 1;         // background mode
inline constexpr quint32 kSourceCopy = 0x00CC0020; // raster operation

quint16 penStyle(const QPen &pen);
// Page units; 0 is the thinnest line the device draws.
double penWidth(const QPen &pen);
quint16 brushStyle(const QBrush &brush);
// 0x00BBGGRR.
quint32 colorRef(const QColor &color);
// The em height in page units.
double fontHeight(const QFont &font);
quint8 pitchAndFamily(const QFont &font);
// Latin-1 with the euro sign at its 8-bit code page place; other characters become "?".
QByteArray latin1Text(const QString &text);
quint16 textAlign(bool right, bool centre); // always on the baseline
// Whole-unit advances whose running sum stays within half a unit of the exact one.
std::vector<qint32> roundedAdvances(const std::vector<double> &advances);

} // namespace vq::gdi
