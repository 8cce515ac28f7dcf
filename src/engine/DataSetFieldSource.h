#pragma once

#include "engine/expr/FieldSource.h"

namespace vq::dbe {
class DataSet;
}

namespace vq {

// An engine dataset as the expression language reads it: its component name, its fields and
// the current record's values. The dataset is not owned; it must stay open with the same fields
// while evaluators prepared with this source live.
class DataSetFieldSource : public FieldSource
{
public:
    explicit DataSetFieldSource(const dbe::DataSet &dataSet) : m_dataSet(dataSet) {}

    QString sourceName() const override;
    int fieldIndex(const QString &name) const override;
    QString fieldName(int index) const override;
    FieldKind fieldKind(int index) const override;
    QVariant fieldValue(int index) const override;
    // As the dataset's grids and printed fields show it.
    QString fieldDisplayText(int index) const override;

private:
    const dbe::DataSet &m_dataSet;
};

} // namespace vq
