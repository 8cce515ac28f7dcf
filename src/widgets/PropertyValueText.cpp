/*
 * Converts property values to the one-line text the property grid shows, and parses typed colour,
 * character-set and cursor text back to integers. propertyValueText picks a format by the
 * property's kind, and samePropertyValue picks the comparison for that kind. The parse functions
 * try an identifier first, then fall back to a number, and return nothing when neither reads.
 */
#include "widgets/PropertyValueText.h"

#include "kernel/Colors.h"
#include "kernel/Component.h"

namespace vq {

namespace {

std::optional<int> parseNumber(const QString &text)
{
    bool ok = false;
    // Trims first, so " 12 " reads as 12; any other text, including empty text, gives nothing.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString identOrNumber(const std::optional<QString> &ident, int value)
{
    return ident ? *ident : QString::number(value);
}

} // namespace

QString propertyValueText(const PropertyInfo &property, const QVariant &value)
{
    switch (property.kind) {
    case PropertyKind::Integer:
        return QString::number(value.toInt());
    case PropertyKind::Float:
        // Shows up to 15 significant digits, so 0.1 appears as "0.1" without the binary tail of
        // the double.
        return QString::number(value.toDouble(), 'g', 15);
    case PropertyKind::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case PropertyKind::Enumeration:
        return property.enumInfo ? property.enumInfo->identifierOf(value.toInt())
                                 : QString::number(value.toInt());
    case PropertyKind::Set: {
        QStringList members;
        // Bit i of the value selects identifier i: with bits 5 and identifiers A, B, C the text is
        // "[A,C]". Without enum info the brackets stay empty.
        const int bits = value.toInt();
        if (property.enumInfo)
            for (int i = 0; i < property.enumInfo->identifiers.size(); ++i)
                if (bits & (1 << i))
                    members << property.enumInfo->identifiers.at(i);
        return u'[' + members.join(u',') + u']';
    }
    case PropertyKind::Color: {
        const int color = value.toInt();
        if (auto ident = colorToIdent(color))
            return *ident;
        // A colour with no identifier is printed as an unsigned 32-bit value in eight upper-case
        // hex digits, so 255 shows as "$000000FF" unless it has an identifier.
        return QStringLiteral("$%1").arg(uint(color), 8, 16, QLatin1Char('0')).toUpper();
    }
    case PropertyKind::Charset:
        return identOrNumber(charsetToIdent(value.toInt()), value.toInt());
    case PropertyKind::Cursor:
        return identOrNumber(cursorToIdent(value.toInt()), value.toInt());
    case PropertyKind::Reference: {
        const Component *c = value.value<Component *>();
        if (!c)
            return QString();
        // An unnamed component (a document's dataset) still shows what it is.
        return c->name().isEmpty() ? u'(' + c->classInfo().className() + u')' : c->name();
    }
    case PropertyKind::String:
    case PropertyKind::Event:
        // One line in the grid; the lines editor shows the text as it is.
        return value.toString().replace(u'\n', QChar(0x21B5));
    case PropertyKind::Object:
        return QString();
    }
    return QString();
}

bool samePropertyValue(const PropertyInfo &property, const QVariant &a, const QVariant &b)
{
    switch (property.kind) {
    case PropertyKind::Reference:
        return a.value<Component *>() == b.value<Component *>();
    case PropertyKind::Float:
        return a.toDouble() == b.toDouble();
    case PropertyKind::String:
    case PropertyKind::Event:
        return a.toString() == b.toString();
    case PropertyKind::Boolean:
        return a.toBool() == b.toBool();
    case PropertyKind::Object:
        // Object rows show no value text; any two object values count as equal.
        return true;
    default:
        // Integer, enumeration, set, colour, character set and cursor values all compare as ints.
        return a.toInt() == b.toInt();
    }
}

std::optional<int> parseColorText(const QString &text)
{
    const QString t = text.trimmed();
    if (auto color = identToColor(t))
        return color;
    if (t.startsWith(u'$')) {
        bool ok = false;
        // Reads the digits as unsigned so all eight hex digits fit; the cast keeps the same bits,
        // so "$80000000" and above become negative ints.
        const uint value = t.mid(1).toUInt(&ok, 16);
        return ok ? std::optional<int>(int(value)) : std::nullopt;
    }
    return parseNumber(t);
}

std::optional<int> parseCharsetText(const QString &text)
{
    if (auto charset = identToCharset(text.trimmed()))
        return charset;
    // The untrimmed text is fine here, as parseNumber trims it itself.
    return parseNumber(text);
}

std::optional<int> parseCursorText(const QString &text)
{
    if (auto cursor = identToCursor(text.trimmed()))
        return cursor;
    return parseNumber(text);
}

} // namespace vq
