#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace vq {

// Date and time texts of expressions (TIME, DATE, AppStartTime, AppStartDate, date fields):
// the locale's short date format with four-digit years and its long time format without the
// time zone. An invalid date or time gives an empty text.
QString dateText(const QDate &date);
QString timeText(const QTime &time);
// The date text, a blank and the time text.
QString dateTimeText(const QDateTime &dateTime);

} // namespace vq
