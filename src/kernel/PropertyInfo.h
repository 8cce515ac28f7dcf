#pragma once

#include "kernel/EnumInfo.h"

#include <QVariant>

#include <functional>
#include <optional>
#include <type_traits>

namespace vq {

class Component;
class Persistent;

// How a published property's value is held in a QVariant and written to a stream.
enum class PropertyKind {
    Integer,     // int
    Boolean,     // bool
    Enumeration, // int, an index into enumInfo
    Set,         // int, bit mask over enumInfo
    Float,       // double
    String,      // QString
    Color,       // int colour value; written as an identifier when it has one
    Charset,     // int character set; written as an identifier when it has one
    Cursor,      // int cursor; written as an identifier when it has one
    Reference,   // Component * (nil allowed)
    Object,      // a nested persistent object reached through `object`
    Event,       // QString, the handler's name
};

// One published property: name, kind, default and the access to its value. The order of a
// class's properties is its stream order.
struct PropertyInfo
{
    QString name;
    PropertyKind kind = PropertyKind::Integer;
    const EnumInfo *enumInfo = nullptr;
    // The class default; values equal to it are left out of streams. Without one the value is
    // always written (integers, enumerations, Booleans, sets). Other kinds have fixed rules.
    std::optional<QVariant> defaultValue;
    bool neverStored = false;
    // A text written even when empty, so that reading it back clears what another default
    // would fill in.
    bool emptyStored = false;
    std::function<QVariant(const Persistent &)> get;
    std::function<void(Persistent &, const QVariant &)> set;
    std::function<Persistent *(Persistent &)> object;
    std::function<bool(const Persistent &)> storedWhen;

    PropertyInfo withDefault(QVariant value) const
    {
        PropertyInfo p = *this;
        p.defaultValue = std::move(value);
        return p;
    }
    PropertyInfo withEnum(const EnumInfo &info) const
    {
        PropertyInfo p = *this;
        p.enumInfo = &info;
        return p;
    }
    PropertyInfo storedOnlyWhen(std::function<bool(const Persistent &)> condition) const
    {
        PropertyInfo p = *this;
        p.storedWhen = std::move(condition);
        return p;
    }
    PropertyInfo storedWhenEmpty() const
    {
        PropertyInfo p = *this;
        p.emptyStored = true;
        return p;
    }
    PropertyInfo notStored() const
    {
        PropertyInfo p = *this;
        p.neverStored = true;
        return p;
    }

    bool isWritable() const { return bool(set) || kind == PropertyKind::Object; }
};

namespace detail {

template <class T>
QVariant toVariant(const T &value)
{
    if constexpr (std::is_enum_v<T>)
        return QVariant(static_cast<int>(value));
    else if constexpr (std::is_pointer_v<T>)
        return QVariant::fromValue(static_cast<Component *>(value));
    else
        return QVariant::fromValue(value);
}

template <class T>
T fromVariant(const QVariant &value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<T>(value.toInt());
    else if constexpr (std::is_pointer_v<T>)
        return dynamic_cast<T>(value.value<Component *>());
    else
        return value.value<T>();
}

} // namespace detail

// A property read and written through a class's getter and setter.
template <class C, class T, class S>
PropertyInfo published(QString name, PropertyKind kind, T (C::*getter)() const,
                       void (C::*setter)(S))
{
    using Value = std::decay_t<S>;
    PropertyInfo p;
    p.name = std::move(name);
    p.kind = kind;
    p.get = [getter](const Persistent &o) {
        return detail::toVariant<std::decay_t<T>>((static_cast<const C &>(o).*getter)());
    };
    if (setter)
        p.set = [setter](Persistent &o, const QVariant &v) {
            (static_cast<C &>(o).*setter)(detail::fromVariant<Value>(v));
        };
    return p;
}

// A nested persistent object (Font, Frame, Size...), written under "Name.Inner" paths.
template <class C, class O>
PropertyInfo publishedObject(QString name, O *(C::*accessor)())
{
    PropertyInfo p;
    p.name = std::move(name);
    p.kind = PropertyKind::Object;
    p.object = [accessor](Persistent &o) -> Persistent * {
        return (static_cast<C &>(o).*accessor)();
    };
    return p;
}

} // namespace vq
