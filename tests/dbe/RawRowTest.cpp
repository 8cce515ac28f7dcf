/*
 * Checks RawRow, which holds one row's values in the form a driver hands them over, and RowWindow,
 * the ring of recent rows a dataset keeps. A RawRow takes values appended in column order and
 * turns each into the type of the requested field kind only when value() reads it. A RowWindow
 * hands out a row to fill with prepareNext, keeps it as the newest with commitNext, can reuse or
 * drop its oldest row, and grows when reuse is not allowed.
 */
#include "dbe/RawRow.h"
#include "dbe/RowWindow.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace vq::dbe;
using vq::FieldKind;

namespace {

// One value stored the way a driver hands it over.
struct Stored
{
    // type decides which one of the other members append() passes on; the rest are ignored.
    RawRow::Type type;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes = {};
    QVariant variant = {};
};

void append(RawRow &row, const Stored &s)
{
    switch (s.type) {
    case RawRow::Type::Null:
        row.appendNull();
        break;
    case RawRow::Type::Integer:
        row.appendInteger(s.integer);
        break;
    case RawRow::Type::Float:
        row.appendFloat(s.real);
        break;
    case RawRow::Type::Text:
        row.appendText(s.bytes);
        break;
    case RawRow::Type::Blob:
        row.appendBlob(s.bytes);
        break;
    case RawRow::Type::Variant:
        row.appendVariant(s.variant);
        break;
    }
}

} // namespace

TEST(RawRow, ValuesBecomeTheKindsTypesWhenRead)
{
    using T = RawRow::Type;
    // 300,000 bytes, so the test shows that long text is not cut short.
    const QByteArray big(300'000, 'x');
    // Each row gives how the value is stored, the kind it is read as, and the expected QVariant.
    // For example, integer 1 read as Boolean gives true, and the whole float 4.0 read as Integer
    // gives qint64 4.
    const struct
    {
        const char *why;
        Stored stored;
        FieldKind kind;
        QVariant expected;
    } rows[] = {
        {"integer", {T::Integer, -7}, FieldKind::Integer, qint64(-7)},
        {"integer in a float field", {T::Integer, 3}, FieldKind::Float, 3.0},
        {"integer in a currency field", {T::Integer, 3}, FieldKind::Currency, 3.0},
        {"integer in a boolean field", {T::Integer, 1}, FieldKind::Boolean, true},
        {"integer in a string field", {T::Integer, 12}, FieldKind::String, QStringLiteral("12")},
        {"float", {T::Float, 0, 2.5}, FieldKind::Float, 2.5},
        {"whole float in an integer field", {T::Float, 0, 4.0}, FieldKind::Integer, qint64(4)},
        {"ASCII text",
         {T::Text, 0, 0, "Cliente 7"},
         FieldKind::String,
         QStringLiteral("Cliente 7")},
        {"accented text",
         {T::Text, 0, 0, "S\xc3\xa3o Jos\xc3\xa9"},
         FieldKind::String,
         QStringLiteral(u"São José")},
        {"empty text is not NULL", {T::Text, 0, 0, ""}, FieldKind::String, QStringLiteral("")},
        {"long memo", {T::Text, 0, 0, big}, FieldKind::Memo, QString::fromLatin1(big)},
        {"date text", {T::Text, 0, 0, "2024-03-05"}, FieldKind::Date, QDate(2024, 3, 5)},
        {"date-time text",
         {T::Text, 0, 0, "2024-03-05 14:32:10"},
         FieldKind::DateTime,
         QDateTime(QDate(2024, 3, 5), QTime(14, 32, 10))},
        {"number text in an integer field", {T::Text, 0, 0, "42"}, FieldKind::Integer, qint64(42)},
        {"blob",
         {T::Blob, 0, 0, QByteArray("\0\x01\xff", 3)},
         FieldKind::Blob,
         QByteArray("\0\x01\xff", 3)},
        {"NULL", {T::Null}, FieldKind::Integer, QVariant()},
        {"driver value typed when read",
         {T::Variant, 0, 0, {}, QStringLiteral("2024-03-05")},
         FieldKind::Date,
         QDate(2024, 3, 5)},
        {"driver NULL",
         {T::Variant, 0, 0, {}, QVariant(QMetaType(QMetaType::QString))},
         FieldKind::String,
         QVariant()},
    };
    // All in one row, so each value is found among the others' bytes; then the same row
    // cleared and filled again, as a dataset's window reuses it.
    RawRow row;
    // The second pass clears and refills the same row, as a window reuse does, so leftover bytes
    // from the first pass must not leak into the values.
    for (int pass = 0; pass < 2; ++pass) {
        row.clear();
        for (const auto &r : rows)
            append(row, r.stored);
        ASSERT_EQ(row.size(), qsizetype(std::size(rows)));
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Type id and null state are checked apart from equality, so an equal value of another
            // type, or a null compared with an empty value, cannot pass.
            const QVariant value = row.value(i, rows[i].kind);
            EXPECT_EQ(value, rows[i].expected) << rows[i].why;
            EXPECT_EQ(value.typeId(), rows[i].expected.typeId()) << rows[i].why;
            EXPECT_EQ(value.isNull(), rows[i].expected.isNull()) << rows[i].why;
            if (value.typeId() == QMetaType::QString) // an empty text is no NULL
                EXPECT_FALSE(value.toString().isNull()) << rows[i].why;
        }
    }
}

TEST(RowWindow, KeepsTheRecentRowsInOrderWhileReusingTheOldest)
{
    RowWindow window;
    // prepareNext(reuse) returns the row to fill; with reuse true it may hand back the oldest
    // row's storage. commitNext makes that row the newest.
    auto push = [&](qint64 n, bool reuse) {
        RawRow &row = window.prepareNext(reuse);
        row.clear();
        row.appendInteger(n);
        window.commitNext();
    };
    auto contents = [&] {
        QList<qint64> values;
        for (qsizetype i = 0; i < window.size(); ++i)
            values << window[i].integer(0);
        return values;
    };
    // Without reuse the window grows to 3 rows.
    for (qint64 n = 1; n <= 3; ++n)
        push(n, false);
    for (qint64 n = 4; n <= 7; ++n) // around the ring more than once
        push(n, true);
    // Pushing 4, 5, 6 and 7 each replaces the oldest row: 1, then 2, 3 and 4, which leaves 5, 6,
    // 7.
    EXPECT_EQ(contents(), QList<qint64>({5, 6, 7}));
    push(8, false); // a row the window cannot give up: it grows, in order
    EXPECT_EQ(contents(), QList<qint64>({5, 6, 7, 8}));
    // 9 reuses the oldest row, 5, so the window keeps 4 rows.
    push(9, true);
    EXPECT_EQ(contents(), QList<qint64>({6, 7, 8, 9}));

    // A read that fails after writing to the oldest row's storage: that row leaves.
    RawRow &spoiled = window.prepareNext(true);
    spoiled.clear();
    spoiled.appendInteger(-1);
    // dropOldest removes row 6, whose storage now holds -1.
    window.dropOldest();
    EXPECT_EQ(contents(), QList<qint64>({7, 8, 9}));
    // A read that finds no row changes nothing.
    window.prepareNext(true);
    EXPECT_EQ(contents(), QList<qint64>({7, 8, 9}));
    // 10 reuses the oldest row, 7.
    push(10, true);
    EXPECT_EQ(contents(), QList<qint64>({8, 9, 10}));
    window.clear();
    EXPECT_TRUE(window.empty());
    push(11, true); // nothing to reuse
    EXPECT_EQ(contents(), QList<qint64>({11}));
}
