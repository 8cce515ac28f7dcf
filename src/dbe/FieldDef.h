#pragma once

#include "kernel/FieldKind.h"

#include <QString>

namespace vq::dbe {

// A field's definition: name, kind and, for strings, the longest length the driver reports
// (0 when it does not say).
struct FieldDef
{
    QString name;
    FieldKind kind = FieldKind::String;
    int size = 0;

    bool operator==(const FieldDef &other) const = default;
};

} // namespace vq::dbe
