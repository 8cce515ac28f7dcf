/*
 * Turns CSV bytes into a header and data records, and hands out records as field sources. parse
 * decodes the bytes with decode, picks the separator from the header line with separatorOf and
 * splits the text with records. It then takes the first record as the header and pads each shorter
 * data record with empty fields; load only reads a file and passes its bytes on. After parse,
 * every stored record has exactly the header's field count, which record relies on when it indexes
 * values by header position and asks inferValue for each kind.
 */
#include "engine/expr/CsvTable.h"

#include "kernel/VortiqError.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

namespace vq {

namespace {

// The text is read as strict UTF-8 first: the stateless decoder flags any invalid sequence, and
// then the whole data is read again as Latin-1, one character per byte. A leading byte order mark
// is dropped so that it does not end up in the first header name.
QString decode(const QByteArray &data)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (utf8.hasError())
        text = QString::fromLatin1(data);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The separator the header line uses most outside quotes.
QChar separatorOf(const QString &text)
{
    int counts[3] = {0, 0, 0};
    const QChar candidates[3] = {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')};
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote toggles twice and leaves the state unchanged. A line break outside
        // quotes ends the header line, so later lines never affect the choice.
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted)
            for (int i = 0; i < 3; ++i)
                counts[i] += c == candidates[i];
    }
    // Ties go to the earlier candidate, so a header with no separator, or with one comma and one
    // semicolon, gives ','.
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (counts[i] > counts[best])
            best = i;
    return candidates[best];
}

// Nothing when the text ends inside a quoted field.
std::optional<QList<QStringList>> records(const QString &text, QChar separator)
{
    QList<QStringList> result;
    QStringList record;
    QString field;
    bool quoted = false;
    // Set by any quote, separator or character, so that a line holding only "" or only separators
    // still gives a record while an empty line is skipped.
    bool lineHasContent = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                    field += text[++i];
                else
                    quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote opens quoting even in the middle of a field: ab"c,d" is the single field
            // abc,d.
            quoted = true;
            lineHasContent = true;
        } else if (c == separator) {
            record << field;
            field.clear();
            lineHasContent = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF counts as one line break, so it leaves no blank line between records.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            if (lineHasContent || !field.isEmpty()) {
                record << field;
                result << record;
            }
            record.clear();
            field.clear();
            lineHasContent = false;
        } else {
            field += c;
            lineHasContent = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (lineHasContent || !field.isEmpty()) {
        record << field;
        result << record;
    }
    return result;
}

} // namespace

CsvTable CsvTable::parse(const QByteArray &data, const QString &name)
{
    const QString text = decode(data);
    std::optional<QList<QStringList>> parsed = records(text, separatorOf(text));
    if (!parsed)
        throw VortiqError(QStringLiteral("The CSV file %1 ends inside a quoted field").arg(name));
    QList<QStringList> &all = *parsed;
    if (all.isEmpty())
        throw VortiqError(QStringLiteral("The CSV file %1 has no header line").arg(name));
    CsvTable table;
    table.m_name = name;
    table.m_header = all.takeFirst();
    // Record numbers in the message count data records from 1, without the header. With a
    // three-field header, "1,2" becomes "1", "2", "" while "1,2,3,4" throws.
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].size() > table.m_header.size())
            throw VortiqError(
                QStringLiteral("Record %1 of the CSV file %2 has %3 fields; its header has %4")
                    .arg(i + 1)
                    .arg(name)
                    .arg(all[i].size())
                    .arg(table.m_header.size()));
        while (all[i].size() < table.m_header.size())
            all[i] << QString(); // spreadsheets drop trailing empty fields
    }
    table.m_records = std::move(all);
    return table;
}

CsvTable CsvTable::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VortiqError(
            QStringLiteral("Cannot read the CSV file %1: %2").arg(path, file.errorString()));
    // The dataset name is the file name up to its last dot: orders.backup.csv gives orders.backup.
    return parse(file.readAll(), QFileInfo(path).completeBaseName());
}

MemoryFieldSource CsvTable::record(int number) const
{
    if (number < 1 || number > recordCount())
        throw VortiqError(QStringLiteral("The CSV file %1 has no record %2 (it has %3)")
                              .arg(m_name)
                              .arg(number)
                              .arg(recordCount()));
    MemoryFieldSource source(m_name);
    const QStringList &values = m_records[number - 1];
    // values has as many entries as m_header because parse padded it, so values[i] is in range.
    for (int i = 0; i < m_header.size(); ++i) {
        const auto [kind, value] = inferValue(values[i]);
        source.addField(m_header[i], kind, value);
    }
    return source;
}

std::pair<FieldKind, QVariant> CsvTable::inferValue(const QString &text)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?\\d+$"));
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression dateTime(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[T ]\\d{2}:\\d{2}(:\\d{2})?$"));
    bool ok = false;
    // The tests run in a fixed order and the first that fits wins, so "42" is Integer, not Float.
    // All-digit text beyond the int range fails toInt and becomes Float.
    if (integer.match(text).hasMatch()) {
        const int value = text.toInt(&ok);
        if (ok)
            return {FieldKind::Integer, value};
    }
    // The C locale makes "." the decimal point whatever the system locale; "1." and ".5" both
    // match. Empty text matches no pattern and ends as an empty String.
    if (decimal.match(text).hasMatch()) {
        const double value = QLocale::c().toDouble(text, &ok);
        if (ok)
            return {FieldKind::Float, value};
    }
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return {FieldKind::Boolean, true};
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return {FieldKind::Boolean, false};
    // The pattern checks only the shape; a well-shaped text naming no real day fails isValid and
    // goes on to the later tests.
    if (date.match(text).hasMatch()) {
        const QDate value = QDate::fromString(text, Qt::ISODate);
        if (value.isValid())
            return {FieldKind::Date, value};
    }
    if (dateTime.match(text).hasMatch()) {
        QString iso = text;
        // The pattern guarantees that index 10 is "T" or a blank, and Qt::ISODate needs the "T".
        iso[10] = QLatin1Char('T');
        const QDateTime value = QDateTime::fromString(iso, Qt::ISODate);
        if (value.isValid())
            return {FieldKind::DateTime, value};
    }
    return {FieldKind::String, text};
}

} // namespace vq
