/*
 * Reads one field of a source on each evaluation and picks the result kind from the field's
 * current kind, so a kind set after preparing takes effect at the next evaluation. The field name
 * is copied once and used for descriptions and the unknown-type error.
 */
#include "engine/expr/TVQEvElementDataField.h"

#include "engine/expr/FieldSource.h"

#include <limits>

namespace vq {

// The source is read at once for the name, so it must not be null.
TVQEvElementDataField::TVQEvElementDataField(const FieldSource *source, int index)
    : m_source(source), m_index(index), m_name(source->fieldName(index))
{
}

TVQEvResult TVQEvElementDataField::evaluate(TVQEvaluator &)
{
    switch (m_source->fieldKind(m_index)) {
    case FieldKind::String:
        // The value is read fresh on every evaluation; a null value gives an empty string.
        return TVQEvResult::fromString(m_source->fieldValue(m_index).toString());
    case FieldKind::Integer:
    case FieldKind::SmallInt:
    case FieldKind::Word: {
        // A null value converts to 0.
        const qlonglong value = m_source->fieldValue(m_index).toLongLong();
        // A source that breaks the 32-bit promise still gets its number printed right.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return TVQEvResult::fromFloat(static_cast<double>(value));
        return TVQEvResult::fromInteger(static_cast<int>(value));
    }
    case FieldKind::Float:
    case FieldKind::Currency:
    case FieldKind::Bcd:
        return TVQEvResult::fromFloat(m_source->fieldValue(m_index).toDouble());
    case FieldKind::Boolean:
        return TVQEvResult::fromBoolean(m_source->fieldValue(m_index).toBool());
    case FieldKind::Date:
    case FieldKind::DateTime:
        // Goes through fieldDisplayText, so a source that overrides it controls the text.
        return TVQEvResult::fromString(m_source->fieldDisplayText(m_index));
    case FieldKind::Time:
    case FieldKind::Memo:
    case FieldKind::Blob:
    case FieldKind::Graphic:
    case FieldKind::Other:
        // These kinds leave the switch for the unknown-type error below.
        break;
    }
    return TVQEvResult::fromError(QStringLiteral("Field %1 is of unknown type").arg(m_name));
}

QString TVQEvElementDataField::describe() const
{
    // Source "ORDERS" with field "Total" gives "[ORDERS.Total]".
    return QLatin1Char('[') + m_source->sourceName() + QLatin1Char('.') + m_name + QLatin1Char(']');
}

} // namespace vq
