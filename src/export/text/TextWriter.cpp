/*
 * Lays each page's text out on a fixed character grid and appends it to one staged output file.
 * pageLines maps each row's top and each text's aligned left edge to a line and a column counted
 * in cells from the top-left margin, and writePage joins those lines with line ends. The output
 * file is opened by the first writePage, and finishFiles closes it, so finishFiles relies on
 * writePage having run first.
 */
#include "export/text/TextWriter.h"

#include "export/common/TextRows.h"

#include <cmath>

namespace vq {
namespace {

constexpr double kCellWidth = kPageUnitsPerInch / 12;
constexpr double kCellHeight = kPageUnitsPerInch / 6;

// Tabs become blanks and other control characters go: a form feed or line end inside a text
// would break the page and line structure readers rely on.
QString printable(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\t'))
            result.append(QLatin1Char(' '));
        else if (c.category() != QChar::Other_Control)
            result.append(c);
    }
    return result;
}

} // namespace

TextWriter::TextWriter(QString path, ExportOptions options)
    : PageWriter(std::move(path), std::move(options), Layout::OneFile)
{
}

TextWriter::~TextWriter() = default;

QStringList TextWriter::pageLines(const Page &page)
{
    QStringList lines;
    const QPointF origin(page.margins().left(), page.margins().top());
    for (const TextRow &row : textRows(page)) {
        const int wanted = int(std::lround((row.top - origin.y()) / kCellHeight));
        const qsizetype index = std::max<qsizetype>(wanted, lines.size());
        while (lines.size() <= index)
            lines.append(QString());
        QString &line = lines[index];
        for (const PageText *text : row.texts) {
            const QString chars = printable(text->text);
            // The width passed is the text's length in grid cells rather than its width in its
            // font, so alignment is worked out for how the text prints on the grid.
            const double left = alignedLeft(*text, chars.size() * kCellWidth);
            // Texts left of the margin clamp to column 0. If the line already ends at column 10
            // and the next text wants column 8, it is moved to column 11.
            qsizetype column = std::max<qsizetype>(0, std::lround((left - origin.x()) / kCellWidth));
            // A blank at least between neighbours, so two texts never read as one word.
            if (!line.isEmpty())
                column = std::max(column, line.size() + 1);
            // The blank count is never negative: on an empty line the column is at least 0, and
            // otherwise it is at least one past the line's end.
            line.append(QString(column - line.size(), QLatin1Char(' ')));
            line.append(chars);
        }
    }
    for (QString &line : lines) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TextWriter::writePage(const Page &page)
{
    // No separator comes before the first page or after the last one.
    if (!m_output)
        m_output = std::make_unique<OutputFile>(stagedPath(), path());
    else
        m_output->write("\f");
    QString text;
    for (const QString &line : pageLines(page)) {
        text += line;
        text += QLatin1Char('\n');
    }
    m_output->write(text);
}

void TextWriter::finishFiles()
{
    m_output->close();
}

} // namespace vq
