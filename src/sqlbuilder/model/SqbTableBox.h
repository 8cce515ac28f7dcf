#pragma once

#include <QList>
#include <QPoint>
#include <QString>

namespace vq {

// One entry of a table box's check list: "*" first, then the table's fields in field order.
struct SqbItem
{
    QString name;
    bool ticked = false;
    bool linked = false; // takes part in a link: drawn bold

    bool operator==(const SqbItem &) const = default;
};

// A table placed on the model area. position is the box's top left in area coordinates
// (pixels, scroll offsets included).
struct SqbTableBox
{
    QString tableName;
    QString alias;
    QPoint position;
    QList<SqbItem> items;

    bool operator==(const SqbTableBox &) const = default;

    // Index of the item named field (exact match), or -1.
    int indexOf(const QString &field) const
    {
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).name == field)
                return i;
        return -1;
    }
};

} // namespace vq
