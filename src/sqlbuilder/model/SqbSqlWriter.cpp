#include "sqlbuilder/model/SqbSqlWriter.h"

#include "kernel/VortiqError.h"
#include "sqlbuilder/model/SqbModel.h"

#include <QHash>

#include <algorithm>

namespace vq {

namespace {

constexpr int maxLineLength = 70;

// One table joined into a chain, with the conditions of every link that ends on it.
struct JoinStep
{
    int joinType;
    QString table; // "name alias", or a whole other chain in parentheses
    QStringList conditions;
};

// An item of FROM: a first table and the outer joins that follow it. Each alias knows the step
// that brought its table in (0 for the first table).
struct JoinChain
{
    QString first;
    QList<JoinStep> steps;
    QHash<QString, int> stepOf;

    QString text() const
    {
        QString t = first;
        for (const JoinStep &step : steps)
            t += SqbLink::joinSql().value(step.joinType) + step.table + QStringLiteral(" ON ")
                 + step.conditions.join(QStringLiteral(" AND "));
        return t;
    }

    void join(int joinType, const QString &table, const QList<QString> &aliases,
              const QString &condition)
    {
        steps.append({joinType, table, {condition}});
        for (const QString &alias : aliases)
            stepOf.insert(alias, int(steps.size()));
    }
};

int chainWith(const QList<JoinChain> &chains, const QString &alias)
{
    for (int i = 0; i < chains.size(); ++i)
        if (chains.at(i).stepOf.contains(alias))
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
    QString line = keyword;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const bool last = i == items.size() - 1;
        line += items.at(i);
        if (!last)
            line += separator;
        if (line.size() > maxLineLength || last) {
            lines.append(line);
            line = QStringLiteral("  ");
        }
    }
}

QStringList SqbSqlWriter::generate(const SqbModel &model, bool useTableAliases)
{
    const QList<SqbColumn> &columns = model.columns();
    if (std::none_of(columns.cbegin(), columns.cend(), [](const SqbColumn &c) { return c.shown; }))
        throw VortiqError(QStringLiteral("Colunas não selecionadas."));

    auto aliasOf = [&](const QString &tableName) {
        const SqbTableBox *box = model.table(tableName);
        const QString alias = useTableAliases && box ? box->alias : tableName;
        return alias.toLower();
    };
    auto qualified = [&](const QString &tableName, const QString &field) {
        return aliasOf(tableName) + u'.' + field.toLower();
    };

    auto expression = [&](const SqbColumn &c) {
        QString item = qualified(c.table, c.field);
        if (c.function == SqbFunction::None)
            return item;
        return functionText(c.function).toUpper() + u'(' + item + u')';
    };

    QStringList select;
    for (const SqbColumn &c : columns)
        if (c.shown)
            select.append(expression(c));

    // Outer links become joins in FROM. A link that meets a table already joined extends that
    // join instead of naming the table twice, which no database accepts.
    QList<JoinChain> from;
    QStringList where;
    for (const SqbLink &l : model.links()) {
        const QString a1 = aliasOf(l.table1);
        const QString a2 = aliasOf(l.table2);
        const QString condition = a1 + u'.' + l.field1.toLower()
                                  + SqbLink::operatorTexts().value(l.operatorIndex) + a2 + u'.'
                                  + l.field2.toLower();
        // Two fields of one table cannot be joined to each other: they only filter its rows.
        if (l.joinType == SqbLink::Inner || a1 == a2) {
            where.append(condition);
            continue;
        }
        const QString t1 = l.table1.toLower() + u' ' + a1;
        const QString t2 = l.table2.toLower() + u' ' + a2;
        const int c1 = chainWith(from, a1);
        const int c2 = chainWith(from, a2);
        if (c1 >= 0 && c1 == c2) {
            // Both are joined already: the condition belongs to the later of their two joins.
            JoinChain &chain = from[c1];
            const int step = std::max(chain.stepOf.value(a1), chain.stepOf.value(a2));
            chain.steps[step - 1].conditions.append(condition);
        } else if (c1 >= 0 && c2 >= 0) {
            // Two chains meet: the second joins the first as a whole, in parentheses.
            const JoinChain other = from.takeAt(c2);
            JoinChain &chain = from[c1 < c2 ? c1 : c1 - 1];
            chain.join(l.joinType, u'(' + other.text() + u')', other.stepOf.keys(), condition);
        } else if (c1 >= 0) {
            from[c1].join(l.joinType, t2, {a2}, condition);
        } else if (c2 >= 0) {
            from[c2].join(mirroredJoin(l.joinType), t1, {a1}, condition);
        } else {
            JoinChain chain{t1, {}, {{a1, 0}}};
            chain.join(l.joinType, t2, {a2}, condition);
            from.append(chain);
        }
    }
    QStringList fromItems;
    for (const JoinChain &chain : std::as_const(from))
        fromItems.append(chain.text());
    for (const SqbTableBox &box : model.tables()) {
        const QString alias = aliasOf(box.tableName);
        if (chainWith(from, alias) < 0)
            fromItems.append(box.tableName.toLower() + u' ' + alias);
    }

    QStringList groupBy;
    QStringList orderBy;
    int selectNumber = 0;
    for (const SqbColumn &c : columns) {
        if (c.shown)
            ++selectNumber;
        if (c.grouped)
            groupBy.append(qualified(c.table, c.field));
        if (c.sort == SqbSort::None)
            continue;
        // An aggregate sorts by its place in the select list; one not shown has no place
        // there and sorts by itself.
        QString item = c.function != SqbFunction::None && c.shown ? QString::number(selectNumber)
                                                                  : expression(c);
        if (c.sort == SqbSort::Desc)
            item += QStringLiteral(" DESC");
        orderBy.append(item);
    }

    QStringList lines;
    appendClause(lines, QStringLiteral("SELECT  "), select, QStringLiteral(", "));
    appendClause(lines, QStringLiteral("FROM  "), fromItems, QStringLiteral(", "));
    appendClause(lines, QStringLiteral("WHERE  "), where, QStringLiteral(" AND "));
    appendClause(lines, QStringLiteral("GROUP BY  "), groupBy, QStringLiteral(", "));
    appendClause(lines, QStringLiteral("ORDER BY  "), orderBy, QStringLiteral(", "));
    return lines;
}

} // namespace vq
