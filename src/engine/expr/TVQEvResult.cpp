/*
 * Builds and reads expression values. Each factory sets the kind and one payload, leaving the
 * others at their defaults; strings and messages pass through cut on the way in. text() renders
 * any kind as text, operator== compares same-kind payloads, and compareTexts gives the code-point
 * order.
 */
#include "engine/expr/TVQEvResult.h"

#include "engine/expr/GeneralNumberFormat.h"

#include <algorithm>

namespace vq {

TVQEvResult TVQEvResult::fromInteger(int value)
{
    // The kind stays at its default, Integer.
    TVQEvResult r;
    r.m_integer = value;
    return r;
}

TVQEvResult TVQEvResult::fromFloat(double value)
{
    TVQEvResult r;
    r.m_kind = Kind::Float;
    r.m_float = value;
    return r;
}

TVQEvResult TVQEvResult::fromString(const QString &text)
{
    TVQEvResult r;
    r.m_kind = Kind::String;
    r.m_text = cut(text);
    return r;
}

TVQEvResult TVQEvResult::fromBoolean(bool value)
{
    TVQEvResult r;
    r.m_kind = Kind::Boolean;
    r.m_boolean = value;
    return r;
}

TVQEvResult TVQEvResult::fromError(const QString &message)
{
    TVQEvResult r;
    r.m_kind = Kind::Error;
    r.m_text = cut(message);
    return r;
}

QString TVQEvResult::text() const
{
    switch (m_kind) {
    case Kind::Integer:
        return QString::number(m_integer);
    case Kind::Float:
        return formatGeneralNumber(m_float);
    case Kind::Boolean:
        return m_boolean ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::String:
    case Kind::Error:
        break;
    }
    return m_text;
}

QString TVQEvResult::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Integer:
        return QStringLiteral("INTEGER");
    case Kind::Float:
        return QStringLiteral("FLOAT");
    case Kind::String:
        return QStringLiteral("STRING");
    case Kind::Boolean:
        return QStringLiteral("BOOLEAN");
    case Kind::Error:
        break;
    }
    return QStringLiteral("ERROR");
}

bool TVQEvResult::operator==(const TVQEvResult &other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::Integer:
        return m_integer == other.m_integer;
    case Kind::Float:
        return m_float == other.m_float;
    case Kind::Boolean:
        return m_boolean == other.m_boolean;
    case Kind::String:
    case Kind::Error:
        break;
    }
    // Strings and errors compare by text; since kinds must match, a string never equals an error
    // with the same text.
    return m_text == other.m_text;
}

int TVQEvResult::compareTexts(const QString &a, const QString &b)
{
    // UTF-16 units order like code points once surrogates sort above the rest of the BMP.
    auto key = [](QChar c) { return c.isSurrogate() ? c.unicode() + 0x10000u : c.unicode() + 0u; };
    // Compares up to the shorter length; an equal prefix puts the shorter text first: "ab" before
    // "abc".
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const uint ka = key(a[i]);
        const uint kb = key(b[i]);
        if (ka != kb)
            return ka < kb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

QString TVQEvResult::cut(const QString &text)
{
    if (text.size() <= MaxTextLength)
        return text;
    int length = MaxTextLength;
    // If the 255th unit is a high surrogate, its low half would be cut off, so only 254 units are
    // kept.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace vq
