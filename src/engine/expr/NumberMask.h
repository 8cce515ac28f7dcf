#pragma once

#include <QString>

#include <optional>

namespace vq {

// The number-format mask language of FORMATNUMERIC and of the elements' Mask:
// - up to three sections separated by ";": positive;negative;zero. With one section a negative
//   number gets a "-" in front of the text; a negative section prints the number without sign.
//   An empty negative or zero section falls back to the first one.
// - "0" prints a digit, padding with zeros; "#" prints a digit only when it is significant.
//   Integer digits beyond the placeholders print at the first one.
// - "." places the locale's decimal separator (printed only when a decimal digit follows);
//   the placeholders after it set how many decimals are kept (rounded half away from zero).
// - "," anywhere groups the integer digits in thousands with the locale's group separator.
// - "E+", "E-", "e+", "e-" followed by "0"s: scientific notation, the letter printed as written;
//   "+" always signs the exponent, "-" only when it is negative; the "0"s give the exponent's
//   minimum digits. Characters after the exponent print as written.
// - text in single or double quotes prints as written; any other character prints itself.
// An empty mask gives the general number format.
class NumberMask
{
public:
    // The formatted text, or nothing when the value is not finite or a quote is not closed.
    static std::optional<QString> format(const QString &mask, double value);
};

} // namespace vq
