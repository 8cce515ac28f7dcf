#pragma once

#include "kernel/VortiqError.h"

namespace vq {

// Messages a report run raises about the elements it prints, each made in one place.

// "VQDBText1: o campo "NOME" não existe em Query1!." for a DataField the dataset lacks.
VortiqError missingFieldError(const QString &element, const QString &field, const QString &dataSet);

} // namespace vq
