#pragma once

#include "engine/page/PageSink.h"

#include <QCoreApplication>

#include <memory>

class QPainter;
class QPrinter;

namespace vq {

class PrintProgressDialog;

// Paints a run's pages onto a printer as vectors (text stays text), each page on a sheet of its
// own size and orientation, custom sizes included. Usable outside a run too: begin(), then
// addPage() for every page, then finish().
//
// Nothing reaches the printer unless finish() completes: a job cancelled through the progress
// window, and one whose sink is destroyed unfinished (a failed run), are aborted, so no partial
// job is printed. Throws VortiqError when the printer cannot be used, cannot start or fails,
// and from finish() when no page was added.
class PrinterPageSink : public PageSink
{
    Q_DECLARE_TR_FUNCTIONS(PrinterPageSink)

public:
    // printer and progress (which may be null) must outlive the sink.
    explicit PrinterPageSink(QPrinter &printer, PrintProgressDialog *progress = nullptr);
    ~PrinterPageSink() override;
    PrinterPageSink(const PrinterPageSink &) = delete;
    PrinterPageSink &operator=(const PrinterPageSink &) = delete;

    void begin(const PageDocumentInfo &info) override;
    void addPage(const Page &page) override;
    void finish() override;
    // True once the user cancelled in the progress window.
    bool isCancelled() const override;

    int pageCount() const { return m_pageCount; }

private:
    void abort();
    QString printerName() const;

    QPrinter &m_printer;
    PrintProgressDialog *m_progress;
    std::unique_ptr<QPainter> m_painter;
    int m_pageCount = 0;
};

} // namespace vq
