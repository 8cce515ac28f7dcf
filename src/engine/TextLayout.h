#pragma once

#include "engine/ReportEnums.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>

#include <functional>

class QPainter;

namespace vq {

// Width of a text in the units the layout works in (pixels on the surface).
using TextMeasure = std::function<int(const QString &text)>;

// Breaks a text element's text into the lines it prints. Line feeds are dropped and carriage
// returns split the text into pieces broken on their own. With `autoSize` each piece is one
// line. Otherwise words (each running to and including a space or hyphen) fill lines no wider
// than `width`; a word too wide for an empty line keeps the characters that fit, a word too
// wide for any line is cut to fit on a line of its own. Without `wordWrap` a piece prints only
// its first line.
QStringList breakTextLines(const QString &text, int width, bool wordWrap, bool autoSize,
                           const TextMeasure &measure);

// A measure in a font's pixels (needs a QGuiApplication).
TextMeasure fontMeasure(const QFont &font);

// Draws lines from the top of `rect`, one font height apart, aligned across the rectangle
// and clipped to it.
void drawTextLines(QPainter &painter, const QStringList &lines, const QRect &rect,
                   TextAlignment alignment, const QFont &font, const QColor &color);

// Whether fonts can be measured and drawn in this process.
bool canMeasureText();

} // namespace vq
