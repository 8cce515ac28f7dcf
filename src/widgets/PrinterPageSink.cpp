#include "widgets/PrinterPageSink.h"

#include "engine/page/PagePainter.h"
#include "kernel/VortiqError.h"
#include "widgets/PrintProgressDialog.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace vq {

namespace {

// Printers feed paper in portrait: a page wider than long is its portrait paper turned.
void applyPaper(QPrinter &printer, const Page &page)
{
    const QSizeF millimetres = page.size() / 10.0;
    const bool landscape = millimetres.width() > millimetres.height();
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A size within a hair of a named paper takes its name, so the driver picks that paper;
    // a printer without the size prints on the paper it has.
    printer.setPageSize(QPageSize(landscape ? millimetres.transposed() : millimetres,
                                  QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
}

} // namespace

PrinterPageSink::PrinterPageSink(QPrinter &printer, PrintProgressDialog *progress)
    : m_printer(printer), m_progress(progress)
{
}

PrinterPageSink::~PrinterPageSink()
{
    abort();
}

void PrinterPageSink::begin(const PageDocumentInfo &info)
{
    abort();
    m_pageCount = 0;
    if (!m_printer.isValid())
        throw VortiqError(tr("A impressora %1 não está disponível.").arg(printerName()));
    // Pages place their items from the sheet's corner; the printable area is theirs to respect.
    m_printer.setFullPage(true);
    if (m_printer.docName().isEmpty())
        m_printer.setDocName(info.title);
}

void PrinterPageSink::addPage(const Page &page)
{
    if (m_progress && m_progress->wasCancelled())
        return;
    if (!(page.size().width() > 0) || !(page.size().height() > 0))
        throw VortiqError(tr("A página %1 não tem tamanho válido.").arg(page.number()));
    if (m_progress)
        m_progress->showPage(page.number());
    applyPaper(m_printer, page);
    if (m_pageCount == 0) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&m_printer)) {
            m_painter.reset();
            throw VortiqError(tr("Não é possível iniciar a impressão em %1.").arg(printerName()));
        }
    } else if (!m_printer.newPage()) {
        throw VortiqError(tr("A impressão em %1 falhou.").arg(printerName()));
    }
    paintPage(page, *m_painter, pageScaleFor(m_printer.resolution()));
    ++m_pageCount;
}

void PrinterPageSink::finish()
{
    if (isCancelled()) {
        abort();
        return;
    }
    if (m_pageCount == 0) {
        abort();
        throw VortiqError(tr("Nenhuma página para imprimir."));
    }
    const bool ended = m_painter->end();
    m_painter.reset();
    if (!ended || m_printer.printerState() == QPrinter::Error)
        throw VortiqError(tr("A impressão em %1 falhou.").arg(printerName()));
}

bool PrinterPageSink::isCancelled() const
{
    return m_progress && m_progress->pollCancelled();
}

void PrinterPageSink::abort()
{
    if (!m_painter)
        return;
    if (m_painter->isActive()) {
        m_printer.abort();
        m_painter->end();
        // A printer writes a file as it goes; what it wrote is only part of the document.
        if (m_printer.outputFormat() == QPrinter::PdfFormat
            && !m_printer.outputFileName().isEmpty())
            QFile::remove(m_printer.outputFileName());
    }
    m_painter.reset();
}

QString PrinterPageSink::printerName() const
{
    if (m_printer.outputFormat() == QPrinter::PdfFormat)
        return m_printer.outputFileName();
    return m_printer.printerName();
}

} // namespace vq
