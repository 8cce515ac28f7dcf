#include "dbe/FieldValues.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace vq::dbe {

namespace {

const QLocale &brazil()
{
    static const QLocale locale = [] {
        QLocale l(QLocale::Portuguese, QLocale::Brazil);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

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
    if (raw.typeId() == QMetaType::Bool)
        return raw;
    const QString text = raw.toString().trimmed().toLower();
    if (text == u"1" || text == u"true" || text == u"t")
        return QVariant(true);
    if (text == u"0" || text == u"false" || text == u"f")
        return QVariant(false);
    return raw;
}

} // namespace

QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() != 10)
        return {}; // a time part would be lost
    const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d : QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

QTime parseTime(const QString &text)
{
    const QString t = text.trimmed();
    QTime time = QTime::fromString(t, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QTime::fromString(t, QStringLiteral("H:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(t, QStringLiteral("H:mm"));
    return time;
}

QDateTime parseDateTime(const QString &text)
{
    QString t = text.trimmed();
    if (t.size() < 10)
        return {};
    const QDate date = parseDate(t.left(10));
    if (!date.isValid())
        return {};
    if (t.size() == 10)
        return QDateTime(date, QTime(0, 0));
    const QChar separator = t.at(10);
    if (separator != u' ' && separator != u'T')
        return {};
    const QTime time = parseTime(t.mid(11));
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}

QVariant typedValue(FieldKind kind, const QVariant &raw)
{
    if (raw.isNull() || !raw.isValid())
        return {};
    switch (kind) {
    case FieldKind::String:
    case FieldKind::Memo:
        return raw.typeId() == QMetaType::QByteArray ? QVariant(QString::fromUtf8(raw.toByteArray()))
                                                     : QVariant(raw.toString());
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
        if (raw.typeId() == QMetaType::QDate)
            return QDateTime(raw.toDate(), QTime(0, 0));
        const QDateTime dt = parseDateTime(raw.toString());
        return dt.isValid() ? QVariant(dt) : raw;
    }
    case FieldKind::Blob:
    case FieldKind::Graphic:
        return raw.toByteArray();
    }
    return raw;
}

QString displayText(FieldKind kind, const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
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
        if (kind == FieldKind::Currency)
            return QStringLiteral("R$ ") + QLocale(QLocale::Portuguese, QLocale::Brazil)
                                                .toString(value.toDouble(), 'f', 2);
        return brazil().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

QString plainText(FieldKind kind, const QVariant &value)
{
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
        return dt.date().toString(Qt::ISODate) + u' '
               + dt.time().toString(dt.time().msec() ? QStringLiteral("HH:mm:ss.zzz")
                                                     : QStringLiteral("HH:mm:ss"));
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
