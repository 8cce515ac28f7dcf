#pragma once

#include <QString>

namespace vq {

namespace dbe {
class DataSet;
}

// The position of an element's DataField among its dataset's fields, looked up once when a run
// starts: -1 when there is no open dataset or no field name. Throws missingFieldError, naming
// the element, when the dataset lacks the field.
int printFieldIndex(const dbe::DataSet *data, const QString &field, const QString &element);

} // namespace vq
