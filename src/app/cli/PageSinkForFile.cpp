/*
 * Chooses the page writer for an output path by its lower-cased extension: "pdf" gives a
 * PdfPageSink, and any other suffix throws VortiqError.
 */
#include "app/cli/PageSinkForFile.h"

#include "export/pdf/PdfPageSink.h"
#include "kernel/VortiqError.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vq {

std::unique_ptr<PageSink> createPageSinkForFile(const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("pdf"))
        return std::make_unique<PdfPageSink>(path);
    // The message names ".ext", or the whole path when there is no extension: "a.PNG" shows ".png"
    // and "out" shows "out".
    throw VortiqError(QCoreApplication::translate("vq::RenderCommand",
                                                  "Formato de saída desconhecido: \"%1\" (use .pdf)")
                          .arg(extension.isEmpty() ? path : u'.' + extension));
}

} // namespace vq
