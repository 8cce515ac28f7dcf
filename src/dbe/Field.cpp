/*
 * Field reads its value through the dataset's currentValue() at its own index and formats it by
 * its kind with the FieldValues functions.
 */
#include "dbe/Field.h"

#include "dbe/DataSet.h"
#include "dbe/FieldValues.h"

namespace vq::dbe {

Field::Field(const DataSet *dataSet, int index, FieldDef def)
    : m_dataSet(dataSet), m_index(index), m_def(std::move(def))
{
}

QVariant Field::value() const
{
    return m_dataSet->currentValue(m_index);
}

bool Field::isNull() const
{
    const QVariant v = value();
    // Both a null and an invalid QVariant count as NULL, so a dataset with no current record reads
    // as null too.
    return v.isNull() || !v.isValid();
}

QString Field::displayText() const
{
    return vq::dbe::displayText(m_def.kind, value());
}

QString Field::text() const
{
    return plainText(m_def.kind, value());
}

} // namespace vq::dbe
