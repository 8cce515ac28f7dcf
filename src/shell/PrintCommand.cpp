/*
 * Prints a document's report straight to a printer. The constructor binds actPrint to the active
 * document. print() keeps the property window hidden for the whole call, then opens the data,
 * fetches a printer, applies the stored settings and page range, and feeds the run into a page
 * sink from a replaceable factory.
 */
#include "shell/PrintCommand.h"

#include "dbe/DataSet.h"
#include "document/TfrmDoc.h"
#include "engine/ReportGenerator.h"
#include "engine/TNotifyReport.h"
#include "shell/DocumentCommands.h"
#include "shell/ReportPrinter.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmProps.h"
#include "widgets/PrintProgressDialog.h"
#include "widgets/PrinterPageSink.h"
#include "widgets/Printers.h"

#include <QPrinter>

namespace vq {

PrintCommand::PrintCommand(TfrmMain &frame, DocumentCommands &documents)
    : QObject(&frame), m_frame(frame), m_printerSource([]() -> std::unique_ptr<QPrinter> {
          const QPrinterInfo printer = printerForReports();
          if (printer.isNull())
              return nullptr;
          return std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
      }),
      m_sinkFactory([](QPrinter &printer, PrintProgressDialog *progress) {
          return std::make_unique<PrinterPageSink>(printer, progress);
      })
{
    // Nothing happens when no document is active.
    frame.setCommandHandler(QStringLiteral("actPrint"), [this, &documents] {
        if (TfrmDoc *document = documents.activeDocument())
            print(*document);
    });
}

void PrintCommand::print(TfrmDoc &document)
{
    const TfrmProps::HiddenDuringRun hidden(m_frame.windows().frmProps);
    // An open dataset stays at its record; the run starts from the first one itself.
    if (dbe::DataSet *data = document.dataSet())
        data->open();
    // Returning here still restores the property window, because the guard above lives until the
    // end of the call.
    const std::unique_ptr<QPrinter> printer = m_printerSource();
    if (!printer)
        return;
    TVQReport &report = *document.report();
    configurePrinter(*printer, report);
    std::unique_ptr<PrintProgressDialog> progress;
    if (report.showProgress()) {
        progress = std::make_unique<PrintProgressDialog>(&m_frame);
        progress->show();
    }
    // The sink is declared after the printer and the progress dialog, so it is destroyed first and
    // never outlives the objects it was given.
    const std::unique_ptr<PageSink> sink = m_sinkFactory(*printer, progress.get());
    generateReport(report, *sink, printRange(report));
}

} // namespace vq
