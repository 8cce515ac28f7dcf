#pragma once

#include <QStringList>

namespace vq {

// Table aliases, parallel to tableNames: in list order, a table's first character, or when
// that is taken (without regard to case) the first free of it + "2", it + "3", ...
QStringList tableAliases(const QStringList &tableNames);

} // namespace vq
