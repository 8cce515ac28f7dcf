#include "shell/ReportPrinter.h"

#include "engine/TVQPrinterSettings.h"
#include "engine/TVQReport.h"

#include <QPrintEngine>
#include <QPrinter>

#include <algorithm>
#include <optional>

namespace vq {

namespace {

// The printer's tray for a stored output bin; none for the bin that names no tray.
std::optional<QPrinter::PaperSource> paperSourceOf(OutputBin bin)
{
    switch (bin) {
    case OutputBin::First:
        return QPrinter::OnlyOne;
    case OutputBin::Upper:
        return QPrinter::Upper;
    case OutputBin::Lower:
        return QPrinter::Lower;
    case OutputBin::Middle:
        return QPrinter::Middle;
    case OutputBin::Manual:
        return QPrinter::Manual;
    case OutputBin::Envelope:
        return QPrinter::Envelope;
    case OutputBin::EnvManual:
        return QPrinter::EnvelopeManual;
    case OutputBin::Auto:
        return QPrinter::Auto;
    case OutputBin::Tractor:
        return QPrinter::Tractor;
    case OutputBin::SmallFormat:
        return QPrinter::SmallFormat;
    case OutputBin::LargeFormat:
        return QPrinter::LargeFormat;
    case OutputBin::LargeCapacity:
        return QPrinter::LargeCapacity;
    case OutputBin::Cassette:
        return QPrinter::Cassette;
    case OutputBin::Last:
        break;
    }
    return std::nullopt;
}

bool offersPaperSource(QPrinter &printer, QPrinter::PaperSource source)
{
    const QVariantList offered =
        printer.printEngine()->property(QPrintEngine::PPK_PaperSources).toList();
    return std::any_of(offered.begin(), offered.end(),
                       [source](const QVariant &v) { return v.toInt() == int(source); });
}

} // namespace

void configurePrinter(QPrinter &printer, TVQReport &report)
{
    const TVQPrinterSettings &settings = *report.printerSettings();
    printer.setDocName(report.reportTitle());
    printer.setCopyCount(std::max(1, settings.copies()));
    // Two-sided along the edge that keeps the pages upright for their orientation.
    printer.setDuplex(settings.duplex() ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    // A tray the printer does not have would be ignored or refused by its driver: the printer
    // keeps its own choice then.
    if (const std::optional<QPrinter::PaperSource> source = paperSourceOf(settings.outputBin());
        source && offersPaperSource(printer, *source))
        printer.setPaperSource(*source);
}

GenerateOptions printRange(TVQReport &report)
{
    const TVQPrinterSettings &settings = *report.printerSettings();
    GenerateOptions options;
    options.firstPage = std::max(0, settings.firstPage());
    options.lastPage = std::max(0, settings.lastPage());
    return options;
}

} // namespace vq
