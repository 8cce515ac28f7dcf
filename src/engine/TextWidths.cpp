/*
 * Measures printed text widths by adding cached character advances and pair steps in 1/64 units
 * instead of shaping each text. width remembers the last text; addedWidth walks a text and sums
 * steps; advance and step fill missing entries through learnAdvance and learnStep, which shape
 * single characters and pairs with QTextLayout. Latin-1 values sit in fixed arrays, with step rows
 * made per first character, and other values sit in hashes. A character or pair marked kShaped, or
 * a long text, falls back to whole-text shaping; a disagreement during the first kChecks texts
 * makes that fallback permanent.
 */
#include "engine/TextWidths.h"

#include "engine/PrintContext.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace vq {

namespace {

using Fixed = qint32;

// kUnknown marks a slot not yet learnt and kShaped marks one that must not be added; the two
// sentinels differ from each other.
constexpr Fixed kUnknown = std::numeric_limits<Fixed>::min();
constexpr Fixed kShaped = kUnknown + 1; // measured only inside a whole shaped text
// Texts compared with their shaped width before a font's advances are trusted alone.
constexpr int kChecks = 32;
// Shapers cut very long runs into pieces, and kerning stops at the cuts.
constexpr qsizetype kLongestAdded = 512;

Fixed toFixed(qreal width)
{
    // Rounds to the nearest 1/64; a width of 10.5 becomes 672.
    return Fixed(std::llround(width * 64));
}

bool plainSpacing(const QFont &font)
{
    // Letter spacing counts as none when it is 0 or, as a percentage, exactly 100.
    const bool noLetterSpacing =
        font.letterSpacing() == 0
        || (font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() == 100);
    return noLetterSpacing && font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase;
}

// Characters whose shaping depends on nothing but their neighbours: Latin and common
// (digits, punctuation, spaces) characters the font holds. Other scripts change how common
// characters around them are run, and marks, controls and separators are shaped specially.
bool addable(QChar c, const QFontMetricsF &metrics)
{
    const QChar::Script script = c.script();
    if (script != QChar::Script_Latin && script != QChar::Script_Common)
        return false;
    if (c.isMark() || c.isSurrogate())
        return false;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        break;
    }
    // A character the font lacks is shaped whole rather than added.
    return metrics.inFont(c);
}

} // namespace

int printTextWidth(const QFontMetricsF &metrics, const QString &text)
{
    // Rounds up, so 100.2 counts as 101; addedWidth rounds its sum the same way, so both agree
    // when the sums agree.
    return int(std::ceil(metrics.horizontalAdvance(text)));
}

TextWidths::TextWidths(const QFont &font)
    : m_font(font), m_metrics(printfonts::metrics(font)), m_height(m_metrics.height()),
      m_addsAdvances(plainSpacing(font)), m_checksLeft(kChecks)
{
    // Every Latin-1 advance starts unknown and is learnt on first use.
    m_latin1Advances.fill(kUnknown);
}

TextWidths::~TextWidths() = default;

int TextWidths::shapedWidth(QStringView text) const
{
    return printTextWidth(m_metrics, text.toString());
}

int TextWidths::width(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Only one previous text is remembered; two texts measured in turn miss every time.
    if (text == m_lastText)
        return m_lastWidth;
    m_lastWidth = addedWidth(text);
    m_lastText = text;
    return m_lastWidth;
}

