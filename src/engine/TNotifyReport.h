#pragma once

#include "engine/TVQReport.h"

#include <functional>

namespace vq {

// The report class documents create: a report that tells its document about every component
// inserted into or removed from it, after the report's own handling. Streams exactly like
// TVQReport (it publishes nothing of its own).
class TNotifyReport : public TVQReport
{
    Q_OBJECT

public:
    using NotifyHandler =
        std::function<void(TNotifyReport *report, Component *component, Operation operation)>;

    explicit TNotifyReport(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    const NotifyHandler &onNotify() const { return m_onNotify; }
    void setOnNotify(NotifyHandler handler) { m_onNotify = std::move(handler); }

    void notification(Component *component, Operation operation) override;

private:
    NotifyHandler m_onNotify;
};

} // namespace vq
