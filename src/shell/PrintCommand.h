#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QPrinter;

namespace vq {

class DocumentCommands;
class PageSink;
class PrintProgressDialog;
class TfrmDoc;
class TfrmMain;

// "Imprimir" (Ctrl+P): prints the active document's report on the printer for reports with
// the report's stored settings, without asking. The property window is out of the way while it
// runs and comes back as it was, also when opening the data or printing fails; failures go to
// the standard error box. Without a printer it does nothing.
class PrintCommand : public QObject
{
    Q_OBJECT

public:
    // The printer to print on, or nullptr when there is none.
    using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;
    // What paints the pages onto the printer; progress is null when the report shows none.
    using SinkFactory =
        std::function<std::unique_ptr<PageSink>(QPrinter &printer, PrintProgressDialog *progress)>;

    // Installs the command's handler on the frame; frame and documents must outlive this object.
    PrintCommand(TfrmMain &frame, DocumentCommands &documents);

    // Where the pages go: the printer for reports through a PrinterPageSink unless replaced
    // (tests print into files or watch the pages).
    void setPrinterSource(PrinterSource source) { m_printerSource = std::move(source); }
    void setSinkFactory(SinkFactory factory) { m_sinkFactory = std::move(factory); }

    // Throws what opening the data or printing raised, with the property window restored.
    void print(TfrmDoc &document);

private:
    TfrmMain &m_frame;
    PrinterSource m_printerSource;
    SinkFactory m_sinkFactory;
};

} // namespace vq
