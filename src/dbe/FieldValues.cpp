/*
 * Turns driver values into each field kind's C++ type, and typed values back into two kinds of
 * text: Brazilian-style display text and locale-free plain text. typedValue dispatches by kind to
 * small converters and to hand-written date and time parsers. Each converter returns the raw value
 * untouched when conversion fails. The parsers share number() for fixed-width digit runs, and
 * parseDateTime builds on parseDateTimeParts, which reuses dateOf and timeOf. displayText and
 * plainText switch on the value's own type, so a value typedValue left unconverted is written as
 * that type.
 */
#include "dbe/FieldValues.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace vq::dbe {

namespace {

// One Portuguese (Brazil) locale, built on first use and then shared; it omits group separators,
// so 1234.5 shows as "1234,5".
const QLocale &brazil()
{
    static const QLocale locale = [] {
        QLocale l(QLocale::Portuguese, QLocale::Brazil);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

// Integral doubles within qint64 range become qint64 (3.0 gives 3), while fractional, infinite or
// out-of-range doubles such as 3.5 come back unchanged. Other values convert through toLongLong,
// strings trimmed first (" 42 " gives 42), or come back unchanged.
QVariant toInteger(const QVariant &raw)
{
    bool ok = false;
    if (raw.typeId() == QMetaType::Double || raw.typeId() == QMetaType::Float) {
        const double d = raw.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18)
            return QVariant(qint64(d));
        return raw;
    }
    const qint64 v = raw.typeId() == QMetaType::QString ? raw.toString().trimmed().toLongLong(&ok)
                                                        : raw.toLongLong(&ok);
    return ok ? QVariant(v) : raw;
}

QVariant toFloat(const QVariant &raw)
{
    bool ok = false;
    double v = 0;
    if (raw.typeId() == QMetaType::QString) {
        // Server money texts carry symbols and group separators ("$1,234.50").
        QString text = raw.toString().trimmed();
        v = text.toDouble(&ok);
        // When the plain parse fails, everything but digits, points and minus signs is dropped, so
        // "$1,234.50" becomes "1234.50".
        if (!ok) {
            text.remove(QRegularExpression(QStringLiteral("[^0-9.\\-]")));
            v = text.toDouble(&ok);
        }
    } else {
        v = raw.toDouble(&ok);
    }
    return ok ? QVariant(v) : raw;
}

QVariant toBoolean(const QVariant &raw)
{
    switch (raw.typeId()) {
    case QMetaType::Bool:
        return raw;
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QVariant(raw.toLongLong() != 0);
    default:
        break;
    }
    // Any other type is read as text without regard to case: "T", "true" and "1" give true; "f",
    // "false" and "0" give false; anything else, such as "yes", is returned unchanged.
    const QString text = raw.toString().trimmed().toLower();
    if (text == u"1" || text == u"true" || text == u"t")
        return QVariant(true);
    if (text == u"0" || text == u"false" || text == u"f")
        return QVariant(false);
    return raw;
}

} // namespace

// Hand-made parsers: these run for every date of every row, where QDate::fromString with a
// format string costs more than the rest of reading the row.
namespace {

// Reads exactly `count` decimal digits starting at `from`. Returns false, leaving *value
// untouched, when the text is too short or a character is not a digit. For example, "0930" read
// whole gives 930.
bool number(QStringView text, qsizetype from, qsizetype count, int *value)
{
    if (from + count > text.size())
        return false;
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
    }
    *value = v;
    return true;
}

// Accepts only ten-character texts, either yyyy-MM-dd or dd/MM/yyyy; QDate itself gives an invalid
// date for impossible parts such as month 13.
QDate dateOf(QStringView t)
{
    int y = 0, m = 0, d = 0;
    if (t.size() != 10)
        return {};
    if (t[4] == u'-' && t[7] == u'-' && number(t, 0, 4, &y) && number(t, 5, 2, &m)
        && number(t, 8, 2, &d))
        return QDate(y, m, d);
    if (t[2] == u'/' && t[5] == u'/' && number(t, 0, 2, &d) && number(t, 3, 2, &m)
        && number(t, 6, 4, &y))
        return QDate(y, m, d);
    return {};
}

// H:mm, HH:mm, HH:mm:ss, HH:mm:ss.zzz (further fraction digits ignored).
QTime timeOf(QStringView t)
{
    // The hour takes one or two digits, so the first colon must be at index 1 or 2; the minutes
    // take exactly two.
    const qsizetype colon = t.indexOf(u':');
    int h = 0, m = 0, s = 0, ms = 0;
    if ((colon != 1 && colon != 2) || !number(t, 0, colon, &h) || !number(t, colon + 1, 2, &m))
        return {};
    // After the minutes only ":ss" may follow, and after that only "." and digits; any other
    // trailing character makes the time invalid.
    qsizetype i = colon + 3;
    if (i < t.size()) {
        if (t[i] != u':' || !number(t, i + 1, 2, &s))
            return {};
        i += 3;
        if (i < t.size()) {
            if (t[i] != u'.' || i + 1 >= t.size())
                return {};
            int digits = 0;
            for (qsizetype k = i + 1; k < t.size(); ++k) {
                const char16_t c = t[k].unicode();
                if (c < u'0' || c > u'9')
                    return {};
                // Only the first three fraction digits count, and fewer are scaled up: ".5" gives
                // ms 5, then 50, then 500, while ".123456" gives 123.
                if (digits++ < 3)
                    ms = ms * 10 + (c - u'0');
            }
            for (; digits < 3; ++digits)
                ms *= 10;
        }
    }
    return QTime(h, m, s, ms);
}

} // namespace

