/*
 * Gives every export format the same run. addPage() counts each page, passes it to the font check
 * when the format uses fonts, then hands it to the format's writePage(). finish() lets the format
 * complete its staged files and commits them to the names outputPaths() computes. Formats get
 * staged files from stagedPath(), which makes one on first use, or from stagePageFile(), which
 * makes one per call. commit expects as many staged files as output names.
 */
#include "export/common/PageWriter.h"

#include "kernel/VortiqError.h"

#include <QFile>
#include <QFileInfo>

namespace vq {

PageWriter::PageWriter(QString path, ExportOptions options, Layout layout)
    : m_path(std::move(path)), m_options(std::move(options)), m_layout(layout),
      m_fontNotes(m_options.warn)
{
}

QStringList PageWriter::outputPaths(const QString &path, Layout layout, int pageCount)
{
    if (layout == Layout::OneFile || pageCount == 1)
        return {path};
    QStringList paths;
    for (int n = 1; n <= pageCount; ++n)
        paths.append(numberedPath(path, n));
    return paths;
}

// For example, "out/report.csv" with 3 gives "out/report-3.csv", and "report" with no suffix gives
// "report-3".
QString PageWriter::numberedPath(const QString &path, int number)
{
    const QString suffix = QFileInfo(path).suffix();
    QString stem = path;
    if (!suffix.isEmpty())
        stem.chop(suffix.size() + 1);
    return suffix.isEmpty() ? QStringLiteral("%1-%2").arg(stem).arg(number)
                            : QStringLiteral("%1-%2.%3").arg(stem).arg(number).arg(suffix);
}

void PageWriter::begin(const PageDocumentInfo &info)
{
    m_info = info;
}

void PageWriter::addPage(const Page &page)
{
    // Counted before writePage(), so pageCount() there is the number of the page being written,
    // starting at 1.
    ++m_pageCount;
    if (usesFonts())
        m_fontNotes.check(page);
    writePage(page);
}

void PageWriter::finish()
{
    // Throwing before finishFiles() and commit leaves the staged files uncommitted, so m_files
    // deletes them when the writer goes.
    if (m_pageCount == 0)
        throw VortiqError(
            QStringLiteral("O relatório não tem páginas: \"%1\" não foi gravado.").arg(m_path));
    finishFiles();
    m_files.commit(outputPaths(m_path, m_layout, m_pageCount));
    if (m_layout == Layout::FilePerPage)
        removeStalePageFiles();
}

void PageWriter::removeStalePageFiles() const
{
    // A single page keeps the bare name, so every numbered file of the name is stale then.
    const int first = m_pageCount == 1 ? 1 : m_pageCount + 1;
    for (int n = first;; ++n) {
        const QString stale = numberedPath(m_path, n);
        // Stops at the first number with no file, or whose removal fails, so a gap in the
        // numbering ends the sweep.
        if (!QFileInfo(stale).isFile() || !QFile::remove(stale))
            break;
    }
}

const QString &PageWriter::stagedPath()
{
    Q_ASSERT(m_layout == Layout::OneFile);
    if (m_stagedPath.isEmpty())
        m_stagedPath = m_files.stage(m_path);
    return m_stagedPath;
}

QString PageWriter::stagePageFile()
{
    Q_ASSERT(m_layout == Layout::FilePerPage);
    return m_files.stage(m_path);
}

} // namespace vq
