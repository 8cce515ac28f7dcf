#pragma once

#include "engine/expr/TVQEvElement.h"

namespace vq {

// "not" before a factor: negates the Boolean that the next element gives.
class TVQEvElementNot : public TVQEvElement
{
public:
    TVQEvResult evaluate(TVQEvaluator &evaluator) override;
    QString describe() const override { return QStringLiteral("NOT"); }
};

} // namespace vq
