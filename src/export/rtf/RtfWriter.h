#pragma once

#include "export/common/OutputFile.h"
#include "export/common/PageWriter.h"

#include <QHash>
#include <QTemporaryFile>

#include <memory>

namespace vq {

// RTF (.rtf): one section per page at its paper size; each text is a frame placed on the
// page at its position, in its font, size, style, colour and alignment; lines, rectangles and
// ellipses are drawing shapes behind the text; pictures, and paths (charts, barcodes) drawn
// at 150 dpi, are pictures in frames.
//
// The font and colour tables open the file but grow as pages arrive, so the body is kept in a
// temporary file beside the output and copied in after them at the end.
class RtfWriter : public PageWriter
{
public:
    RtfWriter(QString path, ExportOptions options);
    ~RtfWriter() override;

    // `text` as RTF characters: markup characters escaped, the rest as Unicode escapes.
    static QByteArray escaped(const QString &text);

protected:
    void writePage(const Page &page) override;
    void finishFiles() override;

private:
    int fontIndex(const QFont &font);
    int colorIndex(const QColor &color);
    QByteArray text(const PageText &item);
    QByteArray shape(int type, const QRectF &rect, const QPen &pen, const QBrush &brush,
                     bool flipped = false);
    QByteArray picture(const QImage &image, const QRectF &rect);

    QTemporaryFile m_bodyFile;
    std::unique_ptr<OutputFile> m_body;
    QHash<QString, int> m_fonts;   // family -> index
    QList<QByteArray> m_fontTable; // entries in index order
    QHash<QRgb, int> m_colors;     // colour -> index (0 is the reader's automatic colour)
    QList<QColor> m_colorTable;
};

} // namespace vq
