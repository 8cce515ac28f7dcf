/*
 * Keeps the run-wide list of classes that streams may create by name.
 */
#include "kernel/ClassRegistry.h"

namespace vq {

ClassRegistry &ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::registerClass(const ClassInfo &info)
{
    // Compared by pointer, so registering the same ClassInfo twice adds it once.
    if (!m_classes.contains(&info))
        m_classes.append(&info);
}

const ClassInfo *ClassRegistry::find(const QString &className) const
{
    // Linear scan returning the first match in registration order.
    for (const ClassInfo *info : m_classes)
        if (info->className().size() == className.size() // folding case keeps lengths
            && info->className().compare(className, Qt::CaseInsensitive) == 0)
            return info;
    return nullptr;
}

} // namespace vq
