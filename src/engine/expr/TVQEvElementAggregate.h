#pragma once

#include "engine/expr/TVQEvElementFunction.h"

namespace vq {

// Base of SUM, AVERAGE, MAX, MIN and COUNT: a running value that aggregate passes advance and
// reset clears. Before the first step the value is the integer 0.
class TVQEvElementAggregate : public TVQEvElementFunction
{
public:
    explicit TVQEvElementAggregate(const QString &name) : TVQEvElementFunction(name, nullptr) {}

    bool isAggregate() const override { return true; }
    void reset() override;

protected:
    TVQEvResult compute(const Arguments &) override;
    // "Wrong arguments for <NAME>".
    TVQEvResult wrongArguments() const;
    // How a SUM, AVERAGE, MAX or MIN step starts: the one argument, or nullptr when the
    // running value is an error (or becomes one for a wrong argument count). first tells
    // whether this is the first step since the reset.
    const TVQEvResult *singleArgument(const Arguments &arguments, bool &first);

    TVQEvResult m_running;
    bool m_started = false;
};

} // namespace vq
