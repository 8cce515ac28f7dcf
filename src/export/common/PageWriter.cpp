#include "export/common/PageWriter.h"

#include "kernel/VortiqError.h"

#include <QFileInfo>
#include <QFontInfo>

namespace vq {

PageWriter::PageWriter(QString path, ExportOptions options, Layout layout)
    : m_path(std::move(path)), m_options(std::move(options)), m_layout(layout)
{
}

QStringList PageWriter::outputPaths(const QString &path, Layout layout, int pageCount)
{
    if (layout == Layout::OneFile || pageCount == 1)
        return {path};
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    QString stem = path;
    if (!suffix.isEmpty())
        stem.chop(suffix.size() + 1);
    QStringList paths;
    for (int n = 1; n <= pageCount; ++n)
        paths.append(suffix.isEmpty() ? QStringLiteral("%1-%2").arg(stem).arg(n)
                                      : QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(suffix));
    return paths;
}

void PageWriter::begin(const PageDocumentInfo &info)
{
    m_info = info;
}

void PageWriter::addPage(const Page &page)
{
    ++m_pageCount;
    if (usesFonts())
        reportMissingFonts(page);
    writePage(page);
}

void PageWriter::finish()
{
    if (m_pageCount == 0)
        throw VortiqError(
            QStringLiteral("O relatório não tem páginas: \"%1\" não foi gravado.").arg(m_path));
    finishFiles();
    m_files.commit(outputPaths(m_path, m_layout, m_pageCount));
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

void PageWriter::reportMissingFonts(const Page &page)
{
    for (const PageItem &item : page.items()) {
        const auto *text = std::get_if<PageText>(&item);
        if (!text)
            continue;
        const QString family = text->font.family();
        if (family.isEmpty() || m_checkedFamilies.contains(family))
            continue;
        m_checkedFamilies.insert(family);
        // The family the font database actually gives for the request (fontconfig's choice).
        const QString used = QFontInfo(text->font).family();
        if (used.compare(family, Qt::CaseInsensitive) != 0 && m_options.warn)
            m_options.warn(QStringLiteral("A fonte \"%1\" não está instalada; usada \"%2\".")
                               .arg(family, used));
    }
}

} // namespace vq
