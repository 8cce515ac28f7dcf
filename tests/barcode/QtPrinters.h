/*
 * Gives GoogleTest readable failure output for Qt values: when a comparison of a QString,
 * QStringList, QRect or QSize fails, these PrintTo overloads print quoted text, a parenthesised
 * comma list, or the coordinates and size.
 */
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for the Qt values the barcode tests compare.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '(' << list.join(", ").toStdString() << ')';
}

inline void PrintTo(const QRect &r, std::ostream *out)
{
    *out << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ')';
}

inline void PrintTo(const QSize &s, std::ostream *out)
{
    *out << "QSize(" << s.width() << ", " << s.height() << ')';
}
