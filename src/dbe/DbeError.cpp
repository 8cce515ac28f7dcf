/*
 * Builds the message with the trimmed driver text added after ": ", and keeps the message alone
 * when that text is blank.
 */
#include "dbe/DbeError.h"

namespace vq::dbe {

DbeError::DbeError(const QString &message, const QString &driverText)
    : VortiqError(driverText.trimmed().isEmpty()
                      ? message
                      : message + QStringLiteral(": ") + driverText.trimmed()),
      m_driverText(driverText.trimmed())
{
}

} // namespace vq::dbe
