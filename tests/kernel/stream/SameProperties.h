/*
 * Compares two persisted objects property by property through the reflection of a's class, and
 * prefixes each failure with a dotted path. Properties marked never stored, or that have no
 * getter, are skipped. Object properties recurse only when both sides hold an object. References
 * compare by component name, with null counting as an empty name, and every other value compares
 * as a QVariant. Defined properties must match in count and then pair up in list order.
 */
#pragma once

#include "kernel/Component.h"

#include <gtest/gtest.h>

// Expects two objects to hold the same value in every stored property, through the
// reflection: nested objects and defined properties included, references by name.
inline void expectSameProperties(vq::Persistent &a, vq::Persistent &b, const QString &path)
{
    using namespace vq;
    for (const PropertyInfo &p : a.classInfo().properties()) {
        if (p.neverStored || !p.get)
            continue;
        if (p.kind == PropertyKind::Object) {
            Persistent *na = p.object(a);
            Persistent *nb = p.object(b);
            if (na && nb)
                expectSameProperties(*na, *nb, path + p.name + u'.');
            continue;
        }
        const QVariant va = p.get(a);
        const QVariant vb = p.get(b);
        if (p.kind == PropertyKind::Reference) {
            const Component *ca = va.value<Component *>();
            const Component *cb = vb.value<Component *>();
            EXPECT_EQ(ca ? ca->name() : QString(), cb ? cb->name() : QString())
                << (path + p.name).toStdString();
        } else {
            EXPECT_EQ(va, vb) << (path + p.name).toStdString();
        }
    }
    const QList<DefinedProperty> da = a.definedProperties();
    const QList<DefinedProperty> db = b.definedProperties();
    // ASSERT returns from the function as soon as the counts differ, so the loop below cannot
    // index past the end of db.
    ASSERT_EQ(da.size(), db.size()) << path.toStdString();
    for (qsizetype i = 0; i < da.size(); ++i)
        EXPECT_EQ(da[i].get(), db[i].get()) << (path + da[i].name).toStdString();
}
