/*
 * Paints each page with paintPage into a QPdfWriter whose output goes through a WholeWriteDevice
 * to a QSaveFile, so a short write is noticed and the file replaces its target only on commit.
 * begin() sets up the file and writer; addPage() calls begin() itself when it was not called,
 * starts the painter on the first page and a new page for each later one; finish() ends the
 * painter and commits.
 */
#include "export/pdf/PdfPageSink.h"

#include "engine/page/PagePainter.h"
#include "export/pdf/WholeWriteDevice.h"
#include "kernel/SaveFile.h"
#include "kernel/VortiqError.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace vq {

namespace {

// 2100 by 2970 tenths give 210 by 297 mm; ExactMatch keeps that size instead of snapping to a
// nearby standard one.
QPageSize pageSizeOf(const Page &page)
{
    // Tenths of a millimetre to millimetres; QPageSize keeps fractions.
    return QPageSize(QSizeF(page.size().width() / 10.0, page.size().height() / 10.0),
                     QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

} // namespace

PdfPageSink::PdfPageSink(QString path) : m_path(std::move(path)) {}

PdfPageSink::~PdfPageSink()
{
    // Not finished: the painter ends on a file that is never committed, so it disappears.
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void PdfPageSink::begin(const PageDocumentInfo &info)
{
    m_title = info.title;
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!openUnbuffered(*m_file))
        throw VortiqError(
            tr("Não é possível criar o arquivo %1: %2").arg(m_path, m_file->errorString()));
    m_device = std::make_unique<WholeWriteDevice>(*m_file);
    m_device->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    m_writer = std::make_unique<QPdfWriter>(m_device.get());
    m_writer->setResolution(kResolution);
    m_writer->setTitle(m_title);
    m_writer->setCreator(QStringLiteral("Vortiq Professional 2.0"));
    m_writer->setPageMargins(QMarginsF(0, 0, 0, 0));
}

void PdfPageSink::addPage(const Page &page)
{
    if (!m_writer)
        begin(PageDocumentInfo{});
    // Written as negated comparisons so a NaN width or height is refused too.
    if (!(page.size().width() > 0) || !(page.size().height() > 0))
        throw VortiqError(tr("A página %1 não tem tamanho válido.").arg(page.number()));
    const QPageSize size = pageSizeOf(page);
    if (m_pageCount == 0) {
        // Set before the painter begins, because that begin starts the first page at the current
        // layout.
        m_writer->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_writer.get()))
            throw VortiqError(tr("Não é possível gravar o arquivo %1").arg(m_path));
    } else {
        // Set before newPage() so the new page takes this page's own size.
        m_writer->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
        if (!m_writer->newPage())
            throw VortiqError(tr("Não é possível gravar o arquivo %1").arg(m_path));
    }
    paintPage(page, *m_painter, pageScaleFor(kResolution));
    ++m_pageCount;
    // Checked after every page, so a full disk stops the run at the page that failed rather than
    // at finish().
    if (m_device->failed() || m_file->error() != QFileDevice::NoError)
        throw VortiqError(
            tr("Não é possível gravar o arquivo %1: %2").arg(m_path, m_file->errorString()));
}

void PdfPageSink::finish()
{
    if (m_pageCount == 0)
        throw VortiqError(tr("Nenhuma página para gravar em %1.").arg(m_path));
    // Ending the painter writes the rest of the PDF; only after that are the write errors checked
    // and the file committed.
    m_painter->end();
    if (m_device->failed() || m_file->error() != QFileDevice::NoError || !m_file->commit())
        throw VortiqError(
            tr("Não é possível gravar o arquivo %1: %2").arg(m_path, m_file->errorString()));
}

} // namespace vq
