#pragma once

#include "kernel/ClassInfo.h"

#include <QVariant>

#include <functional>

namespace vq {

// A value a stream carries after an object's published properties (Size.Values,
// Lines.Strings, Picture.Data, FontSize...). The value is a QVariant of one of: int, double,
// QString, QByteArray (binary), QVariantList (a list of such values).
struct DefinedProperty
{
    QString name;
    std::function<QVariant()> get;
    std::function<void(const QVariant &)> set;
    std::function<bool()> hasData; // false: left out when writing
};

// Anything with published properties: components and their nested objects (fonts, pens,
// frames, sizes). Subclasses override classInfo() and, when they carry defined properties,
// definedProperties().
class Persistent
{
public:
    Persistent() = default;
    Persistent(const Persistent &) = delete;
    Persistent &operator=(const Persistent &) = delete;
    virtual ~Persistent() = default;

    virtual const ClassInfo &classInfo() const = 0;
    virtual QList<DefinedProperty> definedProperties() { return {}; }

    // Reflection access by property name (case-insensitive). Throws VortiqError
    // ("Propriedade não existe") for an unknown name.
    QVariant propertyValue(const QString &name) const;
    void setPropertyValue(const QString &name, const QVariant &value);

    // Called after any value changed (owners use it to repaint or to drop ParentFont).
    void setOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }

protected:
    void changed()
    {
        if (m_onChange)
            m_onChange();
    }
    // The setters' common shape: compare, store, then notify.
    template <class T, class V>
    void assignValue(T &member, V &&value)
    {
        if (member == value)
            return;
        member = std::forward<V>(value);
        changed();
    }

private:
    std::function<void()> m_onChange;
};

} // namespace vq
