/*
 * Turns an SqbModel into the lines of a SELECT statement. generate builds the items of each clause
 * from the model's columns, links and tables, and appendClause lays each clause out in lines of
 * about 70 characters. Inner links become WHERE conditions, outer links become joins in FROM, and
 * tables in no join are listed in FROM on their own. Names are lower-cased and qualified by alias,
 * or by table name when aliases are off or a table has no box.
 */
#include "sqlbuilder/SqbSqlWriter.h"

#include "kernel/VortiqError.h"
#include "sqlbuilder/SqbModel.h"

#include <QSet>

#include <algorithm>

namespace vq {

namespace {

constexpr int maxLineLength = 70;

// One FROM entry: its join text so far and the aliases it already names.
struct FromItem
{
    QString text;
    QSet<QString> aliases;
};

// The index of the FROM item that already names alias, or -1.
int fromItemWith(const QList<FromItem> &items, const QString &alias)
{
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).aliases.contains(alias))
            return i;
    return -1;
}

// The join seen from its second table: a LEFT join of a to b is a RIGHT join of b to a.
int mirroredJoin(int joinType)
{
    switch (joinType) {
    case SqbLink::LeftOuter:
        return SqbLink::RightOuter;
    case SqbLink::RightOuter:
        return SqbLink::LeftOuter;
    default:
        return joinType;
    }
}

} // namespace

void SqbSqlWriter::appendClause(QStringList &lines, const QString &keyword,
                                const QStringList &items, const QString &separator)
{
    // An empty list appends nothing, so a clause without items is left out, keyword included.
    QString line = keyword;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const bool last = i == items.size() - 1;
        line += items.at(i);
        if (!last)
            line += separator;
        // A line closes once it passes 70 characters or takes the last item, and continuation
        // lines start with two spaces. Example: keyword "SELECT  " with items a and b gives the
        // one line "SELECT  a, b".
        if (line.size() > maxLineLength || last) {
            lines.append(line);
            line = QStringLiteral("  ");
        }
    }
}

QStringList SqbSqlWriter::generate(const SqbModel &model, bool useTableAliases)
{
    const QList<SqbColumn> &columns = model.columns();
    // At least one shown column is required; otherwise VortiqError is thrown.
    if (std::none_of(columns.cbegin(), columns.cend(), [](const SqbColumn &c) { return c.shown; }))
        throw VortiqError(QStringLiteral("Colunas não selecionadas."));

    auto aliasOf = [&](const QString &tableName) {
        const SqbTableBox *box = model.table(tableName);
        // Falls back to the table name when aliases are off or the model has no box for the table.
        const QString alias = useTableAliases && box ? box->alias : tableName;
        return alias.toLower();
    };
    auto qualified = [&](const QString &tableName, const QString &field) {
        return aliasOf(tableName) + u'.' + field.toLower();
    };

    QStringList select;
    for (const SqbColumn &c : columns) {
        if (!c.shown)
            continue;
        QString item = qualified(c.table, c.field);
        // The function's text, upper-cased, wraps the qualified field in parentheses.
        if (c.function != SqbFunction::None)
            item = functionText(c.function).toUpper() + u'(' + item + u')';
        select.append(item);
    }

    // Outer links become joins in FROM. A link that meets a table already joined extends that
    // join instead of naming the table twice, which no database accepts.
    QList<FromItem> from;
    QStringList where;
    for (const SqbLink &l : model.links()) {
        const QString a1 = aliasOf(l.table1);
        const QString a2 = aliasOf(l.table2);
        const QString condition = a1 + u'.' + l.field1.toLower()
                                  + SqbLink::operatorTexts().value(l.operatorIndex) + a2 + u'.'
                                  + l.field2.toLower();
        if (l.joinType == SqbLink::Inner) {
            where.append(condition);
            continue;
        }
        const QString t1 = l.table1.toLower() + u' ' + a1;
        const QString t2 = l.table2.toLower() + u' ' + a2;
        const int i1 = fromItemWith(from, a1);
        const int i2 = fromItemWith(from, a2);
        // Both aliases are already in the same join, so the condition is added to it with AND.
        if (i1 >= 0 && i1 == i2) {
            from[i1].text += QStringLiteral(" AND ") + condition;
        } else if (i1 >= 0 && i2 < 0) {
            from[i1].text += SqbLink::joinSql().value(l.joinType) + t2 + QStringLiteral(" ON ")
                             + condition;
            from[i1].aliases.insert(a2);
        } else if (i2 >= 0 && i1 < 0) {
            from[i2].text += SqbLink::joinSql().value(mirroredJoin(l.joinType)) + t1
                             + QStringLiteral(" ON ") + condition;
            from[i2].aliases.insert(a1);
        } else {
            from.append({t1 + SqbLink::joinSql().value(l.joinType) + t2 + QStringLiteral(" ON ")
                             + condition,
                         {a1, a2}});
        }
    }
    QStringList fromItems;
    for (const FromItem &item : std::as_const(from))
        fromItems.append(item.text);
    // Tables that no join names are listed on their own, in model order, as "name alias".
    for (const SqbTableBox &box : model.tables()) {
        const QString alias = aliasOf(box.tableName);
        if (fromItemWith(from, alias) < 0)
            fromItems.append(box.tableName.toLower() + u' ' + alias);
    }

    QStringList groupBy;
    QStringList orderBy;
    for (int i = 0; i < columns.size(); ++i) {
        const SqbColumn &c = columns.at(i);
        // Grouping and sorting come from every column, shown or not.
        if (c.grouped)
            groupBy.append(qualified(c.table, c.field));
        if (c.sort == SqbSort::None)
            continue;
        // A column with a function is sorted by the number i + 1 rather than by its field; the
        // first column gives 1.
        QString item = c.function != SqbFunction::None ? QString::number(i + 1)
                                                       : qualified(c.table, c.field);
        if (c.sort == SqbSort::Desc)
            item += QStringLiteral(" DESC");
        orderBy.append(item);
    }

    QStringList lines;
    // The clause order is fixed here; empty clauses drop out inside appendClause.
    appendClause(lines, QStringLiteral("SELECT  "), select, QStringLiteral(", "));
    appendClause(lines, QStringLiteral("FROM  "), fromItems, QStringLiteral(", "));
    appendClause(lines, QStringLiteral("WHERE  "), where, QStringLiteral(" AND "));
    appendClause(lines, QStringLiteral("GROUP BY  "), groupBy, QStringLiteral(", "));
    appendClause(lines, QStringLiteral("ORDER BY  "), orderBy, QStringLiteral(", "));
    return lines;
}

} // namespace vq