QDate parseDate(const QString &text)
{
    return dateOf(QStringView(text).trimmed()); // a time part would be lost: only dates
}

QTime parseTime(const QString &text)
{
    return timeOf(QStringView(text).trimmed());
}

bool parseDateTimeParts(const QString &text, QDate *date, QTime *time)
{
    const QStringView t = QStringView(text).trimmed();
    // The first ten characters must be a date. A bare date means midnight; otherwise a space or
    // "T" must separate it from a time that timeOf accepts.
    if (t.size() < 10)
        return false;
    *date = dateOf(t.left(10));
    if (!date->isValid())
        return false;
    if (t.size() == 10) {
        *time = QTime(0, 0);
        return true;
    }
    if (t[10] != u' ' && t[10] != u'T')
        return false;
    *time = timeOf(t.mid(11));
    return time->isValid();
}

QDateTime parseDateTime(const QString &text)
{
    QDate date;
    QTime time;
    if (!parseDateTimeParts(text, &date, &time))
        return {};
    // The zone object saves asking the C library, which looks at the zone file each time.
    static const QTimeZone local = QTimeZone::systemTimeZone();
    // The zone is read once per process, so a later change of the system zone is not seen here.
    return QDateTime(date, time, local);
}

QString dateTimeText(const QDate &date, const QTime &time)
{
    // Milliseconds are written only when nonzero; timeOf reads either form back.
    const QString format =
        time.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss");
    return date.toString(Qt::ISODate) + u' ' + time.toString(format);
}

QVariant typedValue(FieldKind kind, const QVariant &raw)
{
    // NULL and invalid inputs both become a null QVariant, whatever the kind.
    if (raw.isNull() || !raw.isValid())
        return {};
    switch (kind) {
    case FieldKind::String:
    case FieldKind::Memo:
        // Byte arrays are decoded as UTF-8; other types use QVariant's own text conversion.
        if (raw.typeId() == QMetaType::QByteArray)
            return QString::fromUtf8(raw.toByteArray());
        return raw.toString();
    case FieldKind::Integer:
    case FieldKind::SmallInt:
    case FieldKind::Word:
        return toInteger(raw);
    case FieldKind::Float:
    case FieldKind::Currency:
    case FieldKind::Bcd:
        return toFloat(raw);
    case FieldKind::Boolean:
        return toBoolean(raw);
    case FieldKind::Date: {
        if (raw.typeId() == QMetaType::QDate)
            return raw;
        // A date-and-time keeps only its date; any other value is parsed as ISO or dd/MM/yyyy
        // text.
        if (raw.typeId() == QMetaType::QDateTime)
            return raw.toDateTime().date();
        const QDate d = parseDate(raw.toString());
        return d.isValid() ? QVariant(d) : raw;
    }
    case FieldKind::Time: {
        if (raw.typeId() == QMetaType::QTime)
            return raw;
        const QTime t = parseTime(raw.toString());
        return t.isValid() ? QVariant(t) : raw;
    }
    case FieldKind::DateTime: {
        if (raw.typeId() == QMetaType::QDateTime)
            return raw;
        // A bare date becomes that date at midnight.
        if (raw.typeId() == QMetaType::QDate)
            return QDateTime(raw.toDate(), QTime(0, 0));
        const QDateTime dt = parseDateTime(raw.toString());
        return dt.isValid() ? QVariant(dt) : raw;
    }
    case FieldKind::Blob:
    case FieldKind::Graphic:
        return raw.toByteArray();
    case FieldKind::Other:
        break;
    }
    return raw;
}

QString displayText(FieldKind kind, const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    // The value's type, not the kind, chooses the format. The kind only picks the label for binary
    // values and the currency form for doubles, so an integer held in a Currency field falls to
    // the default text.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::QByteArray:
        return kind == FieldKind::Graphic ? QStringLiteral("(Imagem)") : QStringLiteral("(BLOB)");
    case QMetaType::Double:
        // Currency uses a locale that keeps group separators and two decimals, so 1234.5 gives "R$
        // 1.234,50". Other doubles use the shortest form that reads back exactly, with a decimal
        // comma.
        if (kind == FieldKind::Currency)
            return QStringLiteral("R$ ")
                   + QLocale(QLocale::Portuguese, QLocale::Brazil)
                         .toString(value.toDouble(), 'f', 2);
        return brazil().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

QString plainText(FieldKind kind, const QVariant &value)
{
    // The output depends on the value's type alone. Doubles use the shortest round-trip form with
    // a decimal point, and binary values become Base64 carried as Latin-1 text.
    Q_UNUSED(kind);
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        return t.toString(t.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dateTimeText(dt.date(), dt.time());
    }
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray().toBase64());
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

} // namespace vq::dbe
