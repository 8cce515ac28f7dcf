/*
 * Lists the export formats in a function-local static vector, in dialog order, each with its
 * extensions, dialog filter, whether pages go to separate files and a factory. findExportFormat
 * matches a path's lower-cased suffix against each format's extensions in list order,
 * exportFileFilters joins the filters, and createPageWriter builds the writer of the match or
 * throws listing the first extension of each format.
 */
#include "export/registry/ExportFormats.h"

#include "export/common/FontNotingSink.h"
#include "export/html/HtmlWriter.h"
#include "export/image/ImageWriter.h"
#include "export/metafile/MetafileWriter.h"
#include "export/pagefile/PageFileWriter.h"
#include "export/pdf/PdfPageSink.h"
#include "export/rtf/RtfWriter.h"
#include "export/svg/SvgWriter.h"
#include "export/text/TextWriter.h"
#include "export/xlsx/XlsxWriter.h"
#include "kernel/VortiqError.h"

#include <QFileInfo>

namespace vq {
namespace {

// Fits the `create` pointer's signature for any writer built from (path, options, ...); Extra adds
// compile-time arguments such as an image format, giving one instantiation per row.
template <typename Writer, auto... Extra>
std::unique_ptr<PageSink> create(const QString &path, const ExportOptions &options)
{
    return std::make_unique<Writer>(path, options, Extra...);
}

} // namespace

const std::vector<ExportFormat> &exportFormats()
{
    // Built on the first call and never changed afterwards, so the pointers findExportFormat
    // returns into it stay valid.
    static const std::vector<ExportFormat> formats{
        {.name = QStringLiteral("PDF"),
         .extensions = {QStringLiteral("pdf")},
         .filter = QStringLiteral("Documento PDF (*.pdf)"),
         .filePerPage = false,
         .create = [](const QString &path,
                      const ExportOptions &options) -> std::unique_ptr<PageSink> {
             // PDF is the only row with its own lambda: PdfPageSink takes just the path and is
             // wrapped in a FontNotingSink given options.warn, while the others receive path and
             // options directly.
             return std::make_unique<FontNotingSink>(std::make_unique<PdfPageSink>(path),
                                                     options.warn);
         }},
        {.name = QStringLiteral("HTML"),
         .extensions = {QStringLiteral("html"), QStringLiteral("htm")},
         .filter = QStringLiteral("Página HTML (*.html *.htm)"),
         .filePerPage = false,
         .create = create<HtmlWriter>},
        {.name = QStringLiteral("RTF"),
         .extensions = {QStringLiteral("rtf")},
         .filter = QStringLiteral("Documento RTF (*.rtf)"),
         .filePerPage = false,
         .create = create<RtfWriter>},
        {.name = QStringLiteral("Excel"),
         .extensions = {QStringLiteral("xlsx")},
         .filter = QStringLiteral("Planilha Excel (*.xlsx)"),
         .filePerPage = false,
         .create = create<XlsxWriter>},
        {.name = QStringLiteral("Texto"),
         .extensions = {QStringLiteral("txt")},
         .filter = QStringLiteral("Texto (*.txt)"),
         .filePerPage = false,
         .create = create<TextWriter>},
        {.name = QStringLiteral("GIF"),
         .extensions = {QStringLiteral("gif")},
         .filter = QStringLiteral("Imagem GIF (*.gif)"),
         .filePerPage = true,
         .create = create<ImageWriter, ImageWriter::Format::Gif>},
        {.name = QStringLiteral("JPEG"),
         .extensions = {QStringLiteral("jpg"), QStringLiteral("jpeg")},
         .filter = QStringLiteral("Imagem JPEG (*.jpg *.jpeg)"),
         .filePerPage = true,
         .create = create<ImageWriter, ImageWriter::Format::Jpeg>},
        {.name = QStringLiteral("BMP"),
         .extensions = {QStringLiteral("bmp")},
         .filter = QStringLiteral("Imagem BMP (*.bmp)"),
         .filePerPage = true,
         .create = create<ImageWriter, ImageWriter::Format::Bmp>},
        {.name = QStringLiteral("EMF"),
         .extensions = {QStringLiteral("emf")},
         .filter = QStringLiteral("Metarquivo EMF (*.emf)"),
         .filePerPage = true,
         .create = create<MetafileWriter, MetafileWriter::Format::Emf>},
        {.name = QStringLiteral("WMF"),
         .extensions = {QStringLiteral("wmf")},
         .filter = QStringLiteral("Metarquivo WMF (*.wmf)"),
         .filePerPage = true,
         .create = create<MetafileWriter, MetafileWriter::Format::Wmf>},
        {.name = QStringLiteral("SVG"),
         .extensions = {QStringLiteral("svg")},
         .filter = QStringLiteral("Desenho SVG (*.svg)"),
         .filePerPage = true,
         .create = create<SvgWriter>},
        // Vortiq's own: the pages as they are, to open again in the preview.
        {.name = QStringLiteral("Páginas Vortiq"),
         .extensions = {QStringLiteral("vqp")},
         .filter = QStringLiteral("Páginas Vortiq (*.vqp)"),
         .filePerPage = false,
         .create = create<PageFileWriter>},
    };
    return formats;
}

const ExportFormat *findExportFormat(const QString &path)
{
    // suffix() is the text after the last dot, so "a.tar.PDF" gives "pdf"; a name without a dot
    // gives an empty suffix, which no format lists.
    const QString extension = QFileInfo(path).suffix().toLower();
    // The first row listing the extension wins, so the vector's order settles any shared
    // extension.
    for (const ExportFormat &format : exportFormats())
        if (format.extensions.contains(extension))
            return &format;
    return nullptr;
}

QString exportFileFilters()
{
    QStringList filters;
    for (const ExportFormat &format : exportFormats())
        filters.append(format.filter);
    // ";;" is the separator Qt file dialogs expect between filters.
    return filters.join(QStringLiteral(";;"));
}

std::unique_ptr<PageSink> createPageWriter(const QString &path, const ExportOptions &options)
{
    const ExportFormat *format = findExportFormat(path);
    if (!format) {
        // Each format is named by its first extension, giving ".pdf, .html, .rtf, ..." in list
        // order.
        QStringList known;
        for (const ExportFormat &f : exportFormats())
            known.append(QLatin1Char('.') + f.extensions.first());
        throw VortiqError(QStringLiteral("Formato de exportação desconhecido: \"%1\" (use %2).")
                              .arg(QFileInfo(path).fileName(), known.join(QStringLiteral(", "))));
    }
    // The factory can still throw for options the format refuses.
    return format->create(path, options);
}

} // namespace vq
