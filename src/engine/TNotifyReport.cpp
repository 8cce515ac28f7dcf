/*
 * Registers the document report class and forwards each insert or remove notification to its
 * handler after the report's own handling.
 */
#include "engine/TNotifyReport.h"

namespace vq {

TNotifyReport::TNotifyReport(Component *owner) : TVQReport(owner) {}

const ClassInfo &TNotifyReport::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TNotifyReport"), &TVQReport::staticClassInfo(),
                                createOwned<TNotifyReport>);
    return info;
}

void TNotifyReport::notification(Component *component, Operation operation)
{
    TVQReport::notification(component, operation);
    // While the report is being destroyed the handler is skipped.
    if (m_onNotify && !isDestroying())
        m_onNotify(this, component, operation);
}

} // namespace vq
