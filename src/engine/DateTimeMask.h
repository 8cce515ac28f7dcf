#pragma once

#include <QDateTime>
#include <QString>

namespace vq {

// The date-time mask language of data texts' Mask on date, time and date-time fields. Letters
// are read without regard to case:
// - d, dd: day (dd with a leading zero); ddd, dddd: short and long day name; ddddd: the short
//   date; dddddd: the long date;
// - m, mm: month; mmm, mmmm: short and long month name; right after an hour (h, hh, with
//   blanks or separators between) or right before seconds, m and mm are minutes instead;
// - yy, yyyy: year in two or four digits;
// - h, hh: hour; n, nn: minutes; s, ss: seconds; z, zzz: milliseconds;
// - am/pm, a/p: 12-hour clock with that marker (in the mask's letter case); ampm: AM or PM;
// - c: the short date and, when the time is not midnight, the time; t: the short time
//   (hh:mm); tt: the long time;
// - "/" and ":" print the date and time separators ("/" and ":"); text in single or double
//   quotes prints as written; any other character prints itself.
// Names come from the default locale. An unclosed quote prints the rest of the mask as text.
QString formatDateTimeMask(const QString &mask, const QDateTime &value);

// The short time of system-data elements (format "t"): hours and minutes, "14:05".
QString shortTimeText(const QTime &time);

} // namespace vq
