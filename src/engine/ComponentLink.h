#pragma once

#include "kernel/Component.h"

namespace vq {

// A reference property's target (DataSet, Master, LinkBand, FooterBand, Chart). The holder
// asks the target for a free notification and drops the reference in its notification(), so
// the reference never dangles whoever owns the target.
template <class T>
class ComponentLink
{
public:
    T *get() const { return m_target; }

    // False when `target` is already the target.
    bool set(Component *holder, T *target)
    {
        if (target == m_target)
            return false;
        if (m_target)
            static_cast<Component *>(m_target)->removeFreeNotification(holder);
        m_target = target;
        if (m_target)
            static_cast<Component *>(m_target)->addFreeNotification(holder);
        return true;
    }

    // Call from the holder's notification() on removal; true when the target was dropped.
    bool forget(const Component *removed)
    {
        if (!m_target || removed != static_cast<const Component *>(m_target))
            return false;
        m_target = nullptr;
        return true;
    }

private:
    T *m_target = nullptr;
};

} // namespace vq
