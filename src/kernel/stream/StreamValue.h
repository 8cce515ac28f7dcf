#pragma once

#include "kernel/stream/Extended80.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace vq::stream {

// The tag byte in front of every value of a component stream.
enum class ValueTag : quint8 {
    Null = 0,
    List = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    String = 6, // Latin-1, up to 255 bytes
    Ident = 7,
    False = 8,
    True = 9,
    Binary = 10,
    Set = 11,
    LString = 12, // Latin-1, any length
    Nil = 13,
    Collection = 14,
    Single = 15,
    Currency = 16, // 64-bit integer in units of 1/10000
    Date = 17,
    WString = 18,
    Int64 = 19,
    Utf8String = 20,
};
constexpr int lastValueTag = 20;

struct PropertyEntry;
struct CollectionItem;

// One tagged value of a component stream, keeping the exact tag it was read with so that a
// stream read and written again gives the same bytes. The factory functions without a tag
// choose the tag the writer uses: the smallest integer tag, String or LString for Latin-1
// texts and UTF8String for texts with other characters.
class StreamValue
{
public:
    StreamValue() = default; // Null

    static StreamValue integer(qint64 value);
    // Throws VortiqError when the value does not fit the tag (Int8, Int16, Int32, Int64).
    static StreamValue integer(qint64 value, ValueTag tag);
    static StreamValue text(const QString &value);
    // Throws VortiqError when the text cannot be held by the tag (String, LString, WString,
    // Utf8String).
    static StreamValue text(const QString &value, ValueTag tag);
    static StreamValue ident(const QString &name);
    static StreamValue boolean(bool value);
    static StreamValue nil();
    static StreamValue binary(const QByteArray &bytes);
    static StreamValue set(const QStringList &members);
    static StreamValue extended(Extended80 value);
    static StreamValue real(double value); // as Extended
    static StreamValue single(float value);
    static StreamValue currency(qint64 tenThousandths);
    static StreamValue date(double value);
    static StreamValue list(std::vector<StreamValue> items);
    static StreamValue collection(std::vector<CollectionItem> items);

    ValueTag tag() const { return m_tag; }
    bool isInteger() const;
    bool isText() const;   // String, LString, WString, Utf8String
    bool isNumber() const; // integers and the four floating kinds

    // Integers, and the currency's raw units.
    qint64 toInteger() const;
    // Any number as a double.
    double toDouble() const;
    Extended80 toExtended() const;
    float toSingle() const;
    // Texts and identifiers.
    const QString &toText() const;
    const QStringList &setMembers() const;
    const QByteArray &bytes() const;
    const std::vector<StreamValue> &items() const;
    const std::vector<CollectionItem> &collectionItems() const;

    // Floating values compare by their bits (a NaN equals itself).
    bool operator==(const StreamValue &other) const;

private:
    explicit StreamValue(ValueTag tag);
    template <class T>
    static StreamValue make(ValueTag tag, T data);

    ValueTag m_tag = ValueTag::Null;
    std::variant<std::monostate, qint64, float, double, Extended80, QString, QByteArray,
                 QStringList, std::vector<StreamValue>, std::vector<CollectionItem>>
        m_data;
};

// A property path ("Font.Name", "Lines.Strings") and its value.
struct PropertyEntry
{
    QString name;
    StreamValue value;

    bool operator==(const PropertyEntry &other) const = default;
};

// One item of a collection value: an optional index (an integer value) and its properties.
struct CollectionItem
{
    std::optional<StreamValue> index;
    std::vector<PropertyEntry> properties;

    bool operator==(const CollectionItem &other) const = default;
};

} // namespace vq::stream
