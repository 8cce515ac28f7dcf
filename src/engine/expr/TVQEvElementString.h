#pragma once

#include "engine/expr/TVQEvElement.h"

namespace vq {

// A quoted text of the expression, taken literally.
class TVQEvElementString : public TVQEvElement
{
public:
    explicit TVQEvElementString(const QString &text) : m_value(TVQEvResult::fromString(text)) {}

    TVQEvResult evaluate(TVQEvaluator &) override { return m_value; }
    QString describe() const override
    {
        return QLatin1Char('\'') + m_value.string() + QLatin1Char('\'');
    }

private:
    TVQEvResult m_value;
};

} // namespace vq
