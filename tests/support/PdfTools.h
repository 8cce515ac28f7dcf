#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace vq {

// What poppler-utils reads from a PDF, for tests that check a printed or written document as a
// reader sees it. Tests skip, naming the package, when hasPdfTools() is false.
bool hasPdfTools();
// The text of every page, layout kept.
QString pdfText(const QString &pdf);
// Where `word` first appears on page `page` (from 1), in points from the page's top left corner;
// an empty rectangle when it does not.
QRectF pdfWordBox(const QString &pdf, int page, const QString &word);
// The size of every page in points, as a reader shows it (rotation applied); empty when the
// file is not a readable PDF.
QList<QSizeF> pdfPageSizes(const QString &pdf);

} // namespace vq
