#pragma once

#include "engine/expr/TVQEvElement.h"

namespace vq {

// A value written in the expression (a number), or one the report engine keeps current
// (the page number of PAGENUMBER).
class TVQEvElementConstant : public TVQEvElement
{
public:
    explicit TVQEvElementConstant(const TVQEvResult &value) : m_value(value) {}

    TVQEvResult evaluate(TVQEvaluator &) override { return m_value; }
    QString describe() const override;

    const TVQEvResult &value() const { return m_value; }
    void setValue(const TVQEvResult &value) { m_value = value; }

private:
    TVQEvResult m_value;
};

} // namespace vq
