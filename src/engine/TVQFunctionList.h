#pragma once

#include "kernel/Persistent.h"

#include <QStringList>

namespace vq {

// The report's named functions: names and expression texts in one order. Streams carry the
// names as "Strings" (left out when there are none) and the expressions as "DATA" (always).
class TVQFunctionList : public Persistent
{
public:
    TVQFunctionList() = default;

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }
    // Setting "DATA" throws VortiqError when it does not hold one expression per name (an
    // empty DATA after no names empties the list).
    QList<DefinedProperty> definedProperties() override;

    int count() const { return int(m_names.size()); }
    const QStringList &names() const { return m_names; }
    const QStringList &expressions() const { return m_expressions; }
    // The expression of a name (letter case ignored); empty when there is none.
    QString expression(const QString &name) const;
    // Adds the function or replaces the expression of an existing one.
    void setFunction(const QString &name, const QString &expression);
    bool removeFunction(const QString &name);
    void clear();

private:
    void setNames(const QStringList &names);
    void setExpressions(const QStringList &expressions);
    int indexOf(const QString &name) const;

    QStringList m_names;
    QStringList m_expressions;
};

} // namespace vq
