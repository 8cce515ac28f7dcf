#pragma once

#include "engine/expr/TVQEvElement.h"

#include <memory>

namespace vq {

class TVQEvEmbeddedFunction;

// A reference to a report function (or a global one); evaluates to that function's value.
class TVQEvElementWrapper : public TVQEvElement
{
public:
    // Shares the function, so a list that drops it while the reference lives does no harm.
    explicit TVQEvElementWrapper(std::shared_ptr<TVQEvEmbeddedFunction> function);

    TVQEvResult evaluate(TVQEvaluator &evaluator) override;
    QString describe() const override;

private:
    std::shared_ptr<TVQEvEmbeddedFunction> m_function;
};

} // namespace vq
