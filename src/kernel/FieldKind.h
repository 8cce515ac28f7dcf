#pragma once

#include <QString>

namespace vq {

// The kinds of data a dataset's field holds, shared by the database engine and the expression
// language. Values come per kind as: QString (String, Memo), qint64 (Integer, SmallInt, Word),
// double (Float, Currency, Bcd), bool (Boolean), QDate, QTime, QDateTime, QByteArray (Blob,
// Graphic). A stored value that does not fit its declared kind (text in a date column of a
// foreign file) is handed over unchanged. Other is anything a source cannot name.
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
    Other,
};

// "String", "Integer", "SmallInt", "Word", "Float", "Currency", "BCD", "Boolean", "Date",
// "Time", "DateTime", "Memo", "Blob", "Graphic", "Other".
QString fieldKindName(FieldKind kind);
bool isNumericKind(FieldKind kind);
bool isBinaryKind(FieldKind kind);

} // namespace vq
