#pragma once

#include "engine/expr/TVQEvElement.h"

#include <vector>

namespace vq {

// A call of a library function. Evaluating it evaluates every argument up to the argument end
// (all of them, also for IF), performs the aggregation step during an aggregate pass and
// computes the value. Aggregate functions derive from it.
class TVQEvElementFunction : public TVQEvElement
{
public:
    using Arguments = std::vector<TVQEvResult>;
    using Compute = TVQEvResult (*)(const Arguments &arguments);

    // name is the library name (upper case); compute is what a plain function computes.
    TVQEvElementFunction(const QString &name, Compute compute);

    TVQEvResult evaluate(TVQEvaluator &evaluator) final;
    QString describe() const override { return m_name + QLatin1Char('('); }

    const QString &name() const { return m_name; }

protected:
    virtual void step(const Arguments &) {}
    virtual TVQEvResult compute(const Arguments &arguments) { return m_compute(arguments); }

private:
    QString m_name;
    Compute m_compute;
    // Kept between calls so that evaluations reuse its storage; one element never runs twice at
    // once, since report functions refuse recursion.
    Arguments m_arguments;
};

} // namespace vq
