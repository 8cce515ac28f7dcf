/*
 * Builds one ReportRun per call and runs it; the run's destructor releases the report even when
 * run throws.
 */
#include "engine/ReportGenerator.h"

#include "engine/ReportRun.h"

namespace vq {

void generateReport(TVQReport &report, PageSink &sink)
{
    generateReport(report, sink, GenerateOptions());
}

void generateReport(TVQReport &report, PageSink &sink, const GenerateOptions &options)
{
    ReportRun run(report, sink, options);
    run.run();
}

} // namespace vq
