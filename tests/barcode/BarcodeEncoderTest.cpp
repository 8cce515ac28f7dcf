/*
 * Tests BarcodeEncoder together with the parity-row helpers and the digit-sum functions. The
 * encoder turns a text and an optional add-on into a working text and sequences of table symbols.
 * encode runs three steps: preparing the text, checking it and building the sequence. Each
 * parameterised case records the working text left after those steps, including on failure, where
 * the symbol list must be empty. Other tests pin Code 128 check arithmetic, EAN and UPC key
 * sequences with their parity letters, add-on shortening and parity, and the module width each
 * sequence adds up to. keys and values flatten a sequence so that whole sequences compare in one
 * assertion.
 */
#include "barcode/BarcodeEncoder.h"
#include "barcode/BarcodeParity.h"

#include <gtest/gtest.h>

using namespace vq::barcode;

namespace {

// The encoder adds or validates check characters only when boCheckCRC is set, as the checkText
// test below shows.
const TBarcodeOptions withCheck = boShowText | boCheckCRC;
const TBarcodeOptions withoutCheck = boShowText;

QStringList keys(const BarcodeSequence &sequence)
{
    QStringList out;
    for (const BarcodeSymbolRef &r : sequence)
        out << r.key;
    return out;
}

std::vector<int> values(const BarcodeSequence &sequence)
{
    std::vector<int> out;
    // -2 marks a reference whose key found no table entry, apart from the -1 that guard patterns
    // carry.
    for (const BarcodeSymbolRef &r : sequence)
        out.push_back(r.symbol ? r.symbol->value : -2);
    return out;
}

// One encode case: the style, whether boCheckCRC is passed, the input, the expected result and the
// working text left behind.
struct WorkTextCase
{
    const char *name;
    TBarcodeStyle style;
    bool check;
    const char *text;
    bool valid;
    const char *workText; // after all three steps
};

class WorkTextTest : public testing::TestWithParam<WorkTextCase>
{};

TEST_P(WorkTextTest, PrepareCheckAndEncode)
{
    const WorkTextCase &c = GetParam();
    BarcodeEncoder encoder(c.style);
    QString addOn;
    EXPECT_EQ(
        encoder.encode(QString::fromLatin1(c.text), addOn, c.check ? withCheck : withoutCheck),
        c.valid);
    EXPECT_EQ(encoder.workText(), QString::fromLatin1(c.workText));
    // A refused text must leave an empty sequence, even though the working text keeps whatever
    // preparation made of it.
    if (!c.valid)
        EXPECT_TRUE(encoder.symbols().empty());
}

// Worked checks: in Code39, ABC sums 10+11+12=33, which is X, and the default digits sum to 48,
// and 48 mod 43 is 5. In Code 128 B, Hello gives 104+40+2×69+3×76+4×76+5×79=1209, and 1209 mod 103
// is 76, which is l. Set C pads 12345 to an even 123450. EAN-13 fills 789 with zeros, whose check
// is 0. Codabar wraps the text in A…B unless the text brings its own start and stop. Unchecked
// EAN-13 turns a letter into 0.
INSTANTIATE_TEST_SUITE_P(
    Styles, WorkTextTest,
    testing::Values(
        WorkTextCase{"Code39Default", bsCode39, true, "0123456789012", true, "01234567890125"},
        WorkTextCase{"Code39AppendsCheck", bsCode39, true, "ABC", true, "ABCX"},
        WorkTextCase{"Code39KeepsItsCheck", bsCode39, true, "ABCX", true, "ABCX"},
        WorkTextCase{"Code39Empty", bsCode39, true, "", false, ""},
        WorkTextCase{"Code39OneChar", bsCode39, true, "A", false, "A"},
        WorkTextCase{"Code39EmptyUnchecked", bsCode39, false, "", true, ""},
        WorkTextCase{"Code39LowerCase", bsCode39, true, "abc", false, "abc"},
        WorkTextCase{"Code39LowerCaseUnchecked", bsCode39, false, "abc", true, "abc"},
        WorkTextCase{"Code128AOneChar", bsCode128A, true, "A", false, "A"},
        WorkTextCase{"Code128BOneCharUnchecked", bsCode128B, false, "A", true, "A"},
        WorkTextCase{"Code128BDataCheck", bsCode128B, true, "Hello", true, "Hellol"},
        WorkTextCase{"Code128BDataCheckAbove95", bsCode128B, true, "A?", true, "A?`"},
        WorkTextCase{"Code128ANoLowerCase", bsCode128A, true, "Ab\xe9", false, "Ab\xe9"},
        WorkTextCase{"Code128BStartIsNoData", bsCode128B, true, "A\x80", false, "A\x80"},
        WorkTextCase{"Code128CPadsOdd", bsCode128C, true, "12345", true, "123450"},
        WorkTextCase{"Code128CRefusesLetters", bsCode128C, true, "12AB", false, "12AB"},
        WorkTextCase{"Code128CEmpty", bsCode128C, true, "", false, ""},
        WorkTextCase{"InterleavedCheck", bsCode25Interleaved, true, "1234567", true, "12345670"},
        WorkTextCase{"InterleavedKeepsCheck", bsCode25Interleaved, true, "12345670", true,
                     "12345670"},
        WorkTextCase{"InterleavedOddGetsLeadingZero", bsCode25Interleaved, true, "123456", true,
                     "01234561"},
        WorkTextCase{"InterleavedOddUnchecked", bsCode25Interleaved, false, "12345", true,
                     "012345"},
        WorkTextCase{"InterleavedLetter", bsCode25Interleaved, true, "12A4", false, "12A4"},
        WorkTextCase{"InterleavedOneChar", bsCode25Interleaved, true, "1", false, "1"},
        WorkTextCase{"CodabarEmpty", bsCodabar, true, "", false, "AB"},
        WorkTextCase{"CodabarEmptyUnchecked", bsCodabar, false, "", true, "AB"},
        WorkTextCase{"CodabarOneChar", bsCodabar, false, "5", true, "A5B"},
        WorkTextCase{"CodabarStartStop", bsCodabar, false, "123", true, "A123B"},
        WorkTextCase{"CodabarCheck", bsCodabar, true, "123", true, "A1239B"},
        WorkTextCase{"CodabarOwnStartStop", bsCodabar, false, "C42D", true, "C42D"},
        WorkTextCase{"CodabarSumDivisible", bsCodabar, true, "A+B", true, "A+B"},
        WorkTextCase{"CodabarUnknown", bsCodabar, true, "12x", false, "A12xB"},
        WorkTextCase{"EAN13Check", bsEAN13, true, "590123412345", true, "5901234123457"},
        WorkTextCase{"EAN13CorrectsCheck", bsEAN13, true, "5901234123450", true, "5901234123457"},
        WorkTextCase{"EAN13Filled", bsEAN13, true, "789", true, "7890000000000"},
        WorkTextCase{"EAN13Cut", bsEAN13, false, "59012341234571", true, "5901234123457"},
        WorkTextCase{"EAN13LetterRefused", bsEAN13, true, "59A1234123457", false, "59A1234123457"},
        WorkTextCase{"EAN13LetterBecomesZero", bsEAN13, false, "59A1234123457", true,
                     "5901234123457"},
        WorkTextCase{"EAN8Check", bsEAN8, true, "9638507", true, "96385074"},
        WorkTextCase{"UPCACheck", bsUPCA, true, "03600029145", true, "036000291452"},
        WorkTextCase{"UPCALetterRefused", bsUPCA, true, "0360002914X", false, "0360002914X0"},
        WorkTextCase{"UPCALetterUnchecked", bsUPCA, false, "036X", true, "036X00000000"},
        WorkTextCase{"UPCEFilled", bsUPCE, true, "4252", true, "425200"},
        WorkTextCase{"UPCELetterRefused", bsUPCE, true, "12345X", false, "12345X"}),
    [](const auto &info) { return std::string(info.param.name); });

// checkText without boCheckCRC accepts the text and leaves the wrong check digit 0 in place, where
// the checked path would correct it to 7.
TEST(BarcodeEncoder, CheckTextWithoutCheckOptionChangesNothing)
{
    BarcodeEncoder encoder(bsEAN13);
    encoder.prepareText(QStringLiteral("5901234123450"));
    EXPECT_TRUE(encoder.checkText(boShowText));
    EXPECT_EQ(encoder.workText(), QStringLiteral("5901234123450"));
}

// encode must restart from the given text rather than from the last working text; otherwise the
// second call would add another check character to ABCX.
TEST(BarcodeEncoder, RepeatedEncodingStartsFromTheText)
{
    BarcodeEncoder encoder(bsCode39);
    QString addOn;
    ASSERT_TRUE(encoder.encode(QStringLiteral("ABC"), addOn, withCheck));
    ASSERT_TRUE(encoder.encode(QStringLiteral("ABC"), addOn, withCheck));
    EXPECT_EQ(encoder.workText(), QStringLiteral("ABCX"));
}

TEST(BarcodeEncoder, Code128SequenceEndsWithCheckSymbolAndStop)
{
    BarcodeEncoder encoder(bsCode128B);
    QString addOn;
    // Start B is 104, A is 33 and ? is 31, and the appended grave accent enters at weight 3 as 64.
    // So 104+33+2×31+3×64=391, and 391 mod 103 gives the symbol check 82 before stop 106.
    ASSERT_TRUE(encoder.encode(QStringLiteral("A?"), addOn, withCheck));
    // The data check value 96 comes back as the grave accent, which set B reads as 64.
    EXPECT_EQ(values(encoder.symbols()), (std::vector<int>{104, 33, 31, 64, 82, 106}));

    BarcodeEncoder setC(bsCode128C);
    // 12345 is padded to 123450 first, so set C reads the pairs 12, 34 and 50.
    ASSERT_TRUE(setC.encode(QStringLiteral("12345"), addOn, withCheck));
    // 105 + 1 x 12 + 2 x 34 + 3 x 50 = 335, 335 mod 103 = 26
    EXPECT_EQ(values(setC.symbols()), (std::vector<int>{105, 12, 34, 50, 26, 106}));

    // Weighted sums of long texts outgrow 32 bits: 104 + 33 x (1 + ... + 20000) mod 103 = 82,
    // and with that data check at position 20001 the symbol check is 95.
    BarcodeEncoder longText(bsCode128B);
    // The last three values are the data check, the symbol check and stop; the text before them is
    // value 33 twenty thousand times.
    ASSERT_TRUE(longText.encode(QString(20000, u'A'), addOn, withCheck));
    const std::vector<int> symbols = values(longText.symbols());
    EXPECT_EQ(std::vector<int>(symbols.end() - 3, symbols.end()), (std::vector<int>{82, 95, 106}));
}

TEST(BarcodeEncoder, UnknownCharacterStaysAsKeyWithoutEntry)
{
    BarcodeEncoder encoder(bsCode128A);
    QString addOn;
    // In set A "a" to "f" are function symbols; other lower-case letters have no entry.
    ASSERT_TRUE(encoder.encode(QStringLiteral("AzC"), addOn, withoutCheck));
    // encode still succeeds unchecked with z, which has no set-A entry, and keeps the reference,
    // which shows as -2; with boCheckCRC off, no check symbol sits before stop 106.
    EXPECT_EQ(values(encoder.symbols()), (std::vector<int>{103, 33, -2, 35, 106}));
    // sequenceModules gives 0, not a partial width, for a sequence that holds an unmatched
    // reference.
    EXPECT_EQ(sequenceModules(encoder.symbols()), 0);
}

TEST(BarcodeEncoder, EanSequencesFollowTheParityRows)
{
    QString addOn;
    BarcodeEncoder ean13(bsEAN13);
    ASSERT_TRUE(ean13.encode(QStringLiteral("5901234123457"), addOn, withCheck));
    // The leading 5 is not drawn; it selects the parity row ABBAAB for the next six digits. The
    // right half uses R keys, and CC sits between the halves.
    EXPECT_EQ(keys(ean13.symbols()).join(u' '),
              QStringLiteral("SS A9 B0 B1 A2 A3 B4 CC R1 R2 R3 R4 R5 R7 EE"));

    BarcodeEncoder ean8(bsEAN8);
    ASSERT_TRUE(ean8.encode(QStringLiteral("96385074"), addOn, withCheck));
    // EAN-8 has no hidden digit, and all four left digits use set A.
    EXPECT_EQ(keys(ean8.symbols()).join(u' '), QStringLiteral("SS A9 A6 A3 A8 CC R5 R0 R7 R4 EE"));

    BarcodeEncoder upcA(bsUPCA);
    ASSERT_TRUE(upcA.encode(QStringLiteral("036000291452"), addOn, withCheck));
    // UPC-A uses L keys on the left and, unlike EAN-13, draws all twelve digits.
    EXPECT_EQ(keys(upcA.symbols()).join(u' '),
              QStringLiteral("SS L0 L3 L6 L0 L0 L0 CC R2 R9 R1 R4 R5 R2 EE"));
}

// One six-digit UPC-E text, the number system and check digit of the UPC-A number it expands to,
// and the E/O parity row that selects.
struct UpcECase
{
    const char *name;
    const char *digits;
    int numberSystem;
    int check;
    const char *row;
};

class UpcETest : public testing::TestWithParam<UpcECase>
{};

// The parity row carries the check digit of the UPC-A number (number system 0) that the six
// digits stand for, so that scanners can expand the symbol.
TEST_P(UpcETest, ParityFromExpandedCheckDigit)
{
    const UpcECase &c = GetParam();
    const QString digits = QString::fromLatin1(c.digits);
    // For 425261 the expanded number is 04210000526: 3×(0+2+0+0+5+6)+(4+1+0+0+2)=46, so the check
    // is 4.
    EXPECT_EQ(BarcodeEncoder::upcECheckDigit(c.numberSystem, digits), c.check);
    BarcodeEncoder encoder(bsUPCE);
    QString addOn;
    ASSERT_TRUE(encoder.encode(digits, addOn, withCheck));
    QString expected = QStringLiteral("SS");
    for (int i = 0; i < 6; ++i)
        expected += QStringLiteral(" ") + QLatin1Char(c.row[i]) + digits[i];
    EXPECT_EQ(keys(encoder.symbols()).join(u' '), expected + QStringLiteral(" CC"));
}

INSTANTIATE_TEST_SUITE_P(Rows, UpcETest,
                         testing::Values(UpcECase{"LastDigit1", "425261", 0, 4, "EOEEOO"},
                                         UpcECase{"LastDigit3", "425263", 0, 5, "EOOEEO"},
                                         UpcECase{"LastDigit4LeadingOne", "123454", 0, 3, "EEOOOE"},
                                         UpcECase{"LastDigit9", "234569", 0, 7, "EOEOEO"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The UPC-E rows for first argument 0 and 1 are the same row with E and O swapped.
TEST(BarcodeEncoder, ParityRows)
{
    EXPECT_EQ(ean13ParityRow(0), QStringLiteral("AAAAAA"));
    EXPECT_EQ(ean13ParityRow(1), QStringLiteral("AABABB"));
    EXPECT_EQ(ean13ParityRow(9), QStringLiteral("ABBABA"));
    EXPECT_EQ(upcEParityRow(0, 1), QStringLiteral("EEOEOO"));
    EXPECT_EQ(upcEParityRow(1, 1), QStringLiteral("OOEOEE"));
    EXPECT_EQ(addOn5ParityRow(9), QStringLiteral("OOEOE"));
}

TEST(BarcodeEncoder, UpcEWithLetterUncheckedHasNoBars)
{
    BarcodeEncoder encoder(bsUPCE);
    QString addOn;
    // Unchecked, encode accepts the letter yet produces no symbols, unlike EAN-13, where an
    // unchecked letter becomes 0.
    ASSERT_TRUE(encoder.encode(QStringLiteral("12A456"), addOn, withoutCheck));
    EXPECT_TRUE(encoder.symbols().empty());
}

struct AddOnCase
{
    const char *name;
    TBarcodeStyle style;
    const char *addOn;
    const char *shortened;
    const char *keys;
};

class AddOnTest : public testing::TestWithParam<AddOnCase>
{};

TEST_P(AddOnTest, ShortensAndPicksParity)
{
    const AddOnCase &c = GetParam();
    BarcodeEncoder encoder(c.style);
    QString addOn = QString::fromLatin1(c.addOn);
    // The main text is the same valid EAN-13 number in every case, so only the add-on and the
    // style vary.
    ASSERT_TRUE(encoder.encode(QStringLiteral("5901234123457"), addOn, withCheck));
    // The add-on string is passed by reference, and encode shortens it in place.
    EXPECT_EQ(addOn, QString::fromLatin1(c.shortened));
    EXPECT_EQ(keys(encoder.addOnSymbols()).join(u' '), QString::fromLatin1(c.keys));
}

// Two-digit parity follows the value mod 4: 12 gives 0, OO; 05 gives 1, OE; 06 gives 2, EO; 99 and
// 43 give 3, EE. For 12345, 3×(1+3+5)+9×(2+4)=81 gives check 1. For 52399 the sum is 150, check 0,
// the same row as 00000. One digit or any non-digit yields no add-on symbols and leaves the string
// as given.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddOnTest,
    testing::Values(
        AddOnCase{"TwoDigitsMod4Is0", bsEAN13, "12", "12", "C1 O1 C2 O2"},
        AddOnCase{"TwoDigitsMod4Is1", bsEAN13, "05", "05", "C1 O0 C2 E5"},
        AddOnCase{"TwoDigitsMod4Is2", bsUPCA, "06", "06", "C1 E0 C2 O6"},
        AddOnCase{"TwoDigitsMod4Is3", bsEAN13, "99", "99", "C1 E9 C2 E9"},
        AddOnCase{"ThreeDigitsCutToTwo", bsEAN13, "123", "12", "C1 O1 C2 O2"},
        AddOnCase{"FourDigitsCutToTwo", bsUPCA, "4321", "43", "C1 E4 C2 E3"},
        AddOnCase{"FiveDigitsCheck1", bsEAN13, "12345", "12345", "C1 E1 C2 O2 C2 E3 C2 O4 C2 O5"},
        AddOnCase{"FiveDigitsCheck0", bsEAN13, "00000", "00000", "C1 E0 C2 E0 C2 O0 C2 O0 C2 O0"},
        AddOnCase{"SixDigitsCutToFive", bsEAN13, "523990", "52399",
                  "C1 E5 C2 E2 C2 O3 C2 O9 C2 O9"},
        AddOnCase{"OneDigitNothing", bsEAN13, "7", "7", ""},
        AddOnCase{"NonDigitsIgnored", bsEAN13, "12a", "12a", ""},
        AddOnCase{"EAN8Ignored", bsEAN8, "123", "123", ""},
        AddOnCase{"UPCEIgnored", bsUPCE, "12", "12", ""},
        AddOnCase{"Code39Ignored", bsCode39, "12345", "12345", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Expected module widths of the main sequence and of the add-on sequence.
struct ModuleCase
{
    const char *name;
    TBarcodeStyle style;
    const char *text;
    const char *addOn;
    int main;
    int addOnModules;
};

class ModuleCountTest : public testing::TestWithParam<ModuleCase>
{};

TEST_P(ModuleCountTest, SequenceWidths)
{
    const ModuleCase &c = GetParam();
    BarcodeEncoder encoder(c.style);
    QString addOn = QString::fromLatin1(c.addOn);
    ASSERT_TRUE(encoder.encode(QString::fromLatin1(c.text), addOn, withCheck));
    EXPECT_EQ(sequenceModules(encoder.symbols()), c.main);
    EXPECT_EQ(sequenceModules(encoder.addOnSymbols()), c.addOnModules);
}

// EAN-13 and UPC-A are 3+6×7+5+6×7+3=95, EAN-8 is 3+4×7+5+4×7+3=67, and UPC-E is 3+6×7+6=51. The
// add-ons are 4+7+2+7=20 and 4+5×7+4×2=47, from the C1 and C2 guards. Code39 has 16 symbols of 15
// modules plus a one-module gap.
INSTANTIATE_TEST_SUITE_P(
    Styles, ModuleCountTest,
    testing::Values(ModuleCase{"EAN13", bsEAN13, "590123412345", "", 95, 0},
                    ModuleCase{"EAN8", bsEAN8, "9638507", "", 67, 0},
                    ModuleCase{"UPCA", bsUPCA, "03600029145", "", 95, 0},
                    ModuleCase{"UPCE", bsUPCE, "654321", "", 51, 0},
                    ModuleCase{"TwoDigitAddOn", bsEAN13, "590123412345", "12", 95, 20},
                    ModuleCase{"FiveDigitAddOn", bsUPCA, "03600029145", "12345", 95, 47},
                    ModuleCase{"Code39Default", bsCode39, "0123456789012", "", 16 * 16, 0},
                    // start 11, 3 pairs, check 11, stop 13
                    ModuleCase{"Code128C", bsCode128C, "123456", "", 11 * 5 + 13, 0},
                    // start 4, 8 digits of 9 modules, stop 5
                    ModuleCase{"Interleaved", bsCode25Interleaved, "1234567", "", 4 + 72 + 5, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BarcodeEncoder, DigitSumsRefuseNonDigits)
{
    // true sums the digits at indexes 0, 2 and 4 (1+3+5=9), false those at 1 and 3 (2+4=6); any
    // non-digit gives -1.
    EXPECT_EQ(BarcodeEncoder::digitSum(u"12345", true), 9);
    EXPECT_EQ(BarcodeEncoder::digitSum(u"12345", false), 6);
    EXPECT_EQ(BarcodeEncoder::digitSum(u"12a45", true), -1);
    // Weight 3 falls on the last digit and every second digit before it: here on 9, 1, 3, 1, 3 and
    // 5, and for 9638507 on 9, 3, 5 and 7, which gives 72+14=86 and check 4.
    EXPECT_EQ(BarcodeEncoder::mod10CheckDigit(u"590123412345"), 7);
    EXPECT_EQ(BarcodeEncoder::mod10CheckDigit(u"9638507"), 4);
    EXPECT_EQ(BarcodeEncoder::mod10CheckDigit(u"96385x7"), -1);
}

} // namespace
