/*
 * Turns a text element's text into printed lines and draws them. breakTextLines splits the text on
 * carriage returns and hands each piece to breakPiece, which fills lines word by word using a
 * width function the caller supplies. fontMeasure builds such a function from a font's metrics,
 * and drawTextLines paints the lines it gets. Because breaking sees fonts only through the
 * measure, it works with any width function, and canMeasureText tells whether the font-based one
 * can be used.
 */
#include "engine/TextLayout.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace vq {

namespace {

// Each word keeps its trailing space or hyphen, so joining the words gives back the piece;
// "well-known fact" gives "well-", "known " and "fact". An empty piece gives no words.
QStringList splitWords(const QString &piece)
{
    QStringList words;
    QString word;
    for (QChar c : piece) {
        word += c;
        if (c == u' ' || c == u'-') {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

// Keeps characters only while the prefix stays strictly narrower than width (>= stops the loop),
// so it can return an empty string when even the first character does not fit.
QString charactersThatFit(const QString &word, int width, const TextMeasure &measure)
{
    QString line;
    for (QChar c : word) {
        if (measure(line + c) >= width)
            break;
        line += c;
    }
    return line;
}

// Drops trailing characters until the word is no wider than width; it can end up empty.
QString shortenToFit(QString word, int width, const TextMeasure &measure)
{
    while (!word.isEmpty() && measure(word) > width)
        word.chop(1);
    return word;
}

void breakPiece(const QString &piece, int width, bool wordWrap, const TextMeasure &measure,
                QStringList &lines)
{
    // A piece that fits whole is one line either way; most printed fields are such pieces.
    if (!piece.isEmpty() && measure(piece) <= width) {
        lines.append(piece);
        return;
    }
    QString line;
    bool lineClosed = false;
    // Example: if "aaa " fits but "aaa bbb" does not, "aaa " fills the line, "bbb" overflows, "aaa
    // " is closed as a line and "bbb" starts the next, giving "aaa " and "bbb".
    for (const QString &word : splitWords(piece)) {
        if (measure(line + word) <= width) {
            line += word;
            continue;
        }
        // The rest of a word cut here is lost and is not carried to the next line.
        if (line.isEmpty()) {
            lines.append(charactersThatFit(word, width, measure));
            lineClosed = true;
            if (!wordWrap)
                return;
            continue;
        }
        lines.append(line);
        line.clear();
        lineClosed = true;
        if (!wordWrap)
            return; // the word that did not fit and everything after it are dropped
        // After a line closes, an over-wide word gets a line of its own, cut to fit, and the
        // following word starts a fresh line.
        if (measure(word) > width)
            lines.append(shortenToFit(word, width, measure));
        else
            line = word;
    }
    // A piece that fitted entirely still prints, wrapped or not.
    if (!line.isEmpty() || !lineClosed)
        lines.append(line);
}

} // namespace

QStringList breakTextLines(const QString &text, int width, bool wordWrap, bool autoSize,
                           const TextMeasure &measure)
{
    // Most printed texts are one piece: no copy, no split.
    if (std::none_of(text.cbegin(), text.cend(),
                     [](QChar c) { return c == u'\r' || c == u'\n'; })) {
        QStringList lines;
        if (autoSize)
            lines.append(text);
        else
            breakPiece(text, width, wordWrap, measure, lines);
        return lines;
    }
    // Line feeds are removed outright, so "a\r\nb" gives "a" and "b", and a lone "\n" joins its
    // neighbours. Adjacent "\r" give an empty piece, which still makes an empty line.
    QString cleaned = text;
    cleaned.remove(u'\n');
    QStringList lines;
    for (const QString &piece : cleaned.split(u'\r')) {
        if (autoSize)
            lines.append(piece);
        else
            breakPiece(piece, width, wordWrap, measure, lines);
    }
    return lines;
}

TextMeasure fontMeasure(const QFont &font)
{
    // The metrics are captured by value, so the measure does not depend on the font object
    // outliving it.
    return [metrics = QFontMetrics(font)](const QString &text) {
        return metrics.horizontalAdvance(text);
    };
}

void drawTextLines(QPainter &painter, const QStringList &lines, const QRect &rect,
                   TextAlignment alignment, const QFont &font, const QColor &color)
{
    // Nothing is drawn with no lines or an invalid rectangle; the save and restore keep the clip,
    // font and pen changes off the caller's painter.
    if (lines.isEmpty() || !rect.isValid())
        return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(color);
    const QFontMetrics metrics(font);
    int y = rect.top();
    for (const QString &line : lines) {
        // Stops once a line would start below the rectangle; a line that starts inside but runs
        // past the bottom is drawn and cut by the clip.
        if (y >= rect.bottom() + 1)
            break;
        const int w = metrics.horizontalAdvance(line);
        int x = rect.left();
        if (alignment == TextAlignment::taRightJustify)
            x = rect.left() + rect.width() - w;
        else if (alignment == TextAlignment::taCenter)
            x = rect.left() + (rect.width() - w) / 2;
        // drawText places the baseline, so the ascent is added to the line's top.
        painter.drawText(x, y + metrics.ascent(), line);
        y += metrics.height();
    }
    painter.restore();
}

bool canMeasureText()
{
    // qobject_cast gives null both for a core-only application and when no application exists, so
    // either case answers false.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace vq
