/*
 * Formats a finite number through a mask in three stages. splitSections cuts the mask at unquoted
 * semicolons, and format picks a section by the value's sign. parseSection turns that section into
 * tokens and placeholder counts, and render fills them with the rounded digits of the magnitude.
 * Any minus sign is added by format, never by render.
 */
#include "engine/expr/NumberMask.h"

#include "engine/expr/DecimalDigits.h"
#include "engine/expr/GeneralNumberFormat.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <vector>

namespace vq {

namespace {

// One section of a mask, taken apart.
struct Section
{
    enum class Part { Literal, IntegerDigit, Point, FractionDigit, Exponent };
    struct Token
    {
        Part part;
        QString text;  // Literal: the text; Exponent: "E+", "E-", "e+" or "e-"
        int count = 0; // Exponent: minimum digits
    };

    std::vector<Token> tokens;
    // Counts integer placeholders, "0" or "#"; "#,##0" has 4.
    int integerPlaces = 0;
    // Counts placeholders from the first integer "0" on: "#,##0" gives 1 and "0##" gives 3.
    int minimumInteger = 0;
    int fractionPlaces = 0;
    // Counts up to the last fraction "0": "0.0#0#" gives 3, so 1.5 prints "1.500".
    int minimumFraction = 0;
    bool grouping = false;
    bool scientific = false;

    // Without placeholders no digits are written, so format adds no minus either.
    bool hasDigits() const { return integerPlaces + fractionPlaces > 0; }
};

// Splits at ";" outside quotes; nothing when a quote is left open.
std::optional<QStringList> splitSections(const QString &mask)
{
    // Starts with one empty section, so a mask without ";" yields one section and ";;" yields
    // three empty ones.
    QStringList sections(1);
    QChar quote;
    for (const QChar c : mask) {
        // Inside quotes every character is copied, the quote marks included; parseSection strips
        // the marks later.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            // The ";" itself is not copied, so "0;(0)" gives "0" and "(0)".
            sections.append(QString());
            continue;
        }
        sections.last() += c;
    }
    if (!quote.isNull())
        return std::nullopt;
    return sections;
}

Section parseSection(const QString &text)
{
    Section s;
    bool afterPoint = false;
    bool afterExponent = false;
    int firstIntegerZero = -1;
    // Adjacent literal characters merge into one token.
    auto literal = [&s](const QString &t) {
        if (!s.tokens.empty() && s.tokens.back().part == Section::Part::Literal)
            s.tokens.back().text += t;
        else
            s.tokens.push_back({Section::Part::Literal, t});
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = text.indexOf(c, i + 1); // splitSections saw it closed
            // Takes the quoted text without its marks, possibly empty, and i jumps to the closing
            // mark.
            literal(text.mid(i + 1, end - i - 1));
            i = end;
            // Same body as the last branch, but it must come before the placeholders: after the
            // exponent every character is text.
            // NOLINTNEXTLINE(bugprone-branch-clone)
        } else if (afterExponent) {
            literal(c);
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (afterPoint) {
                ++s.fractionPlaces;
                if (c == QLatin1Char('0'))
                    s.minimumFraction = s.fractionPlaces;
                s.tokens.push_back({Section::Part::FractionDigit, {}});
            } else {
                // Remembers the placeholder index of the first integer "0" for minimumInteger.
                if (c == QLatin1Char('0') && firstIntegerZero < 0)
                    firstIntegerZero = s.integerPlaces;
                ++s.integerPlaces;
                s.tokens.push_back({Section::Part::IntegerDigit, {}});
            }
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
            s.tokens.push_back({Section::Part::Point, {}});
        } else if (c == QLatin1Char(',')) {
            // A "," adds no token, so its place in the mask does not matter.
            s.grouping = true;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < text.size()
                   && (text[i + 1] == QLatin1Char('+') || text[i + 1] == QLatin1Char('-'))) {
            // "E" or "e" without a following sign is a plain literal. With a sign, the zeros after
            // it are counted.
            int zeros = 0;
            int j = i + 2;
            while (j < text.size() && text[j] == QLatin1Char('0')) {
                ++zeros;
                ++j;
            }
            // There is at least one exponent digit: "E+" alone counts 1 and "E+000" counts 3.
            s.tokens.push_back({Section::Part::Exponent, text.mid(i, 2), std::max(zeros, 1)});
            s.scientific = true;
            afterExponent = true;
            // Set to the last zero so the loop's increment lands on the next character.
            i = j - 1;
        } else {
            literal(c);
        }
    }
    // For "#,##0" there are 4 places and the first zero is at index 3, so the minimum is 1.
    if (firstIntegerZero >= 0)
        s.minimumInteger = s.integerPlaces - firstIntegerZero;
    return s;
}

