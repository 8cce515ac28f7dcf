#include "export/common/OutputFile.h"

#include "export/common/StagedFiles.h"
#include "kernel/VortiqError.h"

namespace vq {
namespace {

constexpr qsizetype kBlockSize = qsizetype{256} * 1024;

} // namespace

OutputFile::OutputFile(const QString &path, QString shownPath)
    : m_file(path), m_shownPath(std::move(shownPath))
{
    // Unbuffered: our own blocks go straight to the system, so a failed write is seen here.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        fail();
    m_buffer.reserve(kBlockSize * 2);
}

void OutputFile::write(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    if (m_buffer.size() >= kBlockSize)
        flush();
}

void OutputFile::close()
{
    flush();
    m_file.close();
}

void OutputFile::flush()
{
    if (m_buffer.isEmpty())
        return;
    if (m_file.write(m_buffer) != m_buffer.size())
        fail();
    m_buffer.clear();
}

void OutputFile::fail()
{
    throw VortiqError(cannotWriteMessage(m_shownPath, m_file.errorString()));
}

} // namespace vq
