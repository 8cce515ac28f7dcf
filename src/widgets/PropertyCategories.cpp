/*
 * Sorts properties into the grid's categories and names the value types those rules compare
 * against. categoryOf tries the rules in insertion order and returns the category of the first one
 * whose non-empty class, name and type conditions all hold, else the translated default. The class
 * test climbs the class's parent chain, and name and type tests use case-insensitive masks that
 * may end in '*'. propertyTypeName supplies the type text for the type condition.
 */
#include "widgets/PropertyCategories.h"

#include "kernel/ClassInfo.h"
#include "kernel/Persistent.h"

#include <QCoreApplication>

namespace vq {

namespace {

// Climbs from info through parent() until null, so a rule naming a base class matches every class
// derived from it; case is ignored.
bool inheritsClassNamed(const ClassInfo &info, const QString &className)
{
    for (const ClassInfo *c = &info; c; c = c->parent())
        if (c->className().compare(className, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool matchesMask(const QString &name, const QString &mask)
{
    // A trailing '*' makes the rest a prefix: "Drag*" matches "DragMode" and "dragkind", and a
    // bare "*" leaves an empty prefix that matches every name.
    if (mask.endsWith(u'*'))
        return name.startsWith(mask.chopped(1), Qt::CaseInsensitive);
    return name.compare(mask, Qt::CaseInsensitive) == 0;
}

bool matchesAny(const QString &value, const QStringList &masks)
{
    for (const QString &mask : masks)
        if (matchesMask(value, mask))
            return true;
    return false;
}

} // namespace

QString PropertyCategories::categoryOf(const ClassInfo &objectClass, const QString &propertyName,
                                       const QString &typeName) const
{
    // The first match wins, so narrow rules must be added before broad ones; an empty condition is
    // skipped rather than failed.
    for (const PropertyCategoryRule &rule : m_rules) {
        if (!rule.className.isEmpty() && !inheritsClassNamed(objectClass, rule.className))
            continue;
        if (!rule.names.isEmpty() && !matchesAny(propertyName, rule.names))
            continue;
        if (!rule.typeNames.isEmpty() && !matchesAny(typeName, rule.typeNames))
            continue;
        return rule.category;
    }
    return defaultCategory();
}

QString PropertyCategories::defaultCategory()
{
    // Translated under the context "vq::PropertyCategories", so translation files must carry the
    // text under that context.
    return QCoreApplication::translate("vq::PropertyCategories", "Miscellaneous");
}

QString propertyTypeName(const PropertyInfo &property, Persistent &object)
{
    // Enumerations and sets give their enumInfo type name, and nested objects give the class of
    // the object this instance holds now; both are empty when that info or object is missing.
    switch (property.kind) {
    case PropertyKind::Integer:
        return QStringLiteral("Integer");
    case PropertyKind::Boolean:
        return QStringLiteral("Boolean");
    case PropertyKind::Enumeration:
    case PropertyKind::Set:
        return property.enumInfo ? property.enumInfo->typeName : QString();
    case PropertyKind::Float:
        return QStringLiteral("Double");
    case PropertyKind::String:
        return QStringLiteral("String");
    case PropertyKind::Color:
        return QStringLiteral("TColor");
    case PropertyKind::Charset:
        return QStringLiteral("TFontCharset");
    case PropertyKind::Cursor:
        return QStringLiteral("TCursor");
    case PropertyKind::Reference:
        return QStringLiteral("TComponent");
    case PropertyKind::Object:
        // An object kind needs both the accessor and a non-null object. Otherwise the type is
        // empty and only rules without type masks, or with a bare "*", can match.
        if (property.object)
            if (Persistent *nested = property.object(object))
                return nested->classInfo().className();
        return QString();
    case PropertyKind::Event:
        return QStringLiteral("TMethod");
    }
    return QString();
}

} // namespace vq
