/*
 * Checks the pattern tables returned by BarcodeTable::forStyle and BarcodeTable::upcE. It covers
 * entry counts, default counts and key lengths per style, structural rules the patterns of each
 * symbology must meet, and specific guard and add-on patterns. It also checks key and value
 * lookups across the three Code 128 sets, and that styles sharing a table receive the same object.
 * A TBarcodeSymbol keeps element widths in widths, uses the first count of them, and carries the
 * value and key that the lookups search.
 */
#include "barcode/BarcodeTable.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace vq::barcode;

namespace {

// Expected shape of one style's table; EAN-8 shares the EAN-13 table, as a later test shows, so
// only one EAN row is listed.
struct TableShape
{
    const char *name;
    TBarcodeStyle style;
    size_t entries;
    int defaultCount;
    int keyLength;
};

class TableShapeTest : public testing::TestWithParam<TableShape>
{};

TEST_P(TableShapeTest, HasItsEntryCountAndKeyLength)
{
    const BarcodeTable &t = BarcodeTable::forStyle(GetParam().style);
    EXPECT_EQ(t.entries().size(), GetParam().entries);
    EXPECT_EQ(t.defaultCount(), GetParam().defaultCount);
    EXPECT_EQ(t.keyLength(), GetParam().keyLength);
}

// Set C keys are two characters long because they are digit pairs such as 07.
INSTANTIATE_TEST_SUITE_P(Styles, TableShapeTest,
                         testing::Values(TableShape{"Code39", bsCode39, 44, 10, 1},
                                         TableShape{"Code128A", bsCode128A, 107, 6, 1},
                                         TableShape{"Code128C", bsCode128C, 107, 6, 2},
                                         TableShape{"Interleaved", bsCode25Interleaved, 12, 5, 1},
                                         TableShape{"Codabar", bsCodabar, 20, 8, 1},
                                         TableShape{"EAN", bsEAN13, 33, 5, 2},
                                         TableShape{"UPCA", bsUPCA, 23, 5, 2},
                                         TableShape{"UPCE", bsUPCE, 24, 5, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

// Sums the widths at even indexes, which are the bars when the widths alternate bar, space, bar
// from index 0.
int barModules(const TBarcodeSymbol &s)
{
    int sum = 0;
    for (int i = 0; i < s.count; i += 2)
        sum += s.widths[i];
    return sum;
}

// Counts the wide elements among the first elements widths, taking a width of 3 as wide.
int wideElements(const TBarcodeSymbol &s, int elements)
{
    int wide = 0;
    for (int i = 0; i < elements; ++i)
        wide += s.widths[i] == 3;
    return wide;
}

// Properties every pattern of the published symbologies has; a mistyped row breaks one.
TEST(BarcodeTable, Code128PatternsAreElevenModulesWithEvenBarWidth)
{
    const BarcodeTable &t = BarcodeTable::forStyle(bsCode128B);
    for (const TBarcodeSymbol &s : t.entries()) {
        SCOPED_TRACE(s.value);
        // Stop, value 106, is 13 modules, and every other pattern is 11.
        EXPECT_EQ(s.modules(), s.value == 106 ? 13 : 11);
        EXPECT_EQ(barModules(s) % 2, 0);
    }
    std::set<std::vector<int>> distinct;
    for (const TBarcodeSymbol &s : t.entries())
        distinct.insert(std::vector<int>(s.widths.begin(), s.widths.begin() + s.count));
    // 107 distinct width lists mean no two values share a pattern; a duplicated row would lower
    // the count.
    EXPECT_EQ(distinct.size(), 107u);
}

TEST(BarcodeTable, NarrowWidePatternsHaveTheirWideCount)
{
    for (const TBarcodeSymbol &s : BarcodeTable::forStyle(bsCode39).entries()) {
        SCOPED_TRACE(s.key.toStdString());
        // Three wide elements among nine give 6+9=15 modules; the tenth width is the gap, for 16
        // in all.
        EXPECT_EQ(wideElements(s, 9), 3);
        EXPECT_EQ(s.widths[9], 1); // inter-character space
    }
    for (const TBarcodeSymbol &s : BarcodeTable::forStyle(bsCode25Interleaved).entries()) {
        // Only entries with a value of at least 0 are checked, which skips the patterns with
        // negative values.
        if (s.value >= 0)
            EXPECT_EQ(wideElements(s, 5), 2) << s.key.toStdString();
    }
    for (const TBarcodeSymbol &s : BarcodeTable::forStyle(bsCodabar).entries()) {
        const int wide = wideElements(s, 7);
        EXPECT_TRUE(wide == 2 || wide == 3) << s.key.toStdString();
        EXPECT_EQ(s.widths[7], 1);
    }
}

TEST(BarcodeTable, EanDigitsAreSevenModulesWithTwoBars)
{
    for (const TBarcodeSymbol &s : BarcodeTable::forStyle(bsEAN13).entries()) {
        if (s.isGuard())
            continue;
        SCOPED_TRACE(s.key.toStdString());
        EXPECT_EQ(s.modules(), 7);
        // One bar is zero wide, so in effect left digits start with a space and right digits end
        // with one.
        EXPECT_EQ(s.count, 5);
        // Left-hand digits open with a zero-width bar, right-hand ones close with one.
        EXPECT_EQ(s.key[0] == u'R' ? s.widths[4] : s.widths[0], 0);
        // Left digits have their bars at indexes 2 and 4, right digits at 0 and 2.
        const int bars = s.key[0] == u'R' ? s.widths[0] + s.widths[2] : s.widths[2] + s.widths[4];
        EXPECT_EQ(bars % 2, s.key[0] == u'A' ? 1 : 0); // set A odd; sets B and right even
    }
}

TEST(BarcodeTable, GuardsAndAddOnPatterns)
{
    const BarcodeTable &ean = BarcodeTable::forStyle(bsEAN8);
    // The UPC-E table has its own six-module CC and also holds the add-on guards C1 and C2.
    const BarcodeTable &upcE = BarcodeTable::upcE();
    struct Row
    {
        const BarcodeTable *table;
        const char *key;
        int value;
        std::vector<int> widths;
    } rows[] = {
        {&ean, "SS", -1, {1, 1, 1}},      {&ean, "CC", -1, {0, 1, 1, 1, 1, 1}},
        {&ean, "A0", 0, {0, 3, 2, 1, 1}}, {&ean, "B0", 0, {0, 1, 1, 2, 3}},
        {&ean, "R0", 0, {3, 2, 1, 1, 0}}, {&upcE, "CC", -1, {0, 1, 1, 1, 1, 1, 1}},
        {&upcE, "C1", 0, {1, 1, 2}},      {&upcE, "C2", 0, {0, 1, 1}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.key);
        // findByKey returns nullptr for an unknown key, so the assertion stops the row before the
        // pointer is dereferenced.
        const TBarcodeSymbol *s = row.table->findByKey(QString::fromLatin1(row.key));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->value, row.value);
        EXPECT_EQ(std::vector<int>(s->widths.begin(), s->widths.begin() + s->count), row.widths);
    }
}

TEST(BarcodeTable, Code128SetsDifferOnlyInKeys)
{
    const BarcodeTable &a = BarcodeTable::forStyle(bsCode128A);
    const BarcodeTable &b = BarcodeTable::forStyle(bsCode128B);
    const BarcodeTable &c = BarcodeTable::forStyle(bsCode128C);
    // QChar(0) is set A's key for value 64.
    EXPECT_EQ(a.findByKey(QString(QChar(0)))->value, 64);
    EXPECT_EQ(a.findByKey(u"a")->value, 97); // FNC 2
    EXPECT_EQ(b.findByKey(u"a")->value, 65);
    EXPECT_EQ(b.findByKey(u"`")->value, 64); // the first match wins over value 96's key
    EXPECT_EQ(b.findByValue(96)->key, QStringLiteral("`"));
    EXPECT_EQ(c.findByKey(u"07")->value, 7);
    EXPECT_EQ(c.findByKey(u"99")->value, 99);
    // In set C, keys 128 to 131 name values 103 to 106.
    for (int start = 0; start < 4; ++start)
        EXPECT_EQ(c.findByKey(QString(QChar(128 + start)))->value, 103 + start);
    // Sets A and C hold identical widths for each value.
    for (int v = 0; v < 107; ++v)
        EXPECT_EQ(a.entries()[v].widths, c.entries()[v].widths);
}

TEST(BarcodeTable, TablesAreSharedAcrossLookups)
{
    // Lookups return references to one shared table object, so the addresses compare equal.
    EXPECT_EQ(&BarcodeTable::forStyle(bsEAN8), &BarcodeTable::forStyle(bsEAN13));
    EXPECT_EQ(&BarcodeTable::forStyle(bsUPCE), &BarcodeTable::upcE());
    // In Code39, * and 0 share value 0, and findByValue(0) yields the digit's entry.
    EXPECT_EQ(BarcodeTable::forStyle(bsCode39).findByKey(u"*")->value, 0);
    EXPECT_EQ(BarcodeTable::forStyle(bsCode39).findByValue(0)->key, QStringLiteral("0"));
    // Lower-case letters have no Code39 entry, which is why the command fails with no pattern for
    // ab.
    EXPECT_EQ(BarcodeTable::forStyle(bsCode39).findByKey(u"a"), nullptr);
}

} // namespace
