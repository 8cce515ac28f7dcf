/*
 * Builds expression texts for dates and times from the default locale's formats, giving empty text
 * for invalid input; dateTimeText joins the other two.
 */
#include "engine/expr/DateTimeText.h"

#include <QLocale>
#include <QRegularExpression>

namespace vq {

QString dateText(const QDate &date)
{
    if (!date.isValid())
        return {};
    // For example, "M/d/yy" becomes "M/d/yyyy".
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Two-digit years are ambiguous on reports that span decades.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(date, format);
}

QString timeText(const QTime &time)
{
    if (!time.isValid())
        return {};
    // Drops the standalone "t" zone field and the blanks before it: "h:mm:ss AP t" gives "h:mm:ss
    // AP".
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt\\b"));
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(zone);
    return QLocale().toString(time, format.trimmed());
}

QString dateTimeText(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    return dateText(dateTime.date()) + QLatin1Char(' ') + timeText(dateTime.time());
}

} // namespace vq
