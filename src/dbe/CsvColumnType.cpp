/*
 * Infers a CSV column's field kind from its values. add() is called once per value; empty values
 * are ignored, and each call can only clear candidate flags (integer, number, boolean, date,
 * date-time) while keeping the longest length. ASCII byte values are tested directly, and other
 * bytes are decoded and tested as text. kind() picks the first surviving candidate in that order,
 * falling back to String, or to Memo past 255 characters. def() adds the size, which only String
 * carries.
 */
#include "dbe/CsvColumnType.h"

#include "dbe/FieldValues.h"
#include "kernel/TextDecoding.h"

#include <QDateTime>

#include <charconv>

namespace vq::dbe {

namespace {

// Values longer than this make the column Memo instead of String.
constexpr int longestString = 255;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Digits after an optional sign, without a leading zero unless the zero stands alone.
qsizetype wholeDigits(QByteArrayView text, qsizetype from)
{
    qsizetype i = from;
    while (i < text.size() && isDigit(text.at(i)))
        ++i;
    // A leading zero is refused, so "007" gives -1 while "0" counts as one digit. The result can
    // be 0 when there are no digits.
    if (i - from > 1 && text.at(from) == '0')
        return -1;
    return i - from;
}

// Whether a date could be read from `text` at all: parsing is left for the few that might.
bool mayBeDate(QByteArrayView text)
{
    // Only values of at least 10 characters, with dashes at positions 4 and 7 or slashes at 2 and
    // 5, go on to the full date parse.
    const QByteArrayView t = text.trimmed();
    return t.size() >= 10
           && ((t.at(4) == '-' && t.at(7) == '-') || (t.at(2) == '/' && t.at(5) == '/'));
}

} // namespace

bool CsvColumnType::isInteger(QByteArrayView text)
{
    const qsizetype start = (!text.isEmpty() && (text.at(0) == '-' || text.at(0) == '+')) ? 1 : 0;
    const qsizetype digits = wholeDigits(text, start);
    // At least one digit is required, with no leading zero and nothing after the digits; "+12"
    // passes this step while "12a" does not.
    if (digits <= 0 || start + digits != text.size())
        return false;
    qint64 value = 0;
    // A '+' is skipped because std::from_chars does not accept it, while '-' is kept. A value
    // beyond the qint64 range fails with an error, so it is not an integer.
    const char *first = text.data() + (text.at(0) == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool CsvColumnType::isNumber(QByteArrayView text)
{
    // "-12.50" gives 2 whole digits and 2 fraction digits and is accepted; ".5" and "1." are
    // accepted too.
    qsizetype i = (!text.isEmpty() && (text.at(0) == '-' || text.at(0) == '+')) ? 1 : 0;
    const qsizetype whole = wholeDigits(text, i);
    // A leading zero fails here as well ("01.5"), while "0.5" passes.
    if (whole < 0)
        return false;
    i += whole;
    qsizetype fraction = 0;
    if (i < text.size() && text.at(i) == '.') {
        ++i;
        while (i < text.size() && isDigit(text.at(i))) {
            ++i;
            ++fraction;
        }
    }
    // Beyond 15 digits a double no longer holds the text exactly (account numbers, barcodes).
    if (whole + fraction == 0 || whole + fraction > 15)
        return false;
    if (i < text.size() && (text.at(i) == 'e' || text.at(i) == 'E')) {
        ++i;
        if (i < text.size() && (text.at(i) == '-' || text.at(i) == '+'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < text.size() && isDigit(text.at(i)))
            ++i;
        // An 'e' must be followed by digits: "12e" and "12e+" fail.
        if (i == exponentStart)
            return false;
    }
    // Any character left over, such as in "1.2.3" or "12 kg", rules the number out.
    return i == text.size();
}

bool CsvColumnType::isBoolean(const QString &text)
{
    return text.compare(u"true", Qt::CaseInsensitive) == 0
           || text.compare(u"false", Qt::CaseInsensitive) == 0;
}

void CsvColumnType::add(QByteArrayView value)
{
    if (value.isEmpty())
        return;
    // The text overload handles such values, so they are counted by characters instead of bytes.
    if (!isAscii(value)) { // rare in anything but texts, which only need their length
        add(decodeUtf8OrLatin1(value));
        return;
    }
    m_seen = true;
    // For ASCII, the byte count equals the character count.
    m_maxLength = qMax(m_maxLength, int(value.size()));
    if (m_integer)
        m_integer = isInteger(value);
    if (m_number)
        m_number = isNumber(value);
    if (m_boolean)
        m_boolean =
            (value.size() == 4 || value.size() == 5) && isBoolean(QString::fromLatin1(value));
    // Once one value lacks the date shape, both date flags are cleared for good.
    if ((m_date || m_dateTime) && !mayBeDate(value))
        m_date = m_dateTime = false;
    if (m_date || m_dateTime)
        addDate(QString::fromLatin1(value));
}

void CsvColumnType::add(const QString &value)
{
    if (value.isEmpty())
        return;
    m_seen = true;
    m_maxLength = qMax(m_maxLength, int(value.size()));
    // Numbers are ASCII: a text with any other character is none.
    bool ascii = true;
    for (const QChar c : value)
        ascii = ascii && c.unicode() < 0x80;
    if (m_integer)
        m_integer = ascii && isInteger(value.toLatin1());
    if (m_number)
        m_number = ascii && isNumber(value.toLatin1());
    if (m_boolean)
        m_boolean = isBoolean(value);
    addDate(value);
}

void CsvColumnType::addDate(const QString &value)
{
    if (m_date)
        m_date = parseDate(value).isValid();
    if (m_dateTime) {
        QDate date;
        QTime time;
        // The parts are thrown away; only whether the parse succeeds matters.
        m_dateTime = parseDateTimeParts(value, &date, &time);
    }
}

FieldKind CsvColumnType::kind() const
{
    // A column with no non-empty value is String, and def gives it size 1.
    if (!m_seen)
        return FieldKind::String;
    // Integer is tested first because integers of up to 15 digits also pass isNumber.
    if (m_integer)
        return FieldKind::Integer;
    if (m_number)
        return FieldKind::Float;
    if (m_boolean)
        return FieldKind::Boolean;
    if (m_date)
        return FieldKind::Date;
    if (m_dateTime)
        return FieldKind::DateTime;
    // A longest value of 300 characters makes the column Memo, while 255 keeps it String.
    return m_maxLength > longestString ? FieldKind::Memo : FieldKind::String;
}

FieldDef CsvColumnType::def(const QString &name) const
{
    const FieldKind k = kind();
    if (!m_seen)
        return {name, k, 1};
    // Only String carries a size, for example a longest value of 40 gives String of size 40.
    return {name, k, k == FieldKind::String ? m_maxLength : 0};
}

} // namespace vq::dbe
