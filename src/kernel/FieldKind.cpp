/*
 * Maps each FieldKind to the name the header lists and sorts kinds into numeric and binary groups.
 * These are plain switches with no shared state, so the database engine and the expression
 * language classify a field kind the same way.
 */
#include "kernel/FieldKind.h"

namespace vq {

QString fieldKindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::String:
        return QStringLiteral("String");
    case FieldKind::Integer:
        return QStringLiteral("Integer");
    case FieldKind::SmallInt:
        return QStringLiteral("SmallInt");
    case FieldKind::Word:
        return QStringLiteral("Word");
    case FieldKind::Float:
        return QStringLiteral("Float");
    case FieldKind::Currency:
        return QStringLiteral("Currency");
    case FieldKind::Bcd:
        return QStringLiteral("BCD");
    case FieldKind::Boolean:
        return QStringLiteral("Boolean");
    case FieldKind::Date:
        return QStringLiteral("Date");
    case FieldKind::Time:
        return QStringLiteral("Time");
    case FieldKind::DateTime:
        return QStringLiteral("DateTime");
    case FieldKind::Memo:
        return QStringLiteral("Memo");
    case FieldKind::Blob:
        return QStringLiteral("Blob");
    case FieldKind::Graphic:
        return QStringLiteral("Graphic");
    case FieldKind::Other:
        return QStringLiteral("Other");
    }
    // Reached only for a value outside the named enumerators, such as a cast integer; it then
    // yields an empty name.
    return {};
}

bool isNumericKind(FieldKind kind)
{
    // Only the six integer and floating kinds count as numeric; Boolean, the date and time kinds,
    // and the text kinds do not.
    switch (kind) {
    case FieldKind::Integer:
    case FieldKind::SmallInt:
    case FieldKind::Word:
    case FieldKind::Float:
    case FieldKind::Currency:
    case FieldKind::Bcd:
        return true;
    default:
        return false;
    }
}

bool isBinaryKind(FieldKind kind)
{
    // Memo holds text, so only Blob and Graphic are binary.
    return kind == FieldKind::Blob || kind == FieldKind::Graphic;
}

} // namespace vq
