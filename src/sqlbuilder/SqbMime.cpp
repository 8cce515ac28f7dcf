/*
 * Encodes and decodes the query builder's two custom drag formats. A table name is stored as UTF-8
 * bytes. A field is stored as its item number, then its table name. Each from-function returns
 * nullopt for null data or for data without its format.
 */
#include "sqlbuilder/SqbMime.h"

#include <QMimeData>

namespace vq {

namespace {

const QString tableType = QStringLiteral("application/x-vortiq-sqb-table");
const QString fieldType = QStringLiteral("application/x-vortiq-sqb-field");

} // namespace

std::unique_ptr<QMimeData> tableMime(const QString &tableName)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(tableType, tableName.toUtf8());
    return mime;
}

std::optional<QString> tableFromMime(const QMimeData *mime)
{
    if (!mime || !mime->hasFormat(tableType))
        return std::nullopt;
    return QString::fromUtf8(mime->data(tableType));
}

std::unique_ptr<QMimeData> fieldMime(const SqbFieldRef &field)
{
    auto mime = std::make_unique<QMimeData>();
    // Item first, then a newline, then the table: item 3 of table orders becomes 3, a newline,
    // orders.
    mime->setData(fieldType, (QString::number(field.item) + u'\n' + field.table).toUtf8());
    return mime;
}

std::optional<SqbFieldRef> fieldFromMime(const QMimeData *mime)
{
    if (!mime || !mime->hasFormat(fieldType))
        return std::nullopt;
    const QString text = QString::fromUtf8(mime->data(fieldType));
    const qsizetype cut = text.indexOf(u'\n');
    bool ok = false;
    const int item = text.left(cut).toInt(&ok);
    // Requires the newline and a numeric part before it; everything after the first newline is the
    // table name.
    if (cut < 0 || !ok)
        return std::nullopt;
    return SqbFieldRef{text.mid(cut + 1), item};
}

} // namespace vq
