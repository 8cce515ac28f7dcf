#pragma once

#include "engine/expr/TVQEvElement.h"

namespace vq {

// A part of the expression that could not be prepared; evaluates to its message.
class TVQEvElementError : public TVQEvElement
{
public:
    explicit TVQEvElementError(const QString &message) : m_value(TVQEvResult::fromError(message)) {}

    TVQEvResult evaluate(TVQEvaluator &) override { return m_value; }
    QString describe() const override { return QLatin1Char('!') + m_value.string(); }

private:
    TVQEvResult m_value;
};

} // namespace vq
