/*
 * Picks the printer for reports: the system default if there is one, else the first installed
 * printer, else a null info.
 */
#include "widgets/Printers.h"

namespace vq {

QPrinterInfo printerForReports()
{
    QPrinterInfo chosen = QPrinterInfo::defaultPrinter();
    if (chosen.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (!printers.isEmpty())
            chosen = printers.first();
    }
    return chosen;
}

} // namespace vq
