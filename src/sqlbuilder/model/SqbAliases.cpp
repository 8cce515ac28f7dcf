/*
 * Picks short, case-insensitively distinct table aliases from each table's first character.
 */
#include "sqlbuilder/model/SqbAliases.h"

#include <QSet>

namespace vq {

QStringList tableAliases(const QStringList &tableNames)
{
    QStringList aliases;
    QSet<QString> taken; // folded to lower case
    aliases.reserve(tableNames.size());
    for (const QString &name : tableNames) {
        const QString alias = freeAlias(name, taken);
        taken.insert(alias.toLower());
        aliases.append(alias);
    }
    return aliases;
}

// Suffixes start at 2. For example, tableAliases of Clientes, Contas and cidades gives "C", "C2"
// and "c3", since "c" and "c2" are already taken in lower case.
QString freeAlias(const QString &tableName, const QSet<QString> &taken)
{
    const QString first = tableName.left(1);
    QString alias = first;
    for (int n = 2; taken.contains(alias.toLower()); ++n)
        alias = first + QString::number(n);
    return alias;
}

} // namespace vq
