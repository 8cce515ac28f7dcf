/*
 * Writes and reads the page file: a signature, a big-endian format version and page count, then
 * each encoded page preceded by its big-endian byte length. PageFileOutput streams pages into a
 * staged OutputFile with a zero count in the header, and close() reopens the staged file to patch
 * in the real count, so every add() must come before close(). writePageFile drives that over a
 * PageStore and commits through StagedFiles. readPageFile checks each header field and each length
 * against the bytes left in the file before reading them, and hands every page to
 * PageStore::appendEncoded, which decodes it once to refuse damaged pages.
 */
#include "export/pagefile/PageFile.h"

#include "export/common/StagedFiles.h"
#include "kernel/VortiqError.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <limits>

namespace vq {
namespace {

// Binary-safe: a file passed through a text-mode transfer or cut at a line end loses a byte
// of the signature and is refused as not a page file.
constexpr char kSignature[] = "\x89VQP\r\n\x1a\n";
// sizeof counts the string's terminating null, which is never written; the count field sits after
// the signature and the 4-byte version.
constexpr qint64 kSignatureBytes = sizeof(kSignature) - 1;
constexpr qint64 kCountOffset = kSignatureBytes + 4;

// Most significant byte first, as every header field and page length is stored: 258 becomes 00 00
// 01 02.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

VortiqError notAPageFile(const QString &path)
{
    return VortiqError(QStringLiteral("Arquivo \"%1\" não é um arquivo de páginas do Vortiq")
                           .arg(QFileInfo(path).fileName()));
}

VortiqError damagedFile(const QString &path, const QString &detail)
{
    return VortiqError(QStringLiteral("Arquivo \"%1\" está danificado: %2")
                           .arg(QFileInfo(path).fileName(), detail));
}

// Reads exactly `bytes` bytes, or fails naming what was being read.
QByteArray readExactly(QFile &file, qint64 bytes, const QString &path, const QString &what)
{
    // Compared with the bytes left instead of trusting the request, so a huge length read from a
    // damaged file fails without allocating memory for it.
    if (bytes > file.size() - file.pos())
        throw damagedFile(path, QStringLiteral("termina antes %1").arg(what));
    QByteArray data = file.read(bytes);
    // The size check passed, so a short read here is a device error and is reported with its text.
    if (data.size() != bytes)
        throw damagedFile(path,
                          QStringLiteral("erro de leitura %1 (%2)").arg(what, file.errorString()));
    return data;
}

} // namespace

PageFileOutput::PageFileOutput(const QString &stagedPath, const QString &shownPath)
    : m_stagedPath(stagedPath), m_shownPath(shownPath), m_file(stagedPath, shownPath)
{
    m_file.write(QByteArray(kSignature, kSignatureBytes));
    m_file.write(bigEndian(kPageFileVersion));
    // The placeholder keeps the first page at the offset a reader expects; close() overwrites
    // these four bytes.
    m_file.write(bigEndian(0)); // the count, written by close()
}

void PageFileOutput::add(const QByteArray &encodedPage)
{
    // Capped at the largest qint32 because readPageFile refuses any count above it.
    if (m_count == std::numeric_limits<qint32>::max())
        throw VortiqError(cannotWriteMessage(m_shownPath, QStringLiteral("páginas demais")));
    m_file.write(bigEndian(quint32(encodedPage.size())));
    m_file.write(encodedPage);
    ++m_count;
}

void PageFileOutput::close()
{
    // The OutputFile is closed first so all its bytes are in the staged file before the count is
    // patched; opening with ReadWrite and no Truncate keeps the content.
    m_file.close();
    QFile file(m_stagedPath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !file.seek(kCountOffset)
        || file.write(bigEndian(m_count)) != 4)
        throw VortiqError(cannotWriteMessage(m_shownPath, file.errorString()));
    file.close();
}

void writePageFile(const QString &path, const PageStore &store)
{
    // Refused before anything is staged, so no file appears at `path`.
    if (store.count() == 0)
        throw VortiqError(
            QStringLiteral("O relatório não tem páginas: \"%1\" não foi gravado.").arg(path));
    StagedFiles files;
    PageFileOutput output(files.stage(path), path);
    for (int i = 0; i < store.count(); ++i)
        output.add(store.encodedPage(i));
    output.close();
    // Reached only after close() has written the count; an exception before this leaves `path` as
    // it was.
    files.commit({path});
}

PageStore readPageFile(const QString &path, int decodedPages)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VortiqError(QStringLiteral("Não é possível abrir o arquivo %1").arg(path));
    // A file shorter than the signature reads fewer bytes, compares unequal and is also refused as
    // not a page file.
    if (file.read(kSignatureBytes) != QByteArray(kSignature, kSignatureBytes))
        throw notAPageFile(path);
    const QString inHeader = QStringLiteral("do cabeçalho");
    const quint32 version = qFromBigEndian<quint32>(readExactly(file, 4, path, inHeader).data());
    if (version > quint32(kPageFileVersion))
        throw VortiqError(QStringLiteral("Arquivo \"%1\" foi gravado por uma versão mais nova do "
                                         "Vortiq (formato %2); esta lê até o formato %3")
                              .arg(QFileInfo(path).fileName())
                              .arg(version)
                              .arg(kPageFileVersion));
    // writePageFile never writes version 0, so it can only come from damage.
    if (version == 0)
        throw damagedFile(path, QStringLiteral("versão de formato 0"));
    // A count of 0 is never written, and each page needs at least its 4-byte length, so 1000 pages
    // claimed with 100 bytes left fail before any page is read.
    const quint32 pages = qFromBigEndian<quint32>(readExactly(file, 4, path, inHeader).data());
    // Each page takes at least its length.
    if (pages == 0 || pages > quint32(std::numeric_limits<qint32>::max())
        || qint64(pages) * 4 > file.size() - file.pos())
        throw damagedFile(path, QStringLiteral("contagem de páginas impossível (%1)").arg(pages));

    PageStore store(decodedPages);
    for (quint32 n = 1; n <= pages; ++n) {
        const QString what = QStringLiteral("da página %1").arg(n);
        const quint32 length = qFromBigEndian<quint32>(readExactly(file, 4, path, what).data());
        // readExactly bounds `length` by the bytes left, so a made-up length cannot allocate past
        // the file's size.
        QByteArray bytes = readExactly(file, length, path, what);
        try {
            // Rethrown naming the page, counted from 1, so the message says which page failed to
            // decode.
            store.appendEncoded(std::move(bytes));
        } catch (const VortiqError &error) {
            throw damagedFile(
                path, QStringLiteral("página %1 ilegível (%2)").arg(n).arg(error.message()));
        }
    }
    // Bytes after the counted pages mean the count or a length is wrong.
    if (!file.atEnd())
        throw damagedFile(path, QStringLiteral("há dados depois da última página"));
    return store;
}

} // namespace vq
