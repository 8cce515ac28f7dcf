/*
 * Describes a constant: strings in single quotes, errors as "!" and their message, and other
 * values by their text.
 */
#include "engine/expr/TVQEvElementConstant.h"

namespace vq {

QString TVQEvElementConstant::describe() const
{
    if (m_value.kind() == TVQEvResult::Kind::String)
        return QLatin1Char('\'') + m_value.string() + QLatin1Char('\'');
    if (m_value.isError())
        return QLatin1Char('!') + m_value.string();
    return m_value.text();
}

} // namespace vq
