/*
 * Table-driven checks of three conversions: typedValue turns a driver's raw value into the Qt type
 * for a FieldKind, displayText formats a value for people, and plainText gives locale-free text.
 * typedValue accepts ISO and dd/mm/yyyy dates and a "T" between date and time; it leaves text that
 * does not fit the kind unchanged and turns a null into an invalid QVariant.
 */
#include "dbe/FieldValues.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace vq::dbe;
using vq::FieldKind;

TEST(FieldValues, DriverValuesBecomeTheKindsTypes)
{
    const struct
    {
        const char *why;
        FieldKind kind;
        QVariant raw;
        QVariant expected;
    } rows[] = {
        {"ISO date text", FieldKind::Date, "2024-03-05", QDate(2024, 3, 5)},
        {"Brazilian date text", FieldKind::Date, "05/03/2024", QDate(2024, 3, 5)},
        {"date with a time keeps the text", FieldKind::Date, "2024-03-05 10:00:00",
         "2024-03-05 10:00:00"},
        {"date-time text", FieldKind::DateTime, "2024-03-05 14:32:10",
         QDateTime(QDate(2024, 3, 5), QTime(14, 32, 10))},
        {"date-time with T", FieldKind::DateTime, "2024-03-05T14:32",
         QDateTime(QDate(2024, 3, 5), QTime(14, 32))},
        {"time text", FieldKind::Time, "08:15:00", QTime(8, 15)},
        {"boolean 1", FieldKind::Boolean, 1, true},
        {"boolean text", FieldKind::Boolean, "false", false},
        {"integer from text", FieldKind::Integer, "42", qint64(42)},
        {"integer from whole double", FieldKind::Integer, 42.0, qint64(42)},
        {"integer column holding text", FieldKind::Integer, "abc", "abc"},
        {"money text", FieldKind::Currency, "$1,234.50", 1234.5},
        {"null stays null", FieldKind::Integer, QVariant(QMetaType(QMetaType::Int)), QVariant()},
    };
    // Dates and date-times also arrive as text. "$1,234.50" loses its symbol and thousands
    // separator to become 1234.5, and a whole double becomes qint64.
    for (const auto &row : rows)
        EXPECT_EQ(typedValue(row.kind, row.raw), row.expected) << row.why;
}

TEST(FieldValues, DisplayAndPlainTexts)
{
    const struct
    {
        FieldKind kind;
        QVariant value;
        QString display;
        QString plain;
    } rows[] = {
        {FieldKind::Date, QDate(2024, 3, 5), "05/03/2024", "2024-03-05"},
        {FieldKind::DateTime, QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7)), "05/03/2024 09:05:07",
         "2024-03-05 09:05:07"},
        {FieldKind::Float, 24.9, "24,9", "24.9"},
        {FieldKind::Float, 1234567.125, "1234567,125", "1234567.125"},
        {FieldKind::Currency, 1234.5, "R$ 1.234,50", "1234.5"},
        {FieldKind::Boolean, true, "Verdadeiro", "true"},
        {FieldKind::Integer, qint64(-7), "-7", "-7"},
        {FieldKind::String, QString::fromUtf8("Açúcar"), QString::fromUtf8("Açúcar"),
         QString::fromUtf8("Açúcar")},
        {FieldKind::Blob, QByteArray("\x01\x02", 2), "(BLOB)", "AQI="},
        {FieldKind::String, QVariant(), "", ""},
    };
    // Display text uses comma decimals, R$ with dot thousands, dd/mm/yyyy dates and "Verdadeiro".
    // Plain text uses dot decimals and ISO dates. A blob shows "(BLOB)" on display, and a null is
    // empty in both forms.
    for (const auto &row : rows) {
        EXPECT_EQ(displayText(row.kind, row.value), row.display) << row.plain.toStdString();
        EXPECT_EQ(plainText(row.kind, row.value), row.plain) << row.plain.toStdString();
    }
}
