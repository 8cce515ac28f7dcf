#pragma once

#include <QString>

namespace vq::dbe {

// The kinds of data a field holds. Field::value() gives, per kind: QString (String, Memo),
// qint64 (Integer, SmallInt, Word), double (Float, Currency, Bcd), bool (Boolean), QDate,
// QTime, QDateTime, QByteArray (Blob, Graphic). A stored value that does not fit its declared
// kind (text in a date column of a foreign file) is handed over unchanged.
enum class FieldKind {
    String,
    Integer,
    SmallInt,
    Word,
    Float,
    Currency,
    Bcd,
    Boolean,
    Date,
    Time,
    DateTime,
    Memo,
    Blob,
    Graphic,
};

// "String", "Integer", "SmallInt", "Word", "Float", "Currency", "BCD", "Boolean", "Date",
// "Time", "DateTime", "Memo", "Blob", "Graphic".
QString fieldKindName(FieldKind kind);
bool isNumericKind(FieldKind kind);
bool isBinaryKind(FieldKind kind);

} // namespace vq::dbe
