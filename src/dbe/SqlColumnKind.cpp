/*
 * Maps the Qt meta type that a driver reports for a result column to a field kind, for use when
 * nothing better is known about the column.
 */
#include "dbe/SqlColumnKind.h"

#include <QSqlField>

namespace vq::dbe {

FieldKind sqlColumnKind(const QSqlField &field)
{
    switch (field.metaType().id()) {
    case QMetaType::Bool:
        return FieldKind::Boolean;
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return FieldKind::SmallInt;
    // Unsigned 8- and 16-bit types become Word and their signed forms SmallInt; every wider
    // integer, unsigned 64-bit included, is Integer.
    case QMetaType::UShort:
    case QMetaType::UChar:
        return FieldKind::Word;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return FieldKind::Integer;
    case QMetaType::Float:
    case QMetaType::Double:
        return FieldKind::Float;
    case QMetaType::QDate:
        return FieldKind::Date;
    case QMetaType::QTime:
        return FieldKind::Time;
    case QMetaType::QDateTime:
        return FieldKind::DateTime;
    case QMetaType::QByteArray:
        return FieldKind::Blob;
    default:
        // Every other type, text included, is a String, or a Memo when the reported length exceeds
        // 255; a length of 255 or an unknown length stays String.
        return field.length() > 255 ? FieldKind::Memo : FieldKind::String;
    }
}

} // namespace vq::dbe
