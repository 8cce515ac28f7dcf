/*
 * Checks the page codec. Every item kind encodes and decodes back to an equal page, values that
 * cannot be read back are refused when encoding, and damaged input is refused with a message
 * starting "Dados de página danificados". Bad input comes from three sources: real encoded bytes
 * that are damaged, raw layouts written field by field with RawPage and then compressed, and each
 * uncompressed byte flipped or cut in turn. decode() turns a VortiqError into its message, so
 * every case is checked the same way.
 */
#include "PageSamples.h"

#include "export/pagefile/PageCodec.h"
#include "kernel/VortiqError.h"

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace vq {
namespace {

// The outcome of decoding bytes: the page, or the VortiqError's message. Any other exception
// escapes and fails the test.
struct Decoded
{
    std::optional<Page> page;
    QString error;
};

Decoded decode(const QByteArray &bytes)
{
    try {
        return {decodePage(bytes), {}};
    } catch (const VortiqError &error) {
        return {std::nullopt, error.message()};
    }
}

TEST(PageCodecTest, EveryItemKindComesBackExactly)
{
    for (const SampleItem &sample : sampleItems()) {
        SCOPED_TRACE(sample.name);
        Page page(7, QSizeF(2100, 2970), QMarginsF(100, 100, 100, 100));
        page.add(sample.item);
        const Decoded decoded = decode(encodePage(page));
        ASSERT_TRUE(decoded.page) << decoded.error.toStdString();
        // Compared as std::string, so a failure prints the whole difference.
        EXPECT_EQ(pageDifference(page, *decoded.page).toStdString(), "");
    }
    const Page all = samplePage(3);
    const Decoded decoded = decode(encodePage(all));
    ASSERT_TRUE(decoded.page) << decoded.error.toStdString();
    EXPECT_EQ(pageDifference(all, *decoded.page).toStdString(), "");
    // A default Page must encode and decode to an empty page.
    EXPECT_TRUE(decode(encodePage(Page())).page->isEmpty());
}

TEST(PageCodecTest, MeasuresThatCannotBeReadBackAreRefusedWhenEncoding)
{
    // 1e12 is finite yet refused, so encoding bounds how large a measure may be as well as
    // requiring it to be finite.
    for (const double bad : {std::nan(""), double(INFINITY), -double(INFINITY), 1e12}) {
        SCOPED_TRACE(bad);
        Page page(1, QSizeF(2100, 2970), QMarginsF());
        page.add(PageLine{.from = QPointF(bad, 0), .to = QPointF(1, 1), .pen = QPen()});
        EXPECT_THROW(encodePage(page), VortiqError);
    }
    // A font's size becomes device pixels, which must stay a whole number Qt can hold.
    QFont huge(QStringLiteral("Liberation Sans"));
    huge.setPointSizeF(5e5);
    Page page(1, QSizeF(2100, 2970), QMarginsF());
    page.add(PageText{.box = {}, .clip = {}, .text = QStringLiteral("x"), .font = huge});
    EXPECT_THROW(encodePage(page), VortiqError);
}

// What encodePage compresses, so a test can damage the page's own bytes.
QByteArray rawBytes(const Page &page)
{
    // qUncompress reverses qCompress, whose output is a 4-byte big-endian size of the uncompressed
    // data followed by a zlib stream.
    return qUncompress(encodePage(page));
}

// Builds qCompress's layout by hand: the declared size in 4 big-endian bytes, then `rest`; a size
// of 1000 gives 00 00 03 e8.
QByteArray withDeclaredSize(quint32 size, const QByteArray &rest)
{
    QByteArray bytes(4, Qt::Uninitialized);
    bytes[0] = char(size >> 24);
    bytes[1] = char(size >> 16);
    bytes[2] = char(size >> 8);
    bytes[3] = char(size);
    return bytes + rest;
}

TEST(PageCodecTest, DamagedCompressedBytesAreRefused)
{
    const QByteArray good = encodePage(samplePage());
    const QuietWarnings quiet;
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"three bytes", QByteArrayLiteral("abc")},
        {"size alone", good.left(4)},
        {"cut after the zlib header", good.left(6)},
        {"cut in half", good.left(good.size() / 2)},
        {"last byte missing", good.chopped(1)},
        {"flipped in the middle",
         [&] {
             QByteArray bytes = good;
             // XOR with 0x55 flips four bits of the middle byte.
             bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
             return bytes;
         }()},
        {"flipped checksum",
         [&] {
             QByteArray bytes = good;
             // The last byte is part of zlib's Adler-32 checksum, so only the checksum test can
             // catch this change.
             bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
             return bytes;
         }()},
        {"declared size zero", withDeclaredSize(0, good.mid(4))},
        {"declared size one less",
         withDeclaredSize(quint32(rawBytes(samplePage()).size() - 1), good.mid(4))},
        {"declared size of 4 GB", withDeclaredSize(0xffffffff, good.mid(4))},
        {"declared size beyond what the bytes can hold",
         withDeclaredSize(50'000'000, good.mid(4, 100))},
        {"not compressed at all", withDeclaredSize(1000, QByteArray(996, 'z'))},
        {"compressed trailing byte after the page", qCompress(rawBytes(samplePage()) + '\0')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded decoded = decode(c.bytes);
        EXPECT_FALSE(decoded.page);
        EXPECT_TRUE(decoded.error.startsWith(QStringLiteral("Dados de página danificados")))
            << decoded.error.toStdString();
    }
}

// Bytes in the page's own layout, for counts and sizes no encoder would write.
class RawPage
{
public:
    // Every RawPage starts with an i32 of 1 and six reals of 100, and the chained calls then
    // append the item count and items.
    RawPage()
    {
        i32(1);
        reals(6, 100);
    }
    RawPage &u8(quint8 v) { return put(v); }
    RawPage &u32(quint32 v) { return put(v); }
    RawPage &i32(qint32 v) { return put(v); }
    RawPage &real(double v) { return put(v); }
    RawPage &reals(int n, double v = 1)
    {
        for (int i = 0; i < n; ++i)
            real(v);
        return *this;
    }
    QByteArray compressed() const { return qCompress(m_bytes); }

private:
    template <typename T>
    RawPage &put(T value)
    {
        // A new stream for each value appends to m_bytes; QDataStream writes big-endian, version
        // Qt_6_0 fixes its layout, and a double goes out as 8 bytes.
        QDataStream stream(&m_bytes, QIODevice::WriteOnly | QIODevice::Append);
        stream.setVersion(QDataStream::Qt_6_0);
        stream << value;
        return *this;
    }

    QByteArray m_bytes;
};

TEST(PageCodecTest, HostileCountsAndValuesAreRefusedBeforeMemoryIsTaken)
{
    // The kinds are numbered from 1 in the order listed, so Line is 2 and Path is 6.
    enum : quint8 { Text = 1, Line, Rect, Ellipse, Picture, Path };
    const struct
    {
        const char *name;
        RawPage page;
    } cases[] = {
        {"two billion items", RawPage().u32(0x7fffffff)},
        {"four billion items", RawPage().u32(0xffffffff)},
        {"more items than bytes", RawPage().u32(1000).u8(Line).reals(4)},
        {"unknown item", RawPage().u32(1).u8(99).reals(40)},
        {"text two billion characters long", RawPage().u32(1).u8(Text).reals(8).u32(0x7fffffff)},
        {"picture of 30000 by 30000 without its pixels", RawPage()
                                                             .u32(1)
                                                             .u8(Picture)
                                                             .reals(8)
                                                             .u8(0)
                                                             .u32(5)
                                                             .i32(30000)
                                                             .i32(30000)
                                                             .i32(3780)
                                                             .i32(3780)
                                                             .real(1)
                                                             .u32(0)
                                                             .reals(4)},
        {"picture of negative width", RawPage()
                                          .u32(1)
                                          .u8(Picture)
                                          .reals(8)
                                          .u8(0)
                                          .u32(5)
                                          .i32(-4)
                                          .i32(4)
                                          .i32(3780)
                                          .i32(3780)
                                          .real(1)
                                          .u32(0)
                                          .reals(8)},
        {"picture of an unknown format", RawPage()
                                             .u32(1)
                                             .u8(Picture)
                                             .reals(8)
                                             .u8(0)
                                             .u32(999)
                                             .i32(1)
                                             .i32(1)
                                             .i32(3780)
                                             .i32(3780)
                                             .real(1)
                                             .u32(0)
                                             .reals(1)},
        {"picture with a table of 70000 colours", RawPage()
                                                      .u32(1)
                                                      .u8(Picture)
                                                      .reals(8)
                                                      .u8(0)
                                                      .u32(3)
                                                      .i32(1)
                                                      .i32(1)
                                                      .i32(3780)
                                                      .i32(3780)
                                                      .real(1)
                                                      .u32(70000)
                                                      .reals(40000)},
        {"path of two billion elements", RawPage().u32(1).u8(Path).u8(0).u32(0x7fffffff).reals(8)},
        {"path starting with a line", RawPage().u32(1).u8(Path).u8(0).u32(1).u8(1).reals(40)},
        {"path ending in half a curve",
         RawPage().u32(1).u8(Path).u8(0).u32(3).u8(0).reals(2).u8(2).reals(2).u8(3).reals(40)},
        {"curve data without its curve",
         RawPage().u32(1).u8(Path).u8(0).u32(2).u8(0).reals(2).u8(3).reals(40)},
        {"path coordinate not a number",
         RawPage().u32(1).u8(Path).u8(0).u32(1).u8(0).real(std::nan("")).reals(40)},
        {"pen numbered before any was read",
         RawPage().u32(1).u8(Line).reals(4).u32(1).u8(1).reals(40)},
        {"line at infinity", RawPage().u32(1).u8(Line).real(double(INFINITY)).reals(40)},
        {"line beyond any page", RawPage().u32(1).u8(Line).real(-1e15).reals(40)},
        {"unknown pen style", RawPage().u32(1).u8(Line).reals(4).u32(0).u8(42).reals(40)},
        {"negative pen width", RawPage().u32(1).u8(Line).reals(4).u32(0).u8(1).real(-2).reals(40)},
        {"unknown brush",
         RawPage().u32(1).u8(Ellipse).reals(4).u32(0).u8(0).real(1).u8(20).reals(40)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded decoded = decode(c.page.compressed());
        EXPECT_FALSE(decoded.page);
        EXPECT_TRUE(decoded.error.startsWith(QStringLiteral("Dados de página danificados")))
            << decoded.error.toStdString();
    }
}

// Every byte of a page of every item kind, damaged in turn: the page decodes to something or
// is refused, and a page cut anywhere is refused.
TEST(PageCodecTest, EveryDamagedOrMissingByteIsSurvived)
{
    // Damage is done to the uncompressed bytes, which are then compressed again, so every change
    // reaches the page decoder instead of being caught by zlib's checksum.
    const QByteArray raw = rawBytes(samplePage());
    const QuietWarnings quiet;
    int refused = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        SCOPED_TRACE(i);
        QByteArray flipped = raw;
        // XOR with 0xff inverts all eight bits of byte i.
        flipped[i] = char(flipped[i] ^ 0xff);
        // A flipped byte may still decode, since a changed pixel or measure can make a valid page,
        // so only refusals are counted.
        refused += decode(qCompress(flipped)).page ? 0 : 1;
        // With i from 0, raw.left(i) covers every proper prefix, the empty one included, and each
        // must be refused.
        EXPECT_FALSE(decode(qCompress(raw.left(i))).page);
    }
    // Pixels and measures may take any value; counts, kinds and lengths may not.
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace vq
