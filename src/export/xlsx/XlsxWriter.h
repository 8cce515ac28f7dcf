#pragma once

#include "export/common/PageWriter.h"
#include "export/common/TextMeasure.h"

#include <QFont>
#include <QHash>

#include <vector>

namespace vq {

// Excel (.xlsx), one sheet: every printed line of every page becomes a row, in page order,
// and texts fall into columns by their element's left edge, edges closer than 2 mm sharing a
// column, so a list's header and its fields line up. Numbers are written as numbers and dates
// as dates (CellValue), in the printed font; texts meeting in one cell are joined with a
// blank. Drawings and pictures are left out.
//
// The columns need every page's edges, so cells are kept (compactly) until the last page.
class XlsxWriter : public PageWriter
{
public:
    XlsxWriter(QString path, ExportOptions options);
    ~XlsxWriter() override;

protected:
    void writePage(const Page &page) override;
    void finishFiles() override;

private:
    struct Style
    {
        QFont font;
        QColor color;
        Qt::Alignment alignment;
    };
    struct Cell
    {
        int row;
        double left; // tenths of a millimetre
        double right;
        int style; // index into m_styles
        QString text;
    };

    int styleIndex(const PageText &text);

    std::vector<Cell> m_cells;
    std::vector<Style> m_styles;
    QHash<QString, int> m_styleIndex;
    int m_rowCount = 0;
    TextMeasure m_measure;
};

} // namespace vq
