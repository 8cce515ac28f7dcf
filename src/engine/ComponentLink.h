#pragma once

#include "kernel/Component.h"

#include <functional>
#include <memory>
#include <utility>

namespace vq {

// Receives the free notification of a link's target on the link's behalf. Never owned by a
// component, so it is in no owner's list and no stream.
class ComponentLinkWatcher : public Component
{
public:
    explicit ComponentLinkWatcher(std::function<void(Component *)> onRemove)
        : m_onRemove(std::move(onRemove))
    {
    }
    void notification(Component *component, Operation operation) override
    {
        if (operation == Operation::Remove)
            m_onRemove(component);
    }

private:
    std::function<void(Component *)> m_onRemove;
};

// A reference property's target (DataSet, Master, LinkBand, FooterBand, Chart) that forgets
// the target when the target is freed, whoever owns it, so the reference never dangles and no
// holder has to remember a call. `onForget` runs right after a freed target was dropped (the
// holder repaints or restacks); set() never calls it. Not copyable: the watcher is the link's.
template <class T>
class ComponentLink
{
public:
    explicit ComponentLink(std::function<void()> onForget = {}) : m_onForget(std::move(onForget)) {}
    ~ComponentLink()
    {
        // Unregistered first, so freeing the watcher notifies nobody.
        if (m_component)
            m_component->removeFreeNotification(m_watcher.get());
    }
    ComponentLink(const ComponentLink &) = delete;
    ComponentLink &operator=(const ComponentLink &) = delete;

    T *get() const { return m_target; }

    // False when `target` is already the target.
    bool set(T *target)
    {
        if (target == m_target)
            return false;
        if (m_component)
            m_component->removeFreeNotification(m_watcher.get());
        m_target = target;
        m_component = target;
        if (m_component) {
            if (!m_watcher)
                m_watcher = std::make_unique<ComponentLinkWatcher>(
                    [this](Component *removed) { forget(removed); });
            m_component->addFreeNotification(m_watcher.get());
        }
        return true;
    }

private:
    void forget(Component *removed)
    {
        if (!m_component || removed != m_component)
            return;
        m_target = nullptr;
        m_component = nullptr;
        if (m_onForget)
            m_onForget();
    }

    T *m_target = nullptr;
    // The target as a component, kept so that holders may declare T incomplete.
    Component *m_component = nullptr;
    std::function<void()> m_onForget;
    std::unique_ptr<ComponentLinkWatcher> m_watcher;
};

} // namespace vq
