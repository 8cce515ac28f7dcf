#pragma once

#include "engine/expr/TVQEvElement.h"

namespace vq {

// Closes a function's argument list; the function consumes it.
class TVQEvElementArgumentEnd : public TVQEvElement
{
public:
    // Reached only through a damaged sequence, which preparing never builds.
    TVQEvResult evaluate(TVQEvaluator &) override { return TVQEvResult::fromError(QString()); }
    bool isArgumentEnd() const override { return true; }
    QString describe() const override { return QStringLiteral(")"); }
};

} // namespace vq
