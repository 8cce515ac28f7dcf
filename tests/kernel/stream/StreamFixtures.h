#pragma once

#include <QByteArray>

// Byte fixtures written as hex with blanks and '|' as separators for readability.
inline QByteArray hexBytes(const char *hex)
{
    QByteArray digits(hex);
    digits.replace(' ', "").replace('|', "").replace('\n', "");
    return QByteArray::fromHex(digits);
}

// A short string: length byte and Latin-1 bytes.
inline QByteArray shortString(const QByteArray &text)
{
    return char(text.size()) + text;
}

#include <QString>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
