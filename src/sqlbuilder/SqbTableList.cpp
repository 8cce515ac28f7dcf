/*
 * A drag-only list of table names whose drags carry the table MIME data that SqbCanvas accepts.
 */
#include "sqlbuilder/SqbTableList.h"

#include "sqlbuilder/SqbMime.h"

#include <QMimeData>

namespace vq {

SqbTableList::SqbTableList(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("SQBTables"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

void SqbTableList::setTableNames(const QStringList &names)
{
    clear();
    addItems(names);
}

QStringList SqbTableList::tableNames() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names.append(item(i)->text());
    return names;
}

QStringList SqbTableList::mimeTypes() const
{
    // The formats come from a throwaway tableMime, so the type string is defined only in SqbMime.
    return tableMime({})->formats();
}

QMimeData *SqbTableList::mimeData(const QList<QListWidgetItem *> &items) const
{
    if (items.isEmpty())
        return nullptr;
    // Only the first item is carried; release hands the object to the caller.
    return tableMime(items.first()->text()).release();
}

} // namespace vq
