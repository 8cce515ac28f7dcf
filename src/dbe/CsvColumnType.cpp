#include "dbe/CsvColumnType.h"

#include "dbe/FieldValues.h"

#include <QDateTime>

namespace vq::dbe {

namespace {

constexpr int longestString = 255;

// Digits after an optional sign, without a leading zero unless the zero stands alone.
qsizetype wholeDigits(const QString &text, qsizetype from)
{
    qsizetype i = from;
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
        ++i;
    if (i - from > 1 && text.at(from) == u'0')
        return -1;
    return i - from;
}

} // namespace

bool CsvColumnType::isInteger(const QString &text)
{
    const qsizetype start = (!text.isEmpty() && (text.at(0) == u'-' || text.at(0) == u'+')) ? 1 : 0;
    const qsizetype digits = wholeDigits(text, start);
    if (digits <= 0 || start + digits != text.size())
        return false;
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

bool CsvColumnType::isNumber(const QString &text)
{
    qsizetype i = (!text.isEmpty() && (text.at(0) == u'-' || text.at(0) == u'+')) ? 1 : 0;
    const qsizetype whole = wholeDigits(text, i);
    if (whole < 0)
        return false;
    i += whole;
    qsizetype fraction = 0;
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128) {
            ++i;
            ++fraction;
        }
    }
    // Beyond 15 digits a double no longer holds the text exactly (account numbers, barcodes).
    if (whole + fraction == 0 || whole + fraction > 15)
        return false;
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
            ++i;
        if (i == exponentStart)
            return false;
    }
    return i == text.size();
}

bool CsvColumnType::isBoolean(const QString &text)
{
    return text.compare(u"true", Qt::CaseInsensitive) == 0
           || text.compare(u"false", Qt::CaseInsensitive) == 0;
}

void CsvColumnType::add(const QString &value)
{
    if (value.isEmpty())
        return;
    m_seen = true;
    m_maxLength = qMax(m_maxLength, int(value.size()));
    if (m_integer)
        m_integer = isInteger(value);
    if (m_number)
        m_number = isNumber(value);
    if (m_boolean)
        m_boolean = isBoolean(value);
    if (m_date)
        m_date = parseDate(value).isValid();
    if (m_dateTime) {
        QDate date;
        QTime time;
        m_dateTime = parseDateTimeParts(value, &date, &time);
    }
}

FieldDef CsvColumnType::def(const QString &name) const
{
    if (!m_seen)
        return {name, FieldKind::String, 1};
    if (m_integer)
        return {name, FieldKind::Integer, 0};
    if (m_number)
        return {name, FieldKind::Float, 0};
    if (m_boolean)
        return {name, FieldKind::Boolean, 0};
    if (m_date)
        return {name, FieldKind::Date, 0};
    if (m_dateTime)
        return {name, FieldKind::DateTime, 0};
    if (m_maxLength > longestString)
        return {name, FieldKind::Memo, 0};
    return {name, FieldKind::String, m_maxLength};
}

} // namespace vq::dbe
