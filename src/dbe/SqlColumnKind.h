#pragma once

#include "kernel/FieldKind.h"

class QSqlField;

namespace vq::dbe {

// The kind of a result column judged from the Qt type its driver reports, for columns whose
// declared type says nothing (expressions) and drivers without better information.
FieldKind sqlColumnKind(const QSqlField &field);

} // namespace vq::dbe