// Writes the number's digits into the section's placeholders; zero tells whether the number
// rounded to zero.
QString render(const Section &s, double magnitude, bool &zero)
{
    const QLocale locale;
    DecimalDigits d = DecimalDigits::fromDouble(magnitude);
    int exponent = 0;
    // Keeps integerDigits + fractionPlaces significant digits, then moves the point so
    // integerDigits stay before it. 12345 with "0.00E+00" keeps 123 at point position 5, giving
    // exponent 4 and printing "1.23E+04". A zero keeps exponent 0.
    if (s.scientific) {
        const int integerDigits = std::max(s.minimumInteger, 1);
        if (!d.isZero()) {
            d.roundToSignificant(integerDigits + s.fractionPlaces);
            exponent = d.pointPosition() - integerDigits;
            d.movePoint(-exponent);
        }
    } else {
        // Fixed notation rounds to as many decimals as there are fraction placeholders.
        d.roundToDecimals(s.fractionPlaces);
    }
    // Tested after rounding, so 0.004 with "0.00" counts as zero.
    zero = d.isZero();
    const QString integer = d.integerDigits(s.minimumInteger);
    QString fraction = d.fractionDigits(s.fractionPlaces);
    // Optional trailing zeros are dropped: 1.5 with "0.0#" has fraction "50", trimmed to "5".
    while (fraction.size() > s.minimumFraction && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);

    const QString group = locale.groupSeparator();
    const int length = integer.size();
    QString out;
    int next = 0; // the next integer digit to write
    auto writeIntegerUpTo = [&](int end) {
        for (; next < end; ++next) {
            out += integer[next];
            const int remaining = length - next - 1;
            // A separator follows a digit when a positive multiple of 3 digits remain, so 1234567
            // prints "1,234,567" with a comma separator.
            if (s.grouping && remaining > 0 && remaining % 3 == 0)
                out += group;
        }
    };
    int placeholder = 0;
    int fractionIndex = 0;
    for (const Section::Token &t : s.tokens) {
        switch (t.part) {
        case Section::Part::Literal:
            out += t.text;
            break;
        case Section::Part::IntegerDigit:
            // Placeholders take the digits right-aligned; extra digits go with the first one.
            writeIntegerUpTo(length - s.integerPlaces + placeholder + 1);
            ++placeholder;
            break;
        case Section::Part::Point:
            // Flushes integer digits not yet written. The separator prints only when the trimmed
            // fraction is non-empty.
            writeIntegerUpTo(length);
            if (!fraction.isEmpty())
                out += locale.decimalPoint();
            break;
        case Section::Part::FractionDigit:
            // Placeholders beyond the trimmed fraction print nothing.
            if (fractionIndex < fraction.size())
                out += fraction[fractionIndex];
            ++fractionIndex;
            break;
        case Section::Part::Exponent: {
            // Also flushes integer digits, which matters for scientific masks without a ".".
            writeIntegerUpTo(length);
            QString digits = QString::number(std::abs(exponent));
            if (digits.size() < t.count)
                digits.prepend(QString(t.count - digits.size(), QLatin1Char('0')));
            // Prints the letter as written, then "-" for a negative exponent, and "+" only for an
            // "E+" or "e+" token.
            out += t.text[0];
            if (exponent < 0)
                out += QLatin1Char('-');
            else if (t.text[1] == QLatin1Char('+'))
                out += QLatin1Char('+');
            out += digits;
            break;
        }
        }
    }
    return out;
}

} // namespace

std::optional<QString> NumberMask::format(const QString &mask, double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (mask.isEmpty())
        return formatGeneralNumber(value);
    const std::optional<QStringList> sections = splitSections(mask);
    if (!sections)
        return std::nullopt;
    const bool negative = value < 0;
    int chosen = 0;
    // -0.0 equals 0 and is not negative, so it takes the zero section too. With "0;(0);'none'", -5
    // gives "(5)" and 0 gives "none".
    if (value == 0 && sections->size() >= 3 && !sections->at(2).isEmpty())
        chosen = 2;
    else if (negative && sections->size() >= 2 && !sections->at(1).isEmpty())
        chosen = 1;
    const Section section = parseSection(sections->at(chosen));
    bool zero = false;
    const QString text = render(section, std::fabs(value), zero);
    // A negative value that rounds to zero loses its sign: -0.004 with "0.00" gives "0.00".
    if (negative && chosen == 0 && section.hasDigits() && !zero)
        return QLatin1Char('-') + text;
    return text;
}

} // namespace vq
