/*
 * Builds the missing-field error from a translatable message, filling in the element, the field
 * and the dataset's description in that order.
 */
#include "engine/PrintErrors.h"

#include <QCoreApplication>

namespace vq {

VortiqError missingFieldError(const QString &element, const QString &field, const QString &dataSet)
{
    return VortiqError(
        QCoreApplication::translate("vq::PrintErrors", "%1: o campo \"%2\" não existe em %3!.")
            .arg(element, field, dataSet));
}

} // namespace vq
