/*
 * Gathers every page's texts as cells and writes them all into one worksheet through libxlsxwriter
 * at the end. writePage gives each text row the next sheet row. For each text it records its
 * element's left edge, its right edge after alignment and measuring, a shared style index and the
 * text itself. finishFiles builds the column starts from all left edges and joins texts that fall
 * into the same row and column. It then sizes each column and writes each cell as a number, a date
 * or text, with one workbook format for each pair of style and number format.
 */
#include "export/xlsx/XlsxWriter.h"

#include "export/common/StagedFiles.h"
#include "export/common/TextRows.h"
#include "export/xlsx/CellValue.h"
#include "kernel/VortiqError.h"

#include <QFileInfo>

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <memory>

namespace vq {
namespace {

constexpr double kColumnTolerance = 20;          // tenths of a millimetre
constexpr double kMillimetresPerWidthUnit = 2.0; // about one '0' of the default font
constexpr int kMaxCellText = 32767;

// Closes a workbook the unique_ptr still owns when an exception leaves finishFiles. On the normal
// path the pointer is released first, and the workbook is closed explicitly so its error can be
// read.
struct WorkbookCloser
{
    void operator()(lxw_workbook *workbook) const
    {
        if (workbook)
            workbook_close(workbook);
    }
};

// Starts of the columns: every left edge, runs of edges closer than the tolerance merged.
std::vector<double> columnStarts(std::vector<double> edges)
{
    std::sort(edges.begin(), edges.end());
    std::vector<double> starts;
    double previous = 0;
    for (const double edge : edges) {
        if (starts.empty() || edge - previous >= kColumnTolerance)
            starts.push_back(edge);
        previous = edge;
    }
    return starts;
}

// The column is the last start not beyond left. With starts {100, 160}, left 130 gives column 0
// and left 160 gives column 1.
int columnOf(const std::vector<double> &starts, double left)
{
    const auto it = std::upper_bound(starts.begin(), starts.end(), left);
    return std::max(0, int(it - starts.begin()) - 1);
}

lxw_datetime toLxw(const QDateTime &value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second())};
}

} // namespace

XlsxWriter::XlsxWriter(QString path, ExportOptions options)
    : PageWriter(std::move(path), std::move(options), Layout::OneFile)
{
}

XlsxWriter::~XlsxWriter() = default;

// The key combines the font key, the colour name and the horizontal alignment only, so texts that
// differ just in vertical alignment share a style.
int XlsxWriter::styleIndex(const PageText &text)
{
    const Qt::Alignment alignment = text.alignment & Qt::AlignHorizontal_Mask;
    const QString key = text.font.key() + QLatin1Char('|') + text.color.name() + QLatin1Char('|')
                        + QString::number(int(alignment));
    const auto found = m_styleIndex.constFind(key);
    if (found != m_styleIndex.constEnd())
        return *found;
    m_styles.push_back(Style{text.font, text.color, alignment});
    const int index = int(m_styles.size()) - 1;
    m_styleIndex.insert(key, index);
    return index;
}

void XlsxWriter::writePage(const Page &page)
{
    stagedPath(); // an unwritable folder fails at the first page, not after the last
    for (const TextRow &row : textRows(page)) {
        // The limit is checked before each row is added, so the error comes as soon as the sheet
        // is full, counting rows across all pages.
        if (m_rowCount >= LXW_ROW_MAX)
            throw VortiqError(
                QStringLiteral("O relatório tem mais linhas do que uma planilha comporta (%1): "
                               "\"%2\" não foi gravado.")
                    .arg(LXW_ROW_MAX)
                    .arg(path()));
        for (const PageText *text : row.texts) {
            const double width = m_measure.width(*text);
            // The cell keeps the box's left edge for column grouping, so fields aligned within
            // equal boxes share a column. The measured right edge serves only to size the last
            // column.
            m_cells.push_back(Cell{m_rowCount, text->box.left(), alignedLeft(*text, width) + width,
                                   styleIndex(*text), text->text});
        }
        ++m_rowCount;
    }
}

