#pragma once

#include <QString>
#include <QStringList>

namespace vq {

// A link between two fields of table boxes. Boxes are named by their table, since the model
// holds at most one box per table; items are indexes into the box's check list ("*" is 0).
struct SqbLink
{
    enum Join { Inner = 0, LeftOuter = 1, RightOuter = 2, FullOuter = 3 };

    QString table1;
    int item1 = 0;
    QString table2;
    int item2 = 0;
    QString field1;
    QString field2;
    int operatorIndex = 0; // 0 to 5, see operatorTexts()
    int joinType = Inner;  // 0 to 3

    bool operator==(const SqbLink &) const = default;

    bool joins(const QString &tableA, int itemA, const QString &tableB, int itemB) const
    {
        return (table1 == tableA && item1 == itemA && table2 == tableB && item2 == itemB)
               || (table1 == tableB && item1 == itemB && table2 == tableA && item2 == itemA);
    }
    bool uses(const QString &table, int item) const
    {
        return (table1 == table && item1 == item) || (table2 == table && item2 == item);
    }

    // "=", "<", ">", "<=", ">=", "<>": shown in the options dialog and written in SQL alike.
    static const QStringList &operatorTexts()
    {
        static const QStringList texts{QStringLiteral("="),  QStringLiteral("<"),
                                       QStringLiteral(">"),  QStringLiteral("<="),
                                       QStringLiteral(">="), QStringLiteral("<>")};
        return texts;
    }
    static const QStringList &joinCaptions()
    {
        static const QStringList texts{QStringLiteral("Inner"), QStringLiteral("Left Outer"),
                                       QStringLiteral("Right Outer"), QStringLiteral("Full Outer")};
        return texts;
    }
    // The FROM text between the two tables; empty for Inner, which becomes a WHERE condition.
    static const QStringList &joinSql()
    {
        static const QStringList texts{QString(), QStringLiteral(" LEFT OUTER JOIN "),
                                       QStringLiteral(" RIGHT OUTER JOIN "),
                                       QStringLiteral(" FULL OUTER JOIN ")};
        return texts;
    }
};

} // namespace vq
