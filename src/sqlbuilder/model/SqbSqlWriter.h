#pragma once

#include <QStringList>

namespace vq {

class SqbModel;

// Writes the SELECT statement of a builder model as the builder shows it: one line per clause,
// names lower-cased, items wrapped after a line passes 70 characters.
class SqbSqlWriter
{
public:
    // With useTableAliases off, tables are named by their name instead of their alias.
    // Throws VortiqError "Colunas não selecionadas." when no column is shown.
    static QStringList generate(const SqbModel &model, bool useTableAliases = true);

    // Lays the items of one clause out in lines: keyword first, separator between items,
    // continuation lines starting with two blanks. Writes nothing for no items.
    static void appendClause(QStringList &lines, const QString &keyword, const QStringList &items,
                             const QString &separator);
};

} // namespace vq