void XlsxWriter::finishFiles()
{
    std::vector<double> edges;
    edges.reserve(m_cells.size());
    for (const Cell &cell : m_cells)
        edges.push_back(cell.left);
    const std::vector<double> starts = columnStarts(std::move(edges));
    // Checked before any workbook is created, so nothing is written when the limit is exceeded.
    if (starts.size() > LXW_COL_MAX)
        throw VortiqError(QStringLiteral("O relatório tem mais colunas do que uma planilha "
                                         "comporta (%1): \"%2\" não foi gravado.")
                              .arg(LXW_COL_MAX)
                              .arg(path()));

    // Cells of one row and column are joined; std::map keeps rows and columns in order, which
    // the constant-memory workbook needs.
    std::map<std::pair<int, int>, const Cell *> firstCell;
    std::map<std::pair<int, int>, QString> joined;
    std::vector<double> rightmost(starts.size(), 0);
    for (const Cell &cell : m_cells) {
        const int column = columnOf(starts, cell.left);
        rightmost[size_t(column)] = std::max(rightmost[size_t(column)], cell.right);
        const std::pair key(cell.row, column);
        // Texts keep the order in which they were collected: pages, then rows, then the texts
        // within a row. The first text's style applies to the joined cell.
        auto [it, inserted] = joined.try_emplace(key, cell.text);
        if (inserted)
            firstCell[key] = &cell;
        else
            it->second += QLatin1Char(' ') + cell.text;
    }

    const QByteArray fileName = QFile::encodeName(stagedPath());
    // tempFolder and title stay alive until this method returns, after the workbook is closed,
    // because the options and properties point into their bytes.
    const QByteArray tempFolder = QFile::encodeName(QFileInfo(path()).absolutePath());
    lxw_workbook_options workbookOptions{};
    workbookOptions.constant_memory = LXW_TRUE;
    workbookOptions.use_zip64 = LXW_TRUE;
    // Its row files go beside the output, on the disk the user chose for the export.
    workbookOptions.tmpdir = const_cast<char *>(tempFolder.constData());
    std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(
        workbook_new_opt(fileName.constData(), &workbookOptions));
    if (!workbook)
        throw VortiqError(cannotWriteMessage(path(), QStringLiteral("sem memória")));
    QByteArray title = info().title.toUtf8();
    lxw_doc_properties properties{};
    properties.title = title.data();
    workbook_set_properties(workbook.get(), &properties);
    lxw_worksheet *sheet = workbook_add_worksheet(workbook.get(), "Relatório");

    for (size_t c = 0; c < starts.size(); ++c) {
        // Each column reaches the next column's start, and the last column reaches its furthest
        // right edge. Every column is at least 4 mm wide. Starts 100 and 400 give 30 mm, which is
        // 15 width units.
        const double end = c + 1 < starts.size() ? starts[c + 1] : rightmost[c];
        const double millimetres = std::max(end - starts[c], 40.0) / 10;
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c),
                             millimetres / kMillimetresPerWidthUnit, nullptr);
    }

    // One workbook format per style and number format in use.
    QHash<QString, lxw_format *> formats;
    // The hash entry is filled when a format is created, so later calls with the same style and
    // number format return that same format.
    auto formatFor = [&](int styleIndex, const QString &numberFormat) {
        const QString key = QString::number(styleIndex) + QLatin1Char('|') + numberFormat;
        lxw_format *&format = formats[key];
        if (format)
            return format;
        const Style &style = m_styles[size_t(styleIndex)];
        format = workbook_add_format(workbook.get());
        format_set_font_name(format, style.font.family().toUtf8().constData());
        // A font sized in pixels reports no point size, and then the default size is kept.
        if (style.font.pointSizeF() > 0)
            format_set_font_size(format, style.font.pointSizeF());
        if (style.font.bold())
            format_set_bold(format);
        if (style.font.italic())
            format_set_italic(format);
        if (style.font.underline())
            format_set_underline(format, LXW_UNDERLINE_SINGLE);
        if (style.font.strikeOut())
            format_set_font_strikeout(format);
        // Black stays the default colour, and alpha is dropped by keeping only the RGB bits. Right
        // alignment wins over centre; left alignment uses the default.
        if (style.color != QColor(Qt::black))
            format_set_font_color(format, lxw_color_t(style.color.rgb() & 0xffffff));
        if (style.alignment & Qt::AlignRight)
            format_set_align(format, LXW_ALIGN_RIGHT);
        else if (style.alignment & Qt::AlignHCenter)
            format_set_align(format, LXW_ALIGN_CENTER);
        if (!numberFormat.isEmpty())
            format_set_num_format(format, numberFormat.toUtf8().constData());
        return format;
    };

    lxw_error error = LXW_NO_ERROR;
    // Map order writes cells row by row and left to right.
    for (const auto &[key, text] : joined) {
        const auto [row, column] = key;
        const int style = firstCell[key]->style;
        const CellValue value = CellValue::parse(text);
        lxw_format *format = formatFor(style, value.format);
        switch (value.kind) {
        case CellValue::Kind::Number:
            error = worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(column), value.number,
                                           format);
            break;
        case CellValue::Kind::Date:
        case CellValue::Kind::DateTime: {
            lxw_datetime when = toLxw(value.dateTime);
            error =
                worksheet_write_datetime(sheet, lxw_row_t(row), lxw_col_t(column), &when, format);
            break;
        }
        case CellValue::Kind::Text:
            // A cell holds at most 32767 characters; a longer line keeps its beginning.
            error = worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column),
                                           text.left(kMaxCellText).toUtf8().constData(), format);
            break;
        }
        // Throwing here leaves the workbook to the deleter, which closes it.
        if (error != LXW_NO_ERROR)
            throw VortiqError(cannotWriteMessage(path(), QString::fromUtf8(lxw_strerror(error))));
    }
    // The pointer is released before closing, so the deleter does not close the workbook a second
    // time.
    error = workbook_close(workbook.release());
    if (error != LXW_NO_ERROR)
        throw VortiqError(cannotWriteMessage(path(), QString::fromUtf8(lxw_strerror(error))));
}

} // namespace vq
