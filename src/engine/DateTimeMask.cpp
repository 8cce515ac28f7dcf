/*
 * Formats a date-time by a letter mask in one left-to-right scan: quoted text is copied, clock
 * markers are matched, then the run of each letter picks a field. afterHour carries state from an
 * hour to the next letter so that m there means minutes. The 12-hour clock is chosen once for the
 * whole mask before the scan, and names and AM/PM texts come from the default locale.
 */
#include "engine/DateTimeMask.h"

#include "engine/expr/DateTimeText.h"

#include <QLocale>

namespace vq {

namespace {

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// How many times `c` repeats from `i` on, letter case ignored.
qsizetype runLength(const QString &mask, qsizetype i, QChar c)
{
    // Callers pass `c` already lowered, so "Dd" counts as a run of two.
    qsizetype n = 0;
    while (i + n < mask.size() && mask.at(i + n).toLower() == c)
        ++n;
    return n;
}

bool startsWithAt(const QString &mask, qsizetype i, QLatin1StringView text)
{
    // mid() stops at the end of the mask, so a tail shorter than `text` just fails to match.
    return QStringView(mask).mid(i, text.size()).compare(text, Qt::CaseInsensitive) == 0;
}

bool hasClockMarker(const QString &mask)
{
    // A marker anywhere switches every h of the mask to the 12-hour clock: "hh:nn am/pm" at 14:05
    // gives "02:05 pm".
    return mask.contains(QLatin1String("am/pm"), Qt::CaseInsensitive)
           || mask.contains(QLatin1String("a/p"), Qt::CaseInsensitive)
           || mask.contains(QLatin1String("ampm"), Qt::CaseInsensitive);
}

// Whether the "m" run at i is followed by seconds (only separators and blanks between).
bool secondsFollow(const QString &mask, qsizetype i)
{
    for (; i < mask.size(); ++i) {
        const QChar c = mask.at(i).toLower();
        if (c == u's')
            return true;
        // Any other letter ends the search, so in "m/d/yyyy" the d keeps m a month, while "mm:ss"
        // makes it minutes.
        if (c != u':' && c != u' ' && c != u'm' && c != u'.')
            return false;
    }
    return false;
}

} // namespace

QString shortTimeText(const QTime &time)
{
    // An invalid time prints nothing rather than negative numbers.
    if (!time.isValid())
        return {};
    return twoDigits(time.hour()) + u':' + twoDigits(time.minute());
}

QString formatDateTimeMask(const QString &mask, const QDateTime &value)
{
    const QLocale locale;
    const QDate date = value.date();
    const QTime time = value.time();
    const bool twelveHour = hasClockMarker(mask);
    QString out;
    bool afterHour = false; // a following m is minutes
    for (qsizetype i = 0; i < mask.size();) {
        const QChar c = mask.at(i);
        const QChar lower = c.toLower();
        // Quoted text is copied without its quotes: "'at' hh" prints "at 14"; with no closing
        // quote mid(i + 1, -1) takes the rest and the scan ends.
        if (c == u'\'' || c == u'"') {
            const qsizetype end = mask.indexOf(c, i + 1);
            out += mask.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? mask.size() : end + 1;
            continue;
        }
        // Markers are tested before the letter runs so that the m of "am/pm" and "ampm" is not
        // read as a month or minutes.
        if (startsWithAt(mask, i, QLatin1String("am/pm"))) {
            // The case of the marker's first letter decides: "AM/PM" gives "PM", "am/pm" gives
            // "pm".
            const bool upper = mask.at(i).isUpper();
            const QString marker = time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            out += upper ? marker.toUpper() : marker;
            i += 5;
            continue;
        }
        if (startsWithAt(mask, i, QLatin1String("a/p"))) {
            const QChar marker = time.hour() < 12 ? u'a' : u'p';
            out += mask.at(i).isUpper() ? marker.toUpper() : marker;
            i += 3;
            continue;
        }
        if (startsWithAt(mask, i, QLatin1String("ampm"))) {
            out += time.hour() < 12 ? locale.amText() : locale.pmText();
            i += 4;
            continue;
        }
        // n counts the whole run, but each case consumes at most the letters it knows: "ddddddd"
        // prints the long date (six d) and then the day number.
        const qsizetype n = runLength(mask, i, lower);
        switch (lower.unicode()) {
        case u'c':
            out += dateText(date);
            // At midnight only the date prints.
            if (time.isValid() && time != QTime(0, 0))
                out += u' ' + timeText(time);
            afterHour = false;
            i += 1;
            continue;
        case u'd':
            if (n >= 6)
                out += locale.toString(date, QLocale::LongFormat);
            else if (n == 5)
                out += dateText(date);
            else if (n == 4)
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (n == 3)
                out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += n == 2 ? twoDigits(date.day()) : QString::number(date.day());
            i += std::min<qsizetype>(n, 6);
            afterHour = false;
            continue;
        case u'm': {
            const qsizetype used = std::min<qsizetype>(n, 4);
            // After an hour only separators pass afterHour on, since the default case leaves it
            // set: "hh:mm" gives minutes, "mm:ss" too through secondsFollow, while mmm and mmmm
            // are always month names.
            if (used <= 2 && (afterHour || secondsFollow(mask, i + used))) {
                out += used == 2 ? twoDigits(time.minute()) : QString::number(time.minute());
            } else if (used == 4) {
                out += locale.monthName(date.month(), QLocale::LongFormat);
            } else if (used == 3) {
                out += locale.monthName(date.month(), QLocale::ShortFormat);
            } else {
                out += used == 2 ? twoDigits(date.month()) : QString::number(date.month());
            }
            afterHour = false;
            i += used;
            continue;
        }
        case u'y':
            // Three or more y give four digits, one or two give two: 2024 prints "24" for "y" and
            // "2024" for "yyy", and the whole run is consumed.
            out += n >= 3 ? QString::number(date.year()).rightJustified(4, u'0')
                          : twoDigits(date.year() % 100);
            i += n;
            afterHour = false;
            continue;
        case u'h': {
            int hour = time.hour();
            if (twelveHour)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            out += n >= 2 ? twoDigits(hour) : QString::number(hour);
            i += std::min<qsizetype>(n, 2);
            afterHour = true;
            continue;
        }
        case u'n':
            out += n >= 2 ? twoDigits(time.minute()) : QString::number(time.minute());
            i += std::min<qsizetype>(n, 2);
            afterHour = false;
            continue;
        case u's':
            out += n >= 2 ? twoDigits(time.second()) : QString::number(time.second());
            i += std::min<qsizetype>(n, 2);
            afterHour = false;
            continue;
        case u'z':
            // z and zz print the milliseconds as they are; zzz pads to three digits, so 5 ms gives
            // "005".
            out += n >= 3 ? QString::number(time.msec()).rightJustified(3, u'0')
                          : QString::number(time.msec());
            i += std::min<qsizetype>(n, 3);
            afterHour = false;
            continue;
        case u't':
            // tt is the long time from timeText; a single t is the "hh:mm" short time.
            out += n >= 2 ? timeText(time) : shortTimeText(time);
            i += std::min<qsizetype>(n, 2);
            afterHour = false;
            continue;
        default:
            out += c; // separators and blanks keep "h:m" reading as minutes
            i += 1;
            continue;
        }
    }
    return out;
}

} // namespace vq
