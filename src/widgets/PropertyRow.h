#pragma once

#include "kernel/PropertyInfo.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace vq {

class Persistent;

// One row of the property grid: a category heading, the Name of a single component, a
// published property (nested objects and sets have child rows), or one member of a set.
// `targets` are the objects the row reads and writes: the selected elements, or their nested
// objects (each element's Font) for rows below an object row. Not owned.
struct PropertyRow
{
    enum class Kind { Category, Name, Property, SetMember };

    Kind kind = Kind::Property;
    QString name;
    PropertyInfo info;
    int member = -1; // SetMember: the member's bit index
    QList<Persistent *> targets;
    // Each target's own reflection of the property (same name and kind, possibly declared by
    // different classes), parallel to targets.
    QList<const PropertyInfo *> infos;
    PropertyRow *parent = nullptr;
    int position = 0; // index among the parent's children
    std::vector<std::unique_ptr<PropertyRow>> children;

    // The shown value, re-read by the grid's refresh. `value` is the targets' common value,
    // invalid when they differ (`mixed`); the text is then blank.
    QVariant value;
    bool mixed = false;
    QString text;

    // "Font.Size": the row's property names from the element down.
    QString path() const
    {
        if (!parent || parent->kind == Kind::Category || kind == Kind::Category)
            return name;
        return parent->path() + u'.' + name;
    }
    bool isObject() const { return kind == Kind::Property && info.kind == PropertyKind::Object; }
};

} // namespace vq
