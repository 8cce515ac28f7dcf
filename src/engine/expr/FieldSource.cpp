/*
 * Gives a field's default display text from the value's runtime type. Dates, date-times and times
 * go through the shared text helpers.
 */
#include "engine/expr/FieldSource.h"

#include "engine/expr/DateTimeText.h"

namespace vq {

QString FieldSource::fieldDisplayText(int index) const
{
    const QVariant value = fieldValue(index);
    switch (value.typeId()) {
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::QDateTime:
        return dateTimeText(value.toDateTime());
    case QMetaType::QTime:
        return timeText(value.toTime());
    default:
        break;
    }
    // Any other type falls to QVariant's own conversion, including a null value, which gives an
    // empty string.
    return value.toString();
}

} // namespace vq
