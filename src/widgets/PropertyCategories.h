#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vq {

class ClassInfo;
class Persistent;
struct PropertyInfo;

// One way a property joins a category: by the class that publishes it and its name, by name
// alone, or by the type of its value. Every field left empty matches anything.
struct PropertyCategoryRule
{
    QString category;
    // The property belongs to an object of this class or of one derived from it.
    QString className;
    // Property names; a mask ending in '*' matches any rest ("Drag*"). Letter case ignored.
    QStringList names;
    // Value types (propertyTypeName()).
    QStringList typeNames;
};

// The categories of the property grid. Rules are tried in the order they were added; a
// property no rule matches belongs to defaultCategory().
class PropertyCategories
{
public:
    void add(PropertyCategoryRule rule) { m_rules.append(std::move(rule)); }
    bool isEmpty() const { return m_rules.isEmpty(); }
    QString categoryOf(const ClassInfo &objectClass, const QString &propertyName,
                       const QString &typeName) const;
    static QString defaultCategory();

private:
    QList<PropertyCategoryRule> m_rules;
};

// The type of a property's value as categories name it: the enumeration's or nested object's
// class name ("TAlignment", "TFont"), "TColor", "TCursor", "TFontCharset", "TComponent" for
// references to other components, else "Integer", "Boolean", "Double", "String" or "TMethod".
QString propertyTypeName(const PropertyInfo &property, Persistent &object);

} // namespace vq
