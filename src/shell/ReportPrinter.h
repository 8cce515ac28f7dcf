#pragma once

#include "engine/ReportGenerator.h"

class QPrinter;

namespace vq {

class TVQReport;

// Sets a printer up for a report from what the report stores: the document name (the report's
// title), copies, two-sided printing and the paper tray where the printer offers it. Paper size
// and orientation are set page by page as the pages are printed. The printer itself is the
// caller's choice.
void configurePrinter(QPrinter &printer, TVQReport &report);

// The stored page range as the run takes it (0 leaves an end open). The range is applied by
// the run, never by the printer, so pages keep their numbers.
GenerateOptions printRange(TVQReport &report);

} // namespace vq
