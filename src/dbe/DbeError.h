#pragma once

#include "kernel/VortiqError.h"

namespace vq::dbe {

// A failure of the database engine. The message (Portuguese) names the alias, table or field
// concerned and ends with the driver's own text when there is one, which driverText() also
// keeps apart.
class DbeError : public VortiqError
{
public:
    explicit DbeError(const QString &message, const QString &driverText = {});

    const QString &driverText() const { return m_driverText; }

private:
    QString m_driverText;
};

} // namespace vq::dbe
