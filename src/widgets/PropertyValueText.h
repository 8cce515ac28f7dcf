#pragma once

#include "kernel/PropertyInfo.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace vq {

// How the property grid shows a value of a published property, and reads back what a user
// typed. Colours, character sets and cursors show their identifier when they have one.
QString propertyValueText(const PropertyInfo &property, const QVariant &value);

// Whether two values of a property are the same (references compare the objects).
bool samePropertyValue(const PropertyInfo &property, const QVariant &a, const QVariant &b);

// A colour from an identifier ("clRed"), "$00BBGGRR" hexadecimal or a decimal number;
// nothing when the text is none of these.
std::optional<int> parseColorText(const QString &text);
// A character set or cursor from its identifier or a decimal number.
std::optional<int> parseCharsetText(const QString &text);
std::optional<int> parseCursorText(const QString &text);

} // namespace vq
