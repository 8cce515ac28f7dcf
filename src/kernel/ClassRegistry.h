#pragma once

#include "kernel/ClassInfo.h"

#include <QList>

namespace vq {

// The classes streams may create by name, registered at program start. Run-wide.
class ClassRegistry
{
public:
    static ClassRegistry &instance();

    void registerClass(const ClassInfo &info);
    // Case-insensitive lookup; nullptr when the class is not registered.
    const ClassInfo *find(const QString &className) const;
    const QList<const ClassInfo *> &classes() const { return m_classes; }

private:
    QList<const ClassInfo *> m_classes;
};

} // namespace vq
