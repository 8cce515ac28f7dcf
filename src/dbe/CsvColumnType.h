#pragma once

#include "dbe/FieldDef.h"

#include <QByteArrayView>
#include <QString>

namespace vq::dbe {

// Learns a CSV column's kind from its non-empty values: Integer when every value is a whole
// number (one with a leading zero, a code, stays text), Float when every value is a number of
// at most 15 digits (longer ones would not read back exactly),
// Boolean (true/false), Date (yyyy-MM-dd or dd/MM/yyyy), DateTime (dates with a time),
// else String, or Memo when a value is longer than 255 characters.
class CsvColumnType
{
public:
    // A value as the file holds it (UTF-8, or Latin-1 when not UTF-8); ASCII values, which
    // are nearly all of a number or date column's, are judged without decoding.
    void add(QByteArrayView value);
    void add(const QString &value);
    FieldDef def(const QString &name) const;
    // The kind def() would give now: String until a value is seen.
    FieldKind kind() const;

    static bool isInteger(QByteArrayView text);
    static bool isNumber(QByteArrayView text);
    static bool isBoolean(const QString &text);

private:
    void addDate(const QString &value);

    bool m_seen = false;
    bool m_integer = true;
    bool m_number = true;
    bool m_boolean = true;
    bool m_date = true;
    bool m_dateTime = true;
    int m_maxLength = 0;
};

} // namespace vq::dbe
