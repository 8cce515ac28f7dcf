#pragma once

#include <QSet>
#include <QStringList>

namespace vq {

// Table aliases, parallel to tableNames: in list order, a table's first character, or when
// that is taken (without regard to case) the first free of it + "2", it + "3", ...
QStringList tableAliases(const QStringList &tableNames);
// The alias the same rule gives tableName when the aliases in taken (lower case) are in use.
QString freeAlias(const QString &tableName, const QSet<QString> &taken);

} // namespace vq
