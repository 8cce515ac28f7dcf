#pragma once

#include "engine/expr/TVQEvElementAggregate.h"

namespace vq {

// SUM(<X>): the first step takes a number, later steps add numbers to it. A string, a wrong
// argument count or a first argument that is no number turns the running value into an error
// until the next reset; later Booleans and errors are skipped. An integer sum that leaves the
// 32-bit range, or that meets a float, goes on as a float.
class TVQEvElementSum : public TVQEvElementAggregate
{
public:
    explicit TVQEvElementSum(const QString &name = QStringLiteral("SUM"))
        : TVQEvElementAggregate(name)
    {
    }

protected:
    void step(const Arguments &arguments) override;
};

} // namespace vq
