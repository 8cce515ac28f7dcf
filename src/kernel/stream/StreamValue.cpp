/*
 * Implements the stream's tagged value: a tag plus one variant payload. integer() and text()
 * without a tag pick the smallest tag that fits the value. The tagged overloads check the value
 * against the tag and throw invalidPropertyValue when it does not fit. An accessor asked for a
 * payload the value does not hold returns zero or a reference to a static empty object, and the
 * numeric accessors convert between the number forms.
 */
#include "kernel/stream/StreamValue.h"

#include "kernel/stream/StreamErrors.h"

#include <bit>
#include <limits>

namespace vq::stream {

namespace {

template <class T>
bool fits(qint64 value)
{
    // True when the value lies inside T's range, so fits<qint8>(200) is false.
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

bool isLatin1(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// Shared empty objects let the accessors return references even when the payload has another type.
const QString emptyText;
const QStringList emptyList;
const QByteArray emptyBytes;
const std::vector<StreamValue> noItems;
const std::vector<CollectionItem> noCollectionItems;

} // namespace

StreamValue::StreamValue(ValueTag tag) : m_tag(tag) {}

template <class T>
StreamValue StreamValue::make(ValueTag tag, T data)
{
    StreamValue v(tag);
    v.m_data = std::move(data);
    return v;
}

StreamValue StreamValue::real(double value)
{
    return extended(Extended80::fromDouble(value));
}

StreamValue StreamValue::integer(qint64 value)
{
    // Picks the smallest tag that holds the value: 100 gives Int8, 200 gives Int16 and 70000 gives
    // Int32.
    if (fits<qint8>(value))
        return integer(value, ValueTag::Int8);
    if (fits<qint16>(value))
        return integer(value, ValueTag::Int16);
    if (fits<qint32>(value))
        return integer(value, ValueTag::Int32);
    return integer(value, ValueTag::Int64);
}

StreamValue StreamValue::integer(qint64 value, ValueTag tag)
{
    // Int64 takes any value. A value out of range, or any tag that is not an integer tag, throws.
    const bool ok = (tag == ValueTag::Int8 && fits<qint8>(value))
                    || (tag == ValueTag::Int16 && fits<qint16>(value))
                    || (tag == ValueTag::Int32 && fits<qint32>(value)) || tag == ValueTag::Int64;
    if (!ok)
        throw errors::invalidPropertyValue();
    return make(tag, value);
}

StreamValue StreamValue::text(const QString &value)
{
    // Text outside Latin-1 becomes Utf8String. Latin-1 text of up to 255 characters becomes String
    // and longer text becomes LString, so 300 Latin-1 characters give LString.
    if (!isLatin1(value))
        return text(value, ValueTag::Utf8String);
    return text(value, value.size() <= 255 ? ValueTag::String : ValueTag::LString);
}

StreamValue StreamValue::text(const QString &value, ValueTag tag)
{
    // WString and Utf8String accept any text. String needs Latin-1 and at most 255 characters, and
    // LString needs Latin-1. Any other tag throws.
    const bool ok = (tag == ValueTag::String && value.size() <= 255 && isLatin1(value))
                    || (tag == ValueTag::LString && isLatin1(value)) || tag == ValueTag::WString
                    || tag == ValueTag::Utf8String;
    if (!ok)
        throw errors::invalidPropertyValue();
    return make(tag, value);
}

StreamValue StreamValue::ident(const QString &name)
{
    return make(ValueTag::Ident, name);
}

StreamValue StreamValue::boolean(bool value)
{
    return StreamValue(value ? ValueTag::True : ValueTag::False);
}

StreamValue StreamValue::nil()
{
    return StreamValue(ValueTag::Nil);
}

StreamValue StreamValue::binary(const QByteArray &bytes)
{
    return make(ValueTag::Binary, bytes);
}

StreamValue StreamValue::set(const QStringList &members)
{
    return make(ValueTag::Set, members);
}

StreamValue StreamValue::extended(Extended80 value)
{
    return make(ValueTag::Extended, value);
}

StreamValue StreamValue::single(float value)
{
    return make(ValueTag::Single, value);
}

StreamValue StreamValue::currency(qint64 tenThousandths)
{
    return make(ValueTag::Currency, tenThousandths);
}

StreamValue StreamValue::date(double value)
{
    return make(ValueTag::Date, value);
}

StreamValue StreamValue::list(std::vector<StreamValue> items)
{
    return make(ValueTag::List, std::move(items));
}

StreamValue StreamValue::collection(std::vector<CollectionItem> items)
{
    return make(ValueTag::Collection, std::move(items));
}

bool StreamValue::isInteger() const
{
    return m_tag == ValueTag::Int8 || m_tag == ValueTag::Int16 || m_tag == ValueTag::Int32
           || m_tag == ValueTag::Int64;
}

bool StreamValue::isText() const
{
    return m_tag == ValueTag::String || m_tag == ValueTag::LString || m_tag == ValueTag::WString
           || m_tag == ValueTag::Utf8String;
}

bool StreamValue::isNumber() const
{
    return isInteger() || m_tag == ValueTag::Extended || m_tag == ValueTag::Single
           || m_tag == ValueTag::Currency || m_tag == ValueTag::Date;
}

qint64 StreamValue::toInteger() const
{
    const qint64 *value = std::get_if<qint64>(&m_data);
    // Currency also stores a qint64, so for Currency this returns the ten-thousandths. A payload
    // that is not a qint64 gives 0.
    return value ? *value : 0;
}

double StreamValue::toDouble() const
{
    switch (m_tag) {
    case ValueTag::Extended:
        return std::get<Extended80>(m_data).toDouble();
    case ValueTag::Single:
        return std::get<float>(m_data);
    case ValueTag::Date:
        return std::get<double>(m_data);
    case ValueTag::Currency:
        // Converts ten-thousandths to units, so 15000 gives 1.5.
        return double(std::get<qint64>(m_data)) / 10000.0;
    default:
        // Integers convert directly. Texts, lists and other values that are not numbers give 0.0.
        return double(toInteger());
    }
}

Extended80 StreamValue::toExtended() const
{
    if (const Extended80 *value = std::get_if<Extended80>(&m_data))
        return *value;
    return Extended80::fromDouble(toDouble());
}

float StreamValue::toSingle() const
{
    if (const float *value = std::get_if<float>(&m_data))
        return *value;
    return float(toDouble());
}

const QString &StreamValue::toText() const
{
    const QString *value = std::get_if<QString>(&m_data);
    return value ? *value : emptyText;
}

const QStringList &StreamValue::setMembers() const
{
    const QStringList *value = std::get_if<QStringList>(&m_data);
    return value ? *value : emptyList;
}

const QByteArray &StreamValue::bytes() const
{
    const QByteArray *value = std::get_if<QByteArray>(&m_data);
    return value ? *value : emptyBytes;
}

const std::vector<StreamValue> &StreamValue::items() const
{
    const auto *value = std::get_if<std::vector<StreamValue>>(&m_data);
    return value ? *value : noItems;
}

const std::vector<CollectionItem> &StreamValue::collectionItems() const
{
    const auto *value = std::get_if<std::vector<CollectionItem>>(&m_data);
    return value ? *value : noCollectionItems;
}

bool StreamValue::operator==(const StreamValue &other) const
{
    // Values are equal only with the same tag and the same payload type.
    if (m_tag != other.m_tag || m_data.index() != other.m_data.index())
        return false;
    // Floats and doubles compare by bit pattern, so a NaN equals a NaN with the same bits, and 0.0
    // differs from -0.0.
    if (const float *a = std::get_if<float>(&m_data))
        return std::bit_cast<quint32>(*a) == std::bit_cast<quint32>(std::get<float>(other.m_data));
    if (const double *a = std::get_if<double>(&m_data))
        return std::bit_cast<quint64>(*a) == std::bit_cast<quint64>(std::get<double>(other.m_data));
    return m_data == other.m_data;
}

} // namespace vq::stream
