/*
 * Checks that page stores written with writePageFile read back exactly, that the streaming page
 * writer produces the same bytes, that failed writes leave the folder untouched, and that
 * malformed files are refused with a message naming the file. The fixture builds stores from the
 * sample pages, writes arbitrary bytes into a temporary directory with fileWith, reads files back
 * with bytesOf, and turns a read's VortiqError into its message with errorReading. The byte-level
 * cases rely on the layout the good file shows: an 8-byte signature, a big-endian version and page
 * count, then for each page a big-endian length followed by that page's bytes.
 */
#include "PageSamples.h"

#include "export/pagefile/PageFile.h"
#include "export/registry/ExportFormats.h"
#include "kernel/VortiqError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vq {
namespace {

class PageFileTest : public testing::Test
{
protected:
    // Pages 1, 3 and 5 are full sample pages and pages 2 and 4 are list pages, so the store mixes
    // both kinds in numbering order.
    static PageStore severalPages()
    {
        PageStore store;
        for (int n = 1; n <= 5; ++n)
            store.append(n % 2 ? samplePage(n) : listPage(n));
        return store;
    }

    QByteArray bytesOf(const QString &path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // Each call with the default name truncates and rewrites the same file, so a loop can reuse
    // one path for every damaged copy.
    QString fileWith(const QByteArray &bytes, const QString &name = QStringLiteral("x.vqp")) const
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // Returns an empty string when the read succeeds, which makes the callers' contains checks
    // fail for a file that should have been refused.
    static QString errorReading(const QString &path)
    {
        try {
            readPageFile(path);
        } catch (const VortiqError &error) {
            return error.message();
        }
        return {};
    }

    QTemporaryDir m_dir;
};

TEST_F(PageFileTest, PagesWrittenReadBackTheSame)
{
    const PageStore written = severalPages();
    // A file name with a non-ASCII letter checks that the path survives encoding on both the write
    // and the read.
    const QString path = m_dir.filePath(QStringLiteral("relatório.vqp"));
    writePageFile(path, written);
    const PageStore read = readPageFile(path);
    ASSERT_EQ(read.count(), written.count());
    EXPECT_EQ(read.compressedBytes(), written.compressedBytes());
    for (int i = 0; i < read.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pageDifference(*written.page(i), *read.page(i)).toStdString(), "");
    }
    // Listing hidden files too shows that the write left nothing beside the result, such as a
    // temporary file.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("relatório.vqp")});
}

// The export a run writes (vortiq-cli render, the preview's save as) is the same file.
TEST_F(PageFileTest, TheExportWritesTheSameFile)
{
    const PageStore store = severalPages();
    const QString saved = m_dir.filePath(QStringLiteral("saved.vqp"));
    writePageFile(saved, store);
    // The upper-case extension and empty options must still select the page format, and the
    // streamed pages must match writePageFile's bytes exactly.
    const QString exported = m_dir.filePath(QStringLiteral("exported.VQP"));
    const std::unique_ptr<PageSink> writer = createPageWriter(exported, {});
    writer->begin({QStringLiteral("Relatório")});
    for (int i = 0; i < store.count(); ++i)
        writer->addPage(*store.page(i));
    writer->finish();
    EXPECT_EQ(bytesOf(exported), bytesOf(saved));
    // The page format is expected to be the last entry in the export registry.
    EXPECT_EQ(exportFormats().back().extensions, QStringList{QStringLiteral("vqp")});
    EXPECT_EQ(exportFormats().back().filter, QStringLiteral("Páginas Vortiq (*.vqp)"));
}

TEST_F(PageFileTest, FailedWritesLeaveTheOldFileAlone)
{
    const QString path = fileWith(QByteArrayLiteral("older file"), QStringLiteral("old.vqp"));
    try {
        // An empty store is refused instead of being written as a file with no pages.
        writePageFile(path, PageStore());
        FAIL() << "an empty store was written";
    } catch (const VortiqError &error) {
        EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
    }
    const QString elsewhere = m_dir.filePath(QStringLiteral("missing/old.vqp"));
    try {
        writePageFile(elsewhere, severalPages());
        FAIL() << "written into a missing folder";
    } catch (const VortiqError &error) {
        EXPECT_TRUE(error.message().contains(elsewhere)) << error.message().toStdString();
    }
    // Neither failure may change the existing file, create the missing folder or leave any other
    // file behind.
    EXPECT_EQ(bytesOf(path), QByteArrayLiteral("older file"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("old.vqp")});
}

// Splits a value into four bytes, most significant first; for example 2 gives 00 00 00 02,
// matching the version, count and length fields.
QByteArray bigEndian(quint32 value)
{
    return QByteArray(1, char(value >> 24)) + char(value >> 16) + char(value >> 8) + char(value);
}

TEST_F(PageFileTest, FilesThatCannotBeReadSayWhy)
{
    PageStore two;
    two.append(samplePage(1));
    two.append(listPage(2));
    const QString goodPath = m_dir.filePath(QStringLiteral("good.vqp"));
    writePageFile(goodPath, two);
    const QByteArray good = bytesOf(goodPath);
    const QByteArray signature = good.left(8);
    // Each byte goes through quint8 so a high char does not sign-extend, and the top byte through
    // quint32 so shifting by 24 stays unsigned; bytes 00 00 01 2C give 300.
    const qsizetype firstLength = qsizetype(quint32(quint8(good[16])) << 24 | quint8(good[17]) << 16
                                            | quint8(good[18]) << 8 | quint8(good[19]));
    // Offset 20 is past the signature, version, page count and first length, so the second page's
    // length field starts here.
    const qsizetype secondStart = 20 + firstLength;
    // XOR with 0x20 changes a single bit, the smallest damage a byte can take.
    const auto flipped = [&](qsizetype at) {
        QByteArray bytes = good;
        bytes[at] = char(bytes[at] ^ 0x20);
        return bytes;
    };
    const QuietWarnings quiet;
    const QString notOurs = QStringLiteral("não é um arquivo de páginas do Vortiq");
    const QString damaged = QStringLiteral("está danificado");
    // Each case pairs bytes with the phrase its error must contain; truncation, a page count off
    // by one, a trailing byte or one flipped bit must all be reported as damage rather than read
    // in part.
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"empty", QByteArray(), notOurs},
        {"a report file", QByteArrayLiteral("TPF0\x0bTNotifyReport"), notOurs},
        {"text", QByteArrayLiteral("Página 1\nPágina 2\n"), notOurs},
        {"signature with a line end changed", QByteArray(good).replace("\r\n", "\n"), notOurs},
        {"signature alone", signature, damaged},
        {"newer version", signature + bigEndian(2) + good.mid(12),
         QStringLiteral("versão mais nova do Vortiq")},
        {"version zero", signature + bigEndian(0) + good.mid(12), damaged},
        {"no pages", good.left(12) + bigEndian(0), damaged},
        {"four billion pages", good.left(12) + bigEndian(0xffffffff) + good.mid(16), damaged},
        {"one page more than there are", good.left(12) + bigEndian(3) + good.mid(16), damaged},
        {"one page less than there are", good.left(12) + bigEndian(1) + good.mid(16), damaged},
        {"cut in the header", good.left(14), damaged},
        {"cut in a page's length", good.left(18), damaged},
        {"cut in the first page", good.left(20 + firstLength / 2), damaged},
        {"cut between pages", good.left(secondStart), damaged},
        {"cut in the last byte", good.chopped(1), damaged},
        {"a byte more", good + '\0', damaged},
        {"page length of 4 GB", good.left(16) + bigEndian(0xffffffff) + good.mid(20), damaged},
        {"flipped page length", flipped(19), damaged},
        {"flipped in the first page", flipped(20 + firstLength / 2), damaged},
        {"flipped in the last page", flipped(good.size() - 3), damaged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = errorReading(fileWith(c.bytes, QStringLiteral("bad.vqp")));
        // The message must quote the file name, not just contain the path.
        EXPECT_TRUE(message.contains(QStringLiteral("\"bad.vqp\""))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
    }

    // A missing file and a directory must each fail with a message that holds the path.
    for (const QString &path : {m_dir.filePath(QStringLiteral("none.vqp")), m_dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        const QString message = errorReading(path);
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
    }
}

// Whatever single byte of a file is damaged, reading refuses the file or (for a change that
// makes no difference to the pages) gives them unchanged.
TEST_F(PageFileTest, EveryDamagedByteIsCaught)
{
    PageStore store;
    store.append(samplePage(1));
    const QString path = m_dir.filePath(QStringLiteral("one.vqp"));
    writePageFile(path, store);
    const QByteArray good = bytesOf(path);
    const QuietWarnings quiet;
    for (qsizetype i = 0; i < good.size(); ++i) {
        SCOPED_TRACE(i);
        QByteArray bytes = good;
        // XOR with 0xff inverts all eight bits of byte i; a refusal is an accepted outcome, but a
        // successful read must give back the one page unchanged.
        bytes[i] = char(bytes[i] ^ 0xff);
        const QString damagedPath = fileWith(bytes);
        try {
            const PageStore read = readPageFile(damagedPath);
            ASSERT_EQ(read.count(), 1);
            EXPECT_EQ(pageDifference(*store.page(0), *read.page(0)).toStdString(), "");
        } catch (const VortiqError &) {
        }
    }
}

} // namespace
} // namespace vq
