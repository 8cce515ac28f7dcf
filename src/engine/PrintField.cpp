/*
 * Resolves an element's DataField name to the field's index in an open dataset. Returns -1 when
 * there is nothing to look up and throws when the dataset lacks the field.
 */
#include "engine/PrintField.h"

#include "dbe/DataSet.h"
#include "dbe/Field.h"
#include "engine/PrintErrors.h"

namespace vq {

int printFieldIndex(const dbe::DataSet *data, const QString &field, const QString &element)
{
    if (!data || !data->isActive() || field.isEmpty())
        return -1;
    const dbe::Field *found = data->findField(field);
    if (!found)
        throw missingFieldError(element, field, data->describe());
    return found->index();
}

} // namespace vq
