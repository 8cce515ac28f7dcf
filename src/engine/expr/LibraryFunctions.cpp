/*
 * Implements the expression functions that need only their already evaluated argument values. Each
 * one checks the argument count and kinds first and answers an error result on a mismatch. Helpers
 * build the error texts, turn whole float results back into integers when they fit in int, and run
 * the single-string case mappings behind UPPER, LOWER and PRETTY.
 */
#include "engine/expr/LibraryFunctions.h"

#include "engine/expr/DateTimeText.h"
#include "engine/expr/NumberMask.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <cmath>
#include <limits>

namespace vq::libraryfunctions {

namespace {

using Kind = TVQEvResult::Kind;

TVQEvResult error(const QString &message)
{
    return TVQEvResult::fromError(message);
}

TVQEvResult wrongArguments(const char *name)
{
    return error(QStringLiteral("Wrong arguments for ") + QLatin1String(name));
}

// NaN fails both comparisons, so it never counts as fitting.
bool fitsInteger(double value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The integer when it fits, else the same number as a float.
TVQEvResult wholeNumber(double value)
{
    // 42.0 becomes the integer 42, while 3e9 stays the float 3e9. Callers pass only whole values,
    // so the cast drops nothing.
    return fitsInteger(value) ? TVQEvResult::fromInteger(static_cast<int>(value))
                              : TVQEvResult::fromFloat(value);
}

// UPPER, LOWER and PRETTY: one string argument; an error argument passes its message on.
TVQEvResult caseMapping(const Arguments &arguments, const char *name,
                        QString (*map)(const QString &))
{
    // The count is checked before front() is read, so an empty list answers the missing-argument
    // error.
    if (arguments.size() != 1)
        return error(QStringLiteral("Missing argument for ") + QLatin1String(name));
    const TVQEvResult &argument = arguments.front();
    if (argument.isError())
        return argument;
    if (argument.kind() != Kind::String)
        return wrongArguments(name);
    return TVQEvResult::fromString(map(argument.string()));
}

// The caller builds the value even when the call has arguments; with any arguments it is dropped
// for the error.
TVQEvResult noArguments(const Arguments &arguments, const TVQEvResult &value)
{
    return arguments.empty() ? value : error(QStringLiteral("Too many arguments"));
}

} // namespace

TVQEvResult ifFunction(const Arguments &arguments)
{
    // Only the condition's kind is checked. The chosen branch is returned unchanged, even an
    // error, and the other branch's value is ignored.
    if (arguments.size() != 3 || arguments[0].kind() != Kind::Boolean)
        return wrongArguments("IF");
    return arguments[0].toBoolean() ? arguments[1] : arguments[2];
}

TVQEvResult strFunction(const Arguments &arguments)
{
    // Strings and errors are refused; every other kind becomes its text().
    if (arguments.size() != 1 || arguments[0].kind() == Kind::String || arguments[0].isError())
        return error(QStringLiteral("Conversion error"));
    return TVQEvResult::fromString(arguments[0].text());
}

TVQEvResult upperFunction(const Arguments &arguments)
{
    return caseMapping(arguments, "UPPER", [](const QString &t) { return QLocale().toUpper(t); });
}

TVQEvResult lowerFunction(const Arguments &arguments)
{
    return caseMapping(arguments, "LOWER", [](const QString &t) { return QLocale().toLower(t); });
}

TVQEvResult prettyFunction(const Arguments &arguments)
{
    return caseMapping(arguments, "PRETTY", [](const QString &t) {
        // A surrogate pair is one character.
        const qsizetype first = t.size() > 1 && t[0].isHighSurrogate() && t[1].isLowSurrogate()
                                    ? 2
                                    : std::min<qsizetype>(t.size(), 1);
        // "hELLO" gives "Hello". An empty text takes zero characters as its first part and stays
        // empty.
        return QLocale().toUpper(t.left(first)) + QLocale().toLower(t.mid(first));
    });
}

TVQEvResult timeFunction(const Arguments &arguments)
{
    return noArguments(arguments, TVQEvResult::fromString(timeText(QTime::currentTime())));
}

TVQEvResult dateFunction(const Arguments &arguments)
{
    return noArguments(arguments, TVQEvResult::fromString(dateText(QDate::currentDate())));
}

TVQEvResult copyFunction(const Arguments &arguments)
{
    if (arguments.size() != 3 || arguments[0].kind() != Kind::String
        || arguments[1].kind() != Kind::Integer || arguments[2].kind() != Kind::Integer)
        return wrongArguments("COPY");
    const QString &text = arguments[0].string();
    // Start is 1-based, and anything below 1 reads as 1. COPY('abcdef', 2, 3) starts at index 1
    // and gives "bcd"; a start of 0 or -5 begins at "a".
    qsizetype start = std::max(arguments[1].toInteger(), 1) - 1;
    qsizetype length = arguments[2].toInteger();
    // A start past the end, or a length of zero or less, gives an empty string.
    if (start >= text.size() || length <= 0)
        return TVQEvResult::fromString(QString());
    // The length is cut to what is left, so COPY('abc', 2, 10) gives "bc".
    length = std::min(length, text.size() - start);
    // Never split a surrogate pair: a start on its second half moves on, an end on its first
    // half moves back.
    if (text[start].isLowSurrogate()) {
        ++start;
        --length;
    }
    if (length > 0 && text[start + length - 1].isHighSurrogate())
        --length;
    return TVQEvResult::fromString(text.mid(start, std::max<qsizetype>(length, 0)));
}

TVQEvResult trueFunction(const Arguments &arguments)
{
    return noArguments(arguments, TVQEvResult::fromBoolean(true));
}

TVQEvResult falseFunction(const Arguments &arguments)
{
    return noArguments(arguments, TVQEvResult::fromBoolean(false));
}

TVQEvResult intFunction(const Arguments &arguments)
{
    if (arguments.size() != 1 || !arguments[0].isNumeric())
        return wrongArguments("INT");
    if (arguments[0].kind() == Kind::Integer)
        return arguments[0];
    // Floats truncate toward zero, so -2.7 gives -2. 3e10 stays the float 3e10 because it does not
    // fit in int.
    return wholeNumber(std::trunc(arguments[0].toFloat()));
}

TVQEvResult fracFunction(const Arguments &arguments)
{
    if (arguments.size() != 1 || !arguments[0].isNumeric())
        return wrongArguments("FRAC");
    const double value = arguments[0].toFloat();
    // The fraction keeps the sign and is always a float: -2.75 gives -0.75, and the integer 4
    // gives 0.0.
    return TVQEvResult::fromFloat(value - std::trunc(value));
}

TVQEvResult sqrtFunction(const Arguments &arguments)
{
    // Negative and non-numeric arguments share one error text.
    if (arguments.size() != 1 || !arguments[0].isNumeric() || arguments[0].toFloat() < 0)
        return error(QStringLiteral("Invalid argument to SQRT function"));
    return TVQEvResult::fromFloat(std::sqrt(arguments[0].toFloat()));
}

TVQEvResult divFunction(const Arguments &arguments)
{
    if (arguments.size() != 2 || !arguments[0].isNumeric() || !arguments[1].isNumeric())
        return wrongArguments("DIV");
    // Floats round to the nearest integer, halves to the even neighbour.
    const double a = std::nearbyint(arguments[0].toFloat());
    const double b = std::nearbyint(arguments[1].toFloat());
    // Infinite or NaN inputs are refused before any integer cast.
    if (!std::isfinite(a) || !std::isfinite(b))
        return wrongArguments("DIV");
    // The zero check comes after rounding, so DIV(7, 0.4) is a division by zero too.
    if (b == 0)
        return error(QStringLiteral("Division by Zero"));
    constexpr double wide = 9007199254740992.0; // 2^53: exact in both double and qint64
    // With both magnitudes at most 2^53, the casts are exact and the 64-bit division cannot
    // overflow.
    if (std::fabs(a) <= wide && std::fabs(b) <= wide) {
        // Integer division truncates toward zero, so DIV(-7, 2) gives -3 and DIV(7.5, 2) gives 8 /
        // 2 = 4.
        const qint64 quotient = static_cast<qint64>(a) / static_cast<qint64>(b);
        return wholeNumber(static_cast<double>(quotient));
    }
    // Larger magnitudes divide as doubles, and the rounded quotient is then truncated.
    return wholeNumber(std::trunc(a / b));
}

TVQEvResult typeOfFunction(const Arguments &arguments)
{
    if (arguments.size() != 1)
        return error(QStringLiteral("Wrong arguments for TypeOf"));
    // Any kind is named, an error argument included.
    return TVQEvResult::fromString(TVQEvResult::kindName(arguments[0].kind()));
}

TVQEvResult formatNumericFunction(const Arguments &arguments)
{
    if (arguments.size() != 2 || arguments[0].kind() != Kind::String || !arguments[1].isNumeric())
        return wrongArguments("FORMATNUMERIC");
    // The mask comes first and the number second. NumberMask answers nothing only for a non-finite
    // value or an unclosed quote.
    const std::optional<QString> text =
        NumberMask::format(arguments[0].string(), arguments[1].toFloat());
    if (!text)
        return error(QStringLiteral("Invalid format or value specified"));
    return TVQEvResult::fromString(*text);
}

} // namespace vq::libraryfunctions
