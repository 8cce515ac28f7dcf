#pragma once

#include <QString>

namespace vq {

// The general number format of expressions (STR, floats joined to texts, printed values without
// a mask): the shortest text with at most 15 significant digits, the locale's decimal separator,
// plain notation for decimal exponents from -5 to 14 and "1.5E20" / "1E-5" outside it;
// "INF", "-INF" and "NAN" for values that are not finite.
QString formatGeneralNumber(double value);

} // namespace vq
