#pragma once

#include <QDateTime>
#include <QString>

namespace vq {

// What a printed text is worth in a spreadsheet cell, with the number format that shows it
// as it was printed.
struct CellValue
{
    enum class Kind { Text, Number, Date, DateTime };

    Kind kind = Kind::Text;
    double number = 0;
    QDateTime dateTime; // Date and DateTime
    QString format;     // spreadsheet number format; empty for text

    // Reads numbers as reports print them: an optional "-" and currency "R$" or "$", digits
    // with "." or "," grouping, and a decimal part. When both separators appear the last is
    // the decimal one; a single separator is the decimal one ("1,5" and "1.5" are one and a
    // half); one that repeats groups thousands. Texts that only look numeric stay texts: a
    // leading zero ("007"), more than 15 digits (codes whose digits a number would lose).
    // Dates are dd/MM/yyyy or yyyy-MM-dd, optionally followed by hh:mm or hh:mm:ss.
    static CellValue parse(const QString &text);

    bool operator==(const CellValue &other) const = default;
};

} // namespace vq
