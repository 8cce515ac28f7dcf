/*
 * Builds the element-width tables of every symbology once, in one static Tables object, and hands
 * out references to them. Each entry holds a key, a value used by check arithmetic (-1 for most
 * guards and start/stop patterns) and its element widths. The widths come either from width digits
 * through add() or from narrow/wide patterns through addNarrowWide(). Lookups scan entries in
 * insertion order, so where two entries share a key or value, the earlier one answers.
 */
#include "barcode/BarcodeTable.h"

#include <algorithm>
#include <cstring>

namespace vq {
namespace barcode {

namespace {

// A key made of one UTF-16 character with that code.
QString charKey(int code)
{
    return QString(QChar(char16_t(code)));
}

// Code 39 in table order with values; "*" is start/stop and counts 0.
struct NarrowWideRow
{
    // The one character the entry's key is made from.
    char key;
    // The check value; "*" is listed with value 0 after "0", so findByValue(0) returns "0".
    int value;
    // Narrow/wide flags in the form that addNarrowWide() reads.
    const char *pattern;
};

const NarrowWideRow code39Rows[] = {
    {'0', 0, "000110100"},  {'1', 1, "100100001"},  {'2', 2, "001100001"},  {'3', 3, "101100000"},
    {'4', 4, "000110001"},  {'5', 5, "100110000"},  {'6', 6, "001110000"},  {'7', 7, "000100101"},
    {'8', 8, "100100100"},  {'9', 9, "001100100"},  {'A', 10, "100001001"}, {'B', 11, "001001001"},
    {'C', 12, "101001000"}, {'D', 13, "000011001"}, {'E', 14, "100011000"}, {'F', 15, "001011000"},
    {'G', 16, "000001101"}, {'H', 17, "100001100"}, {'I', 18, "001001100"}, {'J', 19, "000011100"},
    {'K', 20, "100000011"}, {'L', 21, "001000011"}, {'M', 22, "101000010"}, {'N', 23, "000010011"},
    {'O', 24, "100010010"}, {'P', 25, "001010010"}, {'Q', 26, "000000111"}, {'R', 27, "100000110"},
    {'S', 28, "001000110"}, {'T', 29, "000010110"}, {'U', 30, "110000001"}, {'V', 31, "011000001"},
    {'W', 32, "111000000"}, {'X', 33, "010010001"}, {'Y', 34, "110010000"}, {'Z', 35, "011010000"},
    {'-', 36, "010000101"}, {'.', 37, "110000100"}, {' ', 38, "011000100"}, {'*', 0, "010010100"},
    {'$', 39, "010101000"}, {'/', 40, "010100010"}, {'+', 41, "010001010"}, {'%', 42, "000101010"},
};

// Values run from the digits through the punctuation to the start/stop letters A to D at 16 to 19.
const NarrowWideRow codabarRows[] = {
    {'0', 0, "0000011"},  {'1', 1, "0000110"},  {'2', 2, "0001001"},  {'3', 3, "1100000"},
    {'4', 4, "0010010"},  {'5', 5, "1000010"},  {'6', 6, "0100001"},  {'7', 7, "0100100"},
    {'8', 8, "0110000"},  {'9', 9, "1001000"},  {'-', 10, "0001100"}, {'$', 11, "0011000"},
    {':', 12, "1000101"}, {'/', 13, "1010001"}, {'.', 14, "1010100"}, {'+', 15, "0010101"},
    {'A', 16, "0011010"}, {'B', 17, "0101001"}, {'C', 18, "0001011"}, {'D', 19, "0001110"},
};

// Interleaved 2 of 5 digit patterns, indexed by digit.
const char *const i25Digits[10] = {"00110", "10001", "01001", "11000", "00101",
                                   "10100", "01100", "00011", "10010", "01010"};

// Code 128 bar/space widths by symbol value; Stop (106) has seven elements.
const char *const code128Widths[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312",  "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122",  "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122",  "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123",  "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",  "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311",  "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411",  "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412",  "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",  "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211",  "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113",  "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

// EAN/UPC set A (odd parity) widths, space first, indexed by digit. Set B is each row
// reversed; the right-hand set is set A starting with a bar.
const char *const eanSetA[10] = {"3211", "2221", "2122", "1411", "1132",
                                 "1231", "1114", "1312", "1213", "3112"};

QByteArray reversed(const char *widths)
{
    // QByteArray copies the characters, so reversing leaves the shared width strings untouched.
    QByteArray r(widths);
    std::reverse(r.begin(), r.end());
    return r;
}

void addEanDigits(BarcodeTable &table, QChar letter, int set)
{
    for (int d = 0; d < 10; ++d) {
        const QString key = QString(letter) + QChar(u'0' + d);
        // Every digit entry gets five elements: the widths "3211" become "03211" for the odd set,
        // "01123" for the even set and "32110" for the right-hand set.
        if (set == 0) // odd: zero-width bar, then space first
            table.add(key, d, QByteArray("0").append(eanSetA[d]).constData());
        else if (set == 1) // even
            table.add(key, d, QByteArray("0").append(reversed(eanSetA[d])).constData());
        else // right-hand: bar first, trailing zero-width bar
            table.add(key, d, QByteArray(eanSetA[d]).append('0').constData());
    }
}

BarcodeTable buildCode39()
{
    // Nine pattern elements plus the gap give the default count of 10.
    BarcodeTable t(10, 1);
    for (const NarrowWideRow &row : code39Rows)
        t.addNarrowWide(charKey(row.key), row.value, row.pattern, true);
    return t;
}

// The key of a Code 128 value in a set: 0 set A, 1 set B, 2 set C.
QString code128Key(int set, int value)
{
    // Values 103 to 106 take characters 128 to 131 in every set.
    if (value >= 103)
        return charKey(128 + value - 103); // Start A, Start B, Start C, Stop
    // Set C keys data values 0 to 99 as two digits, "07" for 7; its values 100 to 102 fall through
    // to the last line.
    if (set == 2 && value < 100)
        return QString::asprintf("%02d", value);
    if (value < 64)
        return charKey(32 + value);
    // For values 64 to 95, set A maps 65 to character 1 and set B maps 65 to character 97.
    if (value < 96)
        return charKey(set == 0 ? value - 64 : value + 32);
    return charKey(value); // 96-102: the grave accent, then "a" to "f"
}

BarcodeTable buildCode128(int set)
{
    // Set C keys are two characters long; every entry except Stop has six widths.
    BarcodeTable t(6, set == 2 ? 2 : 1);
    for (int v = 0; v < 107; ++v)
        t.add(code128Key(set, v), v, code128Widths[v]);
    return t;
}

BarcodeTable buildInterleaved()
{
    BarcodeTable t(5, 1);
    for (int i = 0; i < 10; ++i) {
        // Entries are added in the order 1 to 9, then 0, each keyed and valued by its own digit,
        // while the widths stay indexed by digit.
        const int d = (i + 1) % 10; // "1" to "9", then "0"
        // No inter-character gap is added, so each digit entry has five elements.
        t.addNarrowWide(charKey('0' + d), d, i25Digits[d], false);
    }
    // The start and stop patterns are keyed by characters 0 and 1 and valued -1, so dataSymbol()
    // rejects them as data.
    t.add(charKey(0), -1, "1111");
    t.add(charKey(1), -1, "311");
    return t;
}

BarcodeTable buildCodabar()
{
    // Seven pattern elements plus the gap give eight.
    BarcodeTable t(8, 1);
    for (const NarrowWideRow &row : codabarRows)
        t.addNarrowWide(charKey(row.key), row.value, row.pattern, true);
    return t;
}

void addEndGuards(BarcodeTable &t)
{
    t.add(QStringLiteral("SS"), -1, "111");
    t.add(QStringLiteral("CC"), -1, "011111");
    t.add(QStringLiteral("EE"), -1, "111");
}

BarcodeTable buildEan()
{
    // EAN-8 and EAN-13 share this table: left sets A and B, right set R, with two-character keys
    // such as "A5".
    BarcodeTable t(5, 2);
    addEanDigits(t, u'A', 0);
    addEanDigits(t, u'B', 1);
    addEanDigits(t, u'R', 2);
    addEndGuards(t);
    return t;
}

BarcodeTable buildUpcA()
{
    BarcodeTable t(5, 2);
    addEanDigits(t, u'L', 0);
    addEanDigits(t, u'R', 2);
    addEndGuards(t);
    return t;
}

BarcodeTable buildUpcE()
{
    BarcodeTable t(5, 2);
    // O and E are the odd and even sets that the UPC-E and add-on parity rows select.
    addEanDigits(t, u'O', 0);
    addEanDigits(t, u'E', 1);
    t.add(QStringLiteral("SS"), -1, "111");
    t.add(QStringLiteral("CC"), -1, "0111111"); // the UPC-E end guard
    t.add(QStringLiteral("C1"), 0, "112");      // add-on start
    t.add(QStringLiteral("C2"), 0, "011");      // add-on separator
    return t;
}

struct Tables
{
    BarcodeTable code39 = buildCode39();
    BarcodeTable code128A = buildCode128(0);
    BarcodeTable code128B = buildCode128(1);
    BarcodeTable code128C = buildCode128(2);
    BarcodeTable interleaved = buildInterleaved();
    BarcodeTable codabar = buildCodabar();
    BarcodeTable ean = buildEan();
    BarcodeTable upcA = buildUpcA();
    BarcodeTable upcE = buildUpcE();
};

const Tables &tables()
{
    // As a function-local static, every table is built together on the first call, and the
    // language makes that initialisation thread-safe.
    static const Tables shared;
    return shared;
}

} // namespace

BarcodeTable::BarcodeTable(int defaultCount, int keyLength)
    : m_defaultCount(defaultCount), m_keyLength(keyLength)
{
}

const BarcodeTable &BarcodeTable::forStyle(TBarcodeStyle style)
{
    const Tables &t = tables();
    switch (style) {
    case bsCode39:
        return t.code39;
    case bsCode128A:
        return t.code128A;
    case bsCode128B:
        return t.code128B;
    case bsCode128C:
        return t.code128C;
    case bsCode25Interleaved:
        return t.interleaved;
    case bsCodabar:
        return t.codabar;
    case bsEAN8:
    case bsEAN13:
        return t.ean;
    case bsUPCA:
        return t.upcA;
    case bsUPCE:
        // UPC-E, and any value outside the enumeration, fall through to the UPC-E table.
        break;
    }
    return t.upcE;
}

const BarcodeTable &BarcodeTable::upcE()
{
    return tables().upcE;
}

const TBarcodeSymbol *BarcodeTable::findByKey(QStringView key) const
{
    // A linear scan; the largest table, Code 128, has 107 entries.
    for (const TBarcodeSymbol &s : m_entries)
        if (s.key == key)
            return &s;
    return nullptr;
}

const TBarcodeSymbol *BarcodeTable::findByValue(int value) const
{
    for (const TBarcodeSymbol &s : m_entries)
        if (s.value == value)
            return &s;
    return nullptr;
}

void BarcodeTable::add(const QString &key, int value, const char *widths)
{
    TBarcodeSymbol s;
    s.key = key;
    s.value = value;
    // The element count is the string's length, and each character's digit value is one width:
    // "212222" gives 2, 1, 2, 2, 2, 2.
    s.count = int(std::strlen(widths));
    for (int i = 0; i < s.count; ++i)
        s.widths[i] = quint8(widths[i] - '0');
    m_entries.push_back(s);
}

void BarcodeTable::addNarrowWide(const QString &key, int value, const char *pattern, bool withGap)
{
    QByteArray widths;
    for (const char *p = pattern; *p; ++p)
        widths.append(*p == '1' ? '3' : '1');
    if (withGap)
        widths.append('1');
    add(key, value, widths.constData());
}

} // namespace barcode
} // namespace vq
