#pragma once

#include <QPrinterInfo>

namespace vq {

// The printer reports print on: the system's default printer, else the first one installed
// (a machine whose only printer is not marked default still prints). A null info when there is
// no printer at all.
QPrinterInfo printerForReports();

inline bool hasPrinter()
{
    return !printerForReports().isNull();
}

} // namespace vq
