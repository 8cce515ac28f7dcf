#pragma once

#include <QString>

#include <memory>
#include <optional>

class QMimeData;

namespace vq {

// What the builder's drags carry: a table name from the table list, or a field (table box and
// item index) from a box's check list.
struct SqbFieldRef
{
    QString table;
    int item = 0;
};

std::unique_ptr<QMimeData> tableMime(const QString &tableName);
std::optional<QString> tableFromMime(const QMimeData *mime);
std::unique_ptr<QMimeData> fieldMime(const SqbFieldRef &field);
std::optional<SqbFieldRef> fieldFromMime(const QMimeData *mime);

} // namespace vq
