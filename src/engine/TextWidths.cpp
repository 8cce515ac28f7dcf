#include "engine/TextWidths.h"

#include "engine/PrintContext.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace vq {

namespace {

using Fixed = qint32;

constexpr Fixed kUnknown = std::numeric_limits<Fixed>::min();
constexpr Fixed kShaped = kUnknown + 1; // measured only inside a whole shaped text
// Texts compared with their shaped width before a font's advances are trusted alone.
constexpr int kChecks = 32;
// Shapers cut very long runs into pieces, and kerning stops at the cuts.
constexpr qsizetype kLongestAdded = 512;

Fixed toFixed(qreal width)
{
    return Fixed(std::llround(width * 64));
}

bool plainSpacing(const QFont &font)
{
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
    return metrics.inFont(c);
}

} // namespace

int printTextWidth(const QFontMetricsF &metrics, const QString &text)
{
    return int(std::ceil(metrics.horizontalAdvance(text)));
}

TextWidths::TextWidths(const QFont &font)
    : m_font(font), m_metrics(printfonts::metrics(font)), m_addsAdvances(plainSpacing(font)),
      m_checksLeft(kChecks)
{
    m_latin1Advances.fill(kUnknown);
}

TextWidths::~TextWidths() = default;

int TextWidths::shapedWidth(QStringView text) const
{
    return printTextWidth(m_metrics, text.toString());
}

int TextWidths::width(QStringView text)
{
    if (!m_addsAdvances || text.size() > kLongestAdded)
        return shapedWidth(text);
    qint64 total = 0;
    char16_t previous = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const Fixed width = advance(c);
        if (width == kShaped)
            return shapedWidth(text);
        total += width;
        if (i > 0) {
            const Fixed kern = kerning(previous, c);
            if (kern == kShaped)
                return shapedWidth(text);
            total += kern;
        }
        previous = c;
    }
    const int added = int(std::ceil(double(total) / 64));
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
    auto it = m_otherAdvances.constFind(c);
    if (it == m_otherAdvances.constEnd())
        it = m_otherAdvances.insert(c, learnAdvance(c));
    return *it;
}

TextWidths::Fixed TextWidths::kerning(char16_t first, char16_t second)
{
    if (first < m_latin1Pairs.size() && second < m_latin1Pairs.size()) {
        std::unique_ptr<PairRow> &row = m_latin1Pairs[first];
        if (!row) {
            row = std::make_unique<PairRow>();
            row->fill(kUnknown);
        }
        Fixed &known = (*row)[second];
        if (known == kUnknown)
            known = learnKerning(first, second);
        return known;
    }
    const quint32 key = quint32(first) << 16 | second;
    auto it = m_otherPairs.constFind(key);
    if (it == m_otherPairs.constEnd())
        it = m_otherPairs.insert(key, learnKerning(first, second));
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
    m_glyphs.insert(c, ids.first());
    return toFixed(m_metrics.horizontalAdvance(text));
}

TextWidths::Fixed TextWidths::learnKerning(char16_t first, char16_t second)
{
    // Both characters are addable here: their advances were learnt first.
    const QString pair = QString(QChar(first)) + QChar(second);
    const QList<quint32> ids = glyphs(pair);
    if (ids != QList<quint32>{m_glyphs.value(first), m_glyphs.value(second)})
        return kShaped;
    return toFixed(m_metrics.horizontalAdvance(pair)) - advance(first) - advance(second);
}

QList<quint32> TextWidths::glyphs(const QString &text) const
{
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
