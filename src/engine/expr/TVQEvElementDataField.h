#pragma once

#include "engine/expr/TVQEvElement.h"

namespace vq {

class FieldSource;

// A field of a dataset; evaluates to the field's value in the current record.
class TVQEvElementDataField : public TVQEvElement
{
public:
    // source is not owned and must outlive the element.
    TVQEvElementDataField(const FieldSource *source, int index);

    TVQEvResult evaluate(TVQEvaluator &evaluator) override;
    QString describe() const override;

private:
    const FieldSource *m_source;
    int m_index;
    QString m_name;
};

} // namespace vq
