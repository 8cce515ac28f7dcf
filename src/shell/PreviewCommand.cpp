/*
 * Runs the active document's report into a preview window when actPreview fires. preview() hides
 * the property window, opens the document's data and sets the window's printer and page range from
 * the report. It then generates pages into the window while the window is on screen. The
 * presenter, a modal exec() unless setPresenter replaces it, takes over only if the window is
 * still visible. All of this runs inside runGuarded with the frame's messages.
 */
#include "shell/PreviewCommand.h"

#include "dbe/DataSet.h"
#include "document/TfrmDoc.h"
#include "engine/ReportGenerator.h"
#include "engine/TNotifyReport.h"
#include "shell/DocumentCommands.h"
#include "shell/ReportPrinter.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmProps.h"
#include "widgets/PreviewWindow.h"
#include "widgets/Printers.h"
#include "widgets/RunGuarded.h"

#include <QPrinter>

namespace vq {

PreviewCommand::PreviewCommand(TfrmMain &frame, DocumentCommands &documents)
    : QObject(&frame), m_frame(frame), m_documents(documents),
      m_present([](PreviewWindow &window) { window.exec(); })
{
    m_frame.setCommandHandler(QStringLiteral("actPreview"), [this] {
        if (TfrmDoc *doc = m_documents.activeDocument())
            preview(*doc);
    });
}

void PreviewCommand::setPresenter(std::function<void(PreviewWindow &)> present)
{
    m_present = std::move(present);
}

void PreviewCommand::preview(TfrmDoc &doc)
{
    const TfrmProps::HiddenDuringRun hidden(m_frame.windows().frmProps);
    runGuarded(m_frame.messages(), [&] {
        // An open dataset stays at its record; the run starts from the first one itself.
        if (dbe::DataSet *data = doc.dataSet())
            data->open();
        TNotifyReport &report = *doc.report();
        PreviewWindow window(m_frame.messages(), m_frame.dialogs(), &m_frame);
        window.setDocumentTitle(report.reportTitle());
        QPrinter &printer = window.printer();
        // A null QPrinterInfo leaves the window's own printer as it is.
        if (const QPrinterInfo chosen = printerForReports(); !chosen.isNull())
            printer.setPrinterName(chosen.printerName());
        configurePrinter(printer, report);
        const GenerateOptions range = printRange(report);
        window.setPrintRange(range.firstPage, range.lastPage);
        // The window shows while the run makes its pages; closing it cancels the run.
        window.show();
        generateReport(report, window.generationSink());
        window.generationFinished();
        // A window the user closed during generation is not presented again.
        if (window.isVisible())
            m_present(window);
    });
}

} // namespace vq