int TextWidths::addedWidth(QStringView text)
{
    // Texts longer than kLongestAdded are shaped whole because kerning stops where the shaper cuts
    // them.
    if (!m_addsAdvances || text.size() > kLongestAdded)
        return shapedWidth(text);
    const QChar *c = text.data();
    // The first character adds its plain advance and each later one adds its step after the
    // previous; "AV" sums advance('A') and step('A','V').
    qint64 total = advance(c[0].unicode());
    if (total == kShaped)
        return shapedWidth(text);
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char16_t previous = c[i - 1].unicode();
        const char16_t current = c[i].unicode();
        // Latin-1 pairs already learnt, inline: nearly every pair of a run's texts.
        if ((previous | current) < m_latin1Steps.size()) {
            if (const StepRow *row = m_latin1Steps[previous].get()) {
                const Fixed known = (*row)[current];
                if (known != kUnknown && known != kShaped) {
                    total += known;
                    continue;
                }
            }
        }
        const Fixed next = step(previous, current);
        if (next == kShaped)
            return shapedWidth(text);
        total += next;
    }
    // The total is in 1/64 units; 6410 gives 100.16, rounded up to 101, as printTextWidth rounds.
    const int added = int(std::ceil(double(total) / 64));
    // Each of the first kChecks added widths is compared with a shaped one; one mismatch turns
    // adding off for all later texts and returns the shaped width.
    if (m_checksLeft > 0) {
        --m_checksLeft;
        const int shaped = shapedWidth(text);
        if (shaped != added) {
            m_addsAdvances = false;
            return shaped;
        }
    }
    return added;
}

TextWidths::Fixed TextWidths::advance(char16_t c)
{
    if (c < m_latin1Advances.size()) {
        Fixed &known = m_latin1Advances[c];
        if (known == kUnknown)
            known = learnAdvance(c);
        return known;
    }
    // kShaped results are cached too, so each character is tested only once.
    auto it = m_otherAdvances.constFind(c);
    if (it == m_otherAdvances.constEnd())
        it = m_otherAdvances.insert(c, learnAdvance(c));
    return *it;
}

TextWidths::Fixed TextWidths::step(char16_t previous, char16_t c)
{
    // When both characters are Latin-1 the step lives in an array row made on the first use of
    // previous; otherwise it lives in a hash under the key previous << 16 | c.
    if (previous < m_latin1Steps.size() && c < m_latin1Steps.size()) {
        std::unique_ptr<StepRow> &row = m_latin1Steps[previous];
        if (!row) {
            row = std::make_unique<StepRow>();
            row->fill(kUnknown);
        }
        Fixed &known = (*row)[c];
        if (known == kUnknown)
            known = learnStep(previous, c);
        return known;
    }
    const quint32 key = quint32(previous) << 16 | c;
    auto it = m_otherSteps.constFind(key);
    if (it == m_otherSteps.constEnd())
        it = m_otherSteps.insert(key, learnStep(previous, c));
    return *it;
}

TextWidths::Fixed TextWidths::learnAdvance(char16_t c)
{
    const QChar character(c);
    if (!addable(character, m_metrics))
        return kShaped;
    const QString text(character);
    const QList<quint32> ids = glyphs(text);
    if (ids.size() != 1)
        return kShaped;
    // The glyph is kept so that learnStep can tell a plain pair from a ligature.
    m_glyphs.insert(c, ids.first());
    return toFixed(m_metrics.horizontalAdvance(text));
}

TextWidths::Fixed TextWidths::learnStep(char16_t previous, char16_t c)
{
    // A pair is kShaped as soon as either character is.
    if (advance(previous) == kShaped || advance(c) == kShaped)
        return kShaped;
    const QString pair = QString(QChar(previous)) + QChar(c);
    const QList<quint32> ids = glyphs(pair);
    // A pair that does not shape into the two single glyphs in order (a ligature or a
    // substitution) is kShaped.
    if (ids != QList<quint32>{m_glyphs.value(previous), m_glyphs.value(c)})
        return kShaped;
    // The step is the pair's width minus the first advance, that is c's advance plus the kerning:
    // a pair of 1300 after an advance of 640 gives 660.
    return toFixed(m_metrics.horizontalAdvance(pair)) - advance(previous);
}

QList<quint32> TextWidths::glyphs(const QString &text) const
{
    // The text is laid out as one line on the print device, and glyph ids are collected across
    // every run in order.
    QTextLayout layout(text, m_font, printfonts::device());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> ids;
    for (const QGlyphRun &run : layout.glyphRuns())
        ids += run.glyphIndexes();
    return ids;
}

} // namespace vq
