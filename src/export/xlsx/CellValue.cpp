/*
 * Decides whether a printed text is a date, a date-time or a number, and attaches a spreadsheet
 * number format that shows it the way it was printed. parse tries the date pattern first and then
 * the number reader. A text that neither accepts comes back as the default value, of kind Text
 * with an empty format.
 */
#include "export/xlsx/CellValue.h"

#include <QRegularExpression>

namespace vq {
namespace {

constexpr int kMaxDigits = 15;

// Groups 1–3 capture the day-first form and groups 4–6 the year-first form. Groups 7–9 capture the
// optional time after one blank. A non-empty group 1 tells which date form matched.
std::optional<CellValue> parseDate(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(?:(\d{2})/(\d{2})/(\d{4})|(\d{4})-(\d{2})-(\d{2})))"
                       R"((?: (\d{2}):(\d{2})(?::(\d{2}))?)?$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const bool dayFirst = m.capturedLength(1) > 0;
    const QDate date(m.captured(dayFirst ? 3 : 4).toInt(), m.captured(dayFirst ? 2 : 5).toInt(),
                     m.captured(dayFirst ? 1 : 6).toInt());
    // Impossible days, such as day 31 of month 2, and years before 1900 leave the whole text as
    // text.
    if (!date.isValid() || date.year() < 1900)
        return std::nullopt;
    CellValue value;
    // The format is always day-first, so a year-first text is also shown day-first.
    if (m.capturedLength(7) == 0) {
        value.kind = CellValue::Kind::Date;
        value.dateTime = QDateTime(date, QTime(0, 0));
        value.format = QStringLiteral("dd/mm/yyyy");
        return value;
    }
    const bool seconds = m.capturedLength(9) > 0;
    const QTime time(m.captured(7).toInt(), m.captured(8).toInt(),
                     seconds ? m.captured(9).toInt() : 0);
    // An hour above 23 or a minute above 59 makes the time invalid, and then the text stays text.
    if (!time.isValid())
        return std::nullopt;
    value.kind = CellValue::Kind::DateTime;
    value.dateTime = QDateTime(date, time);
    value.format =
        seconds ? QStringLiteral("dd/mm/yyyy hh:mm:ss") : QStringLiteral("dd/mm/yyyy hh:mm");
    return value;
}

// Digits and separators only, a digit at both ends.
std::optional<CellValue> parseNumber(QString text)
{
    QString prefix;
    bool negative = false;
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    }
    for (const char *currency : {"R$", "$"}) {
        if (text.startsWith(QLatin1String(currency))) {
            prefix = QLatin1String(currency);
            text = text.mid(prefix.size()).trimmed();
            break;
        }
    }
    if (!negative && !prefix.isEmpty() && text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    }
    if (text.isEmpty() || !text.front().isDigit() || !text.back().isDigit())
        return std::nullopt;
    int digits = 0;
    for (const QChar c : text) {
        // Only ASCII digits count here. A non-ASCII digit passes the end checks but is neither
        // counted nor a separator, so it rejects the text.
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c != QLatin1Char('.') && c != QLatin1Char(','))
            return std::nullopt;
    }
    if (digits > kMaxDigits)
        return std::nullopt;

    // Examples: "1.234,56" gives a comma decimal and a dot grouping; "1.234.567" repeats its only
    // separator, so the dot groups; "1.234" has one dot, so it reads as 1.234.
    const qsizetype lastDot = text.lastIndexOf(QLatin1Char('.'));
    const qsizetype lastComma = text.lastIndexOf(QLatin1Char(','));
    QChar decimal;
    QChar grouping;
    if (lastDot >= 0 && lastComma >= 0) {
        decimal = lastDot > lastComma ? QLatin1Char('.') : QLatin1Char(',');
        grouping = lastDot > lastComma ? QLatin1Char(',') : QLatin1Char('.');
    } else if (lastDot >= 0 || lastComma >= 0) {
        const QChar separator = lastDot >= 0 ? QLatin1Char('.') : QLatin1Char(',');
        (text.count(separator) > 1 ? grouping : decimal) = separator;
    }
    // For example, "1.2,3,4" has the comma last, so the comma is the decimal separator; it appears
    // twice, so the text is rejected.
    if (!decimal.isNull() && text.count(decimal) > 1)
        return std::nullopt;

    const qsizetype point = decimal.isNull() ? text.size() : text.indexOf(decimal);
    QString whole = text.left(point);
    const QString fraction = text.mid(point + 1);
    // The first group must have one to three digits and each later group exactly three.
    // "1,234,567" passes and "12,34,567" is rejected.
    if (!grouping.isNull()) {
        const QStringList groups = whole.split(grouping);
        if (groups.first().isEmpty() || groups.first().size() > 3)
            return std::nullopt;
        for (qsizetype i = 1; i < groups.size(); ++i)
            if (groups.at(i).size() != 3)
                return std::nullopt;
        whole.remove(grouping);
    }
    // Checked after grouping is removed: "007" is rejected, while "0,5" is accepted because its
    // whole part is just "0".
    if (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        return std::nullopt;

    CellValue value;
    value.kind = CellValue::Kind::Number;
    bool ok = false;
    // The value is rebuilt as "whole.fraction" with a dot, whatever the printed separators were; a
    // missing fraction becomes ".0".
    const QString decimals = fraction.isEmpty() ? QStringLiteral("0") : fraction;
    value.number = (whole + QLatin1Char('.') + decimals).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    if (negative)
        value.number = -value.number;
    // "R$ 1.234,56" gives the number 1234.56 and the format "R$ "#,##0.00, with R$ and its blank
    // in double quotes.
    QString format = grouping.isNull() ? QStringLiteral("0") : QStringLiteral("#,##0");
    if (!fraction.isEmpty())
        format += QLatin1Char('.') + QString(fraction.size(), QLatin1Char('0'));
    if (!prefix.isEmpty())
        format = QLatin1Char('"') + prefix + QStringLiteral(" \"") + format;
    value.format = format;
    return value;
}

} // namespace

CellValue CellValue::parse(const QString &text)
{
    // Trimming first matters because the date pattern is anchored at both ends and the number
    // reader checks the first and last characters.
    const QString trimmed = text.trimmed();
    if (auto date = parseDate(trimmed))
        return *date;
    if (auto number = parseNumber(trimmed))
        return *number;
    return CellValue{};
}

} // namespace vq
