/*
 * Checks PageStore, which keeps pages compressed and decodes them on request. Pages are stored
 * through PageStoreSink or by append and read back by index with page(), which returns a shared
 * pointer; the store keeps only a bounded number of decoded pages and drops the oldest asked for.
 * A held pointer keeps its page alive past eviction and past clear(). Damaged encoded input is
 * refused without changing the store.
 */
#include "PageSamples.h"

#include "export/pagefile/PageCodec.h"
#include "export/pagefile/PageStore.h"
#include "kernel/VortiqError.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vq {
namespace {

TEST(PageStoreTest, PagesComeBackInOrderThroughTheSink)
{
    PageStore store;
    PageStoreSink sink(store);
    sink.begin({QStringLiteral("Clientes")});
    // Every third page is the full sample page and the rest are list pages, so both kinds go
    // through the same store.
    for (int n = 1; n <= 12; ++n)
        sink.addPage(n % 3 == 0 ? samplePage(n) : listPage(n));
    sink.finish();
    ASSERT_EQ(store.count(), 12);
    // Out of order and with 11 twice, so the last and first pages and a repeated request are all
    // checked; page index i holds page number i + 1.
    for (int i : {11, 0, 5, 2, 11}) {
        SCOPED_TRACE(i);
        const int n = i + 1;
        EXPECT_EQ(
            pageDifference(n % 3 == 0 ? samplePage(n) : listPage(n), *store.page(i)).toStdString(),
            "");
    }
    EXPECT_THROW(store.page(12), std::out_of_range);
    EXPECT_THROW(store.page(-1), std::out_of_range);
}

TEST(PageStoreTest, ThousandsOfPagesTakeAFractionOfTheirSize)
{
    PageStore store;
    qint64 uncompressed = 0;
    for (int n = 1; n <= 2000; ++n) {
        store.append(listPage(n));
        // encodedPage returns the bytes the store keeps, and qUncompress unpacks them, so this
        // sums each page's unpacked size as the baseline to compare against.
        uncompressed += qUncompress(store.encodedPage(n - 1)).size();
    }
    EXPECT_EQ(store.count(), 2000);
    // A list page's 250 items are far more than the few kilobytes kept for it.
    EXPECT_LT(store.compressedBytes(), uncompressed / 5);
    // Per page on average, the store must keep less than 4000 bytes.
    EXPECT_LT(store.compressedBytes() / store.count(), 4000);
    store.clear();
    EXPECT_EQ(store.count(), 0);
    EXPECT_EQ(store.compressedBytes(), 0);
}

// A page asked for stays decoded until `decodedPages` other pages have been asked for since;
// the store then lets it go, though a caller still holding it keeps it whole.
TEST(PageStoreTest, OnlyTheLastPagesAskedForStayDecoded)
{
    // Each case asks for page 0, then othersAsked further pages; page 0 survives only while the
    // others fit in the remaining places: with 8 kept, 7 others leave room and 8 push it out, and
    // with 0 kept not even the page just asked for stays.
    const struct
    {
        int decodedPages;
        int othersAsked;
        bool stillDecoded;
    } cases[] = {
        {8, 7, true}, {8, 8, false}, {1, 0, true}, {1, 1, false}, {0, 0, false}, {3, 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.decodedPages << " kept, " << c.othersAsked << " others asked");
        PageStore store(c.decodedPages);
        for (int n = 1; n <= 20; ++n)
            store.append(listPage(n));
        // A weak pointer, so the test holds no reference and expiry shows the store itself let the
        // page go.
        std::weak_ptr<const Page> first = store.page(0);
        // The result is dropped at once, so only the store holds these pages.
        for (int i = 1; i <= c.othersAsked; ++i)
            store.page(i);
        EXPECT_EQ(!first.expired(), c.stillDecoded);
        EXPECT_LE(store.decodedCount(), c.decodedPages);
    }
}

TEST(PageStoreTest, AskingAgainKeepsAPageDecodedAndHeldPagesOutliveTheStore)
{
    PageStore store(3);
    for (int n = 1; n <= 10; ++n)
        store.append(listPage(n));
    const std::shared_ptr<const Page> held = store.page(9);
    std::weak_ptr<const Page> first = store.page(0);
    store.page(1);
    // With three kept, the order after page(9), page(0), page(1) is 9, 0, 1; asking for page 0
    // again returns the same object and moves it last, giving 9, 1, 0.
    EXPECT_EQ(store.page(0), first.lock()); // decoded once, and now the last asked for
    store.page(2);
    store.page(3);
    // After page(2) and page(3) the store holds 0, 2, 3, so page 0 is still there; page(4) then
    // leaves 2, 3, 4.
    EXPECT_FALSE(first.expired());
    store.page(4);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(store.decodedCount(), 3);

    store.clear();
    EXPECT_EQ(store.decodedCount(), 0);
    // Index 9 holds page number 10, and the held pointer keeps that page whole after clear().
    EXPECT_EQ(held->number(), 10);
    EXPECT_EQ(pageDifference(listPage(10), *held).toStdString(), "");
}

TEST(PageStoreTest, DamagedEncodedPagesAreRefusedOnTheWayIn)
{
    PageStore store;
    QByteArray bytes = encodePage(listPage(1));
    store.appendEncoded(bytes);
    // Flips one bit in the middle of a valid encoding, which the store must detect on the way in.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
    const QuietWarnings quiet;
    EXPECT_THROW(store.appendEncoded(bytes), VortiqError);
    EXPECT_EQ(store.count(), 1);
    // The refused append left both the count and the kept bytes as they were after the first,
    // valid append.
    EXPECT_EQ(store.compressedBytes(), encodePage(listPage(1)).size());
}

} // namespace
} // namespace vq
