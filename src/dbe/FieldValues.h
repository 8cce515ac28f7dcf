#pragma once

#include "kernel/FieldKind.h"

#include <QDateTime>
#include <QVariant>

namespace vq::dbe {

// The value of the kind's C++ type (see FieldKind) for what a driver returned: ISO texts
// become dates and times, 0/1 and "true"/"false" become Booleans. NULL stays a null
// QVariant; a value that does not convert is returned unchanged rather than lost.
QVariant typedValue(FieldKind kind, const QVariant &raw);

// The text users see in grids and printed reports (Brazilian conventions): dates dd/MM/yyyy,
// decimal commas, currency as "R$ 1.234,56", Booleans "Verdadeiro"/"Falso". NULL is empty.
QString displayText(FieldKind kind, const QVariant &value);

// A text that reads back to the same value whatever the locale: ISO dates and times, decimal
// points, "true"/"false", Base64 for binary values. What CSV copies and vortiq-cli write.
QString plainText(FieldKind kind, const QVariant &value);

// Parses the texts plainText() writes (also dd/MM/yyyy dates) into a date, a time or a date
// and time; invalid results when the text is not one.
QDate parseDate(const QString &text);
QTime parseTime(const QString &text);
QDateTime parseDateTime(const QString &text);
// The parts of a date-and-time text, without making a QDateTime (which costs a zone lookup);
// false when the text is not one.
bool parseDateTimeParts(const QString &text, QDate *date, QTime *time);
// "yyyy-MM-dd HH:mm:ss[.zzz]", as plainText() writes date-and-time values.
QString dateTimeText(const QDate &date, const QTime &time);

} // namespace vq::dbe
