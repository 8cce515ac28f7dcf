#pragma once

#include <functional>

namespace vq {

class PageSink;
class TVQCustomBand;
class TVQReport;

// What a caller may add to a run: a page range and the report's and bands' events, so that
// the preview, the printer and tests can watch or steer a run.
struct GenerateOptions
{
    // The pages handed to the sink, numbered from 1, both included; 0 leaves that end open.
    // Pages keep their numbers; the run stops once the last page of the range has ended.
    int firstPage = 0;
    int lastPage = 0;
    // The report's BeforePrint: false cancels the run before its first page.
    std::function<bool(TVQReport &report)> beforePrint;
    // A band's BeforePrint: false leaves out this occurrence of the band.
    std::function<bool(TVQCustomBand &band)> bandBeforePrint;
    // A band's AfterPrint, with the number of the page the band ended on.
    std::function<void(TVQCustomBand &band, int page)> bandAfterPrint;
    std::function<void(int page)> onStartPage;
    std::function<void(int page)> onEndPage;
};

// Runs the report: lays its bands out on pages over the records of its dataset and hands each
// page to the sink as it ends (begin() once, addPage() for every page of the range, finish()
// once), so memory stays flat in the number of records. The report's dataset is opened first
// when it is closed. A run always produces at least one page.
//
// Throws VortiqError and leaves the sink unfinished when the report cannot be run (a paper or
// margins that leave no room, columns that do not fit, an element whose field does not exist,
// a second run of a report already running), when the dataset fails (the database engine's
// error, naming what failed) or when the sink fails. Mistakes inside expressions print as
// their message instead.
void generateReport(TVQReport &report, PageSink &sink);
void generateReport(TVQReport &report, PageSink &sink, const GenerateOptions &options);

} // namespace vq
