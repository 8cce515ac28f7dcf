#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QStringView>

#include <array>
#include <memory>

namespace vq {

// Width of a text on pages, in hundredths of a millimetre: the unit of printed line breaking.
// `metrics` are page metrics (printfonts::metrics).
int printTextWidth(const QFontMetricsF &metrics, const QString &text);

// Widths of texts in one font on pages, in hundredths of a millimetre: exactly what shaping
// each text gives (`printTextWidth`), without shaping each text. A run prints the same fields
// record after record, and shaping them was most of its time.
//
// A text of Latin and common characters that the font holds measures as the sum of its
// characters' advances and of the kerning between neighbours, each shaped once and kept in
// the font's 1/64 units, so the sum is exact. A pair that shapes into other glyphs (a
// ligature), a character of another script, a mark or a control, a long text and a font with
// extra spacing or capitals are shaped whole. The first texts are also shaped whole and
// compared; a font that disagrees (shaping beyond pairs) is always shaped from then on.
class TextWidths
{
public:
    // `font` is sized in points.
    explicit TextWidths(const QFont &font);
    ~TextWidths();
    TextWidths(const TextWidths &) = delete;
    TextWidths &operator=(const TextWidths &) = delete;

    const QFont &font() const { return m_font; }
    // The font's page metrics (on the 2540 dpi measuring device).
    const QFontMetricsF &metrics() const { return m_metrics; }
    // The font's line height in hundredths of a millimetre.
    double height() const { return m_height; }

    int width(const QString &text);

    // Whether widths still come from advances (false once a check disagreed).
    bool addsAdvances() const { return m_addsAdvances; }

private:
    using Fixed = qint32; // 1/64 of a hundredth of a millimetre, as the shaper counts
    using StepRow = std::array<Fixed, 256>;

    int addedWidth(QStringView text);
    int shapedWidth(QStringView text) const;
    Fixed advance(char16_t c);
    // How far `c` takes the text after `previous`: its advance and their kerning.
    Fixed step(char16_t previous, char16_t c);
    Fixed learnAdvance(char16_t c);
    Fixed learnStep(char16_t previous, char16_t c);
    QList<quint32> glyphs(const QString &text) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    double m_height;
    bool m_addsAdvances = true;
    int m_checksLeft;
    // Breaking a text measures its lines, and printing them measures them again.
    QString m_lastText;
    int m_lastWidth = 0;
    std::array<Fixed, 256> m_latin1Advances;
    QHash<char16_t, Fixed> m_otherAdvances;
    QHash<char16_t, quint32> m_glyphs; // each measured character's glyph, to spot ligatures
    std::array<std::unique_ptr<StepRow>, 256> m_latin1Steps; // rows made as characters appear
    QHash<quint32, Fixed> m_otherSteps;
};

} // namespace vq
