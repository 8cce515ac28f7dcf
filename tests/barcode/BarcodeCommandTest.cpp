/*
 * Drives the barcode command through runCommand with argument lists, then checks its exit code,
 * standard output, standard error and the PNG it writes into a temporary directory. Successful
 * runs exit 0 and print the working text followed by a newline; the working text is the input
 * after check characters are added or corrected. Usage mistakes exit 2. Texts that cannot be
 * encoded, drawn or written exit 1. The failure cases check that the refused run leaves no output
 * file, and the size case checks that an existing file keeps its bytes.
 */
#include "CommandRun.h"

#include "barcode/BarcodeCommand.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vq::barcode;

namespace {

// Runs the barcode entry point with the given arguments and returns the captured exit code and the
// two output streams as text.
CommandRun run(const QStringList &args)
{
    return runCommand(runBarcodeCommand, args);
}

class BarcodeCommandTest : public testing::Test
{
protected:
    // Paths point inside dir, which QTemporaryDir deletes with its contents when the fixture goes
    // away, so each test starts with no output files.
    QString file(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

TEST_F(BarcodeCommandTest, WritesThePictureAndPrintsTheWorkingText)
{
    const QString png = file("ean.png");
    // --module 2 doubles the module width, so the 95-module EAN-13 symbol alone takes 190 pixels;
    // the width check treats that plus 20 margin pixels as a lower bound.
    const CommandRun r = run({"bsEAN13", "590123412345", "-o", png, "--module", "2"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // Twelve digits get the EAN-13 check digit: 5+0+2+4+2+4=17, plus 3×(9+1+3+1+3+5)=66, gives 83,
    // and 10−3 leaves 7.
    EXPECT_EQ(r.out, QStringLiteral("5901234123457\n"));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.height(), 76);
    EXPECT_GT(image.width(), 2 * 95 + 20);
}

TEST_F(BarcodeCommandTest, OptionsReachTheBarcode)
{
    const QString png = file("rotated.png");
    // --no-text drops the printed line and --rotation 90 turns the picture; the five-digit add-on
    // brings 47 modules after the 95 of UPC-A.
    const CommandRun r = run(
        {"bsUPCA", "03600029145", "--addon", "12345", "--rotation", "90", "--no-text", "-o", png});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    QImage image(png);
    // Rotated, the height in millimetres runs across; the run holds the symbol, the add-on
    // after one digit width and the module gap, and the margins.
    const QFontMetrics metrics(QFont(QStringLiteral("Times New Roman"), 9), &image);
    // The digit width comes from a 9-point Times New Roman measured on this image, so the expected
    // width depends on the fonts where the test runs; no --module is given here.
    EXPECT_EQ(image.size(),
              QSize(76, 95 + 47 + metrics.horizontalAdvance(QLatin1Char('X')) + 2 + 20));

    // Without check characters the text is drawn as given, here with a wrong check digit.
    const CommandRun unchecked = run({"bsEAN8", "96385070", "--no-check", "-o", png});
    EXPECT_EQ(unchecked.code, 0);
    // The EAN-8 check digit for 9638507 is 4, so printing 96385070 unchanged shows that --no-check
    // skips correction.
    EXPECT_EQ(unchecked.out, QStringLiteral("96385070\n"));

    // A text that looks like an option is data once the style is given.
    const CommandRun dash = run({"bsCode39", "-12", "-o", png});
    EXPECT_EQ(dash.code, 0) << dash.err.toStdString();
    // Code39 mod 43: '-' is 36, '1' and '2' are 1 and 2, and 39 is the value of '$'.
    EXPECT_EQ(dash.out, QStringLiteral("-12$\n"));
}

// One bad command line: the case name, the arguments with OUT as a path placeholder, and a
// fragment the error text must contain.
struct UsageCase
{
    const char *name;
    QStringList args;
    const char *message;
};

class BarcodeUsageTest : public testing::TestWithParam<UsageCase>
{};

TEST_P(BarcodeUsageTest, BadUsageExplainsItself)
{
    QTemporaryDir dir;
    QStringList args = GetParam().args;
    // OUT becomes a path in this test's own directory, so the test can afterwards confirm that the
    // refused run wrote nothing there.
    args.replaceInStrings(QStringLiteral("OUT"), dir.filePath(QStringLiteral("x.png")));
    const CommandRun r = run(args);
    // Exit code 2 marks usage errors, apart from code 1 for texts that parse but cannot be
    // produced.
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QString::fromLatin1(GetParam().message))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.png"))));
}

// ExtraArgument shows that a second positional word is refused rather than joined to the text; it
// gets the same message as giving no words at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarcodeUsageTest,
    testing::Values(
        UsageCase{"NoArguments", {}, "expected STYLE and TEXT"},
        UsageCase{"NoOutput", {"bsCode39", "ABC"}, "no output file"},
        UsageCase{"UnknownStyle", {"code39", "ABC", "-o", "OUT"}, "unknown style \"code39\""},
        UsageCase{"BadRotation",
                  {"bsCode39", "ABC", "-o", "OUT", "--rotation", "45"},
                  "rotation must be 0, 90, 180 or 270"},
        UsageCase{
            "BadModule", {"bsCode39", "ABC", "-o", "OUT", "--module", "0"}, "module width must be"},
        UsageCase{"MissingValue", {"bsCode39", "ABC", "-o"}, "-o needs a value"},
        UsageCase{"UnknownOption",
                  {"bsCode39", "ABC", "-o", "OUT", "--fast"},
                  "unknown option \"--fast\""},
        UsageCase{
            "ExtraArgument", {"bsCode39", "ABC", "DEF", "-o", "OUT"}, "expected STYLE and TEXT"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BarcodeCommandTest, TextsThatCannotBeDrawnFailWithoutAFile)
{
    const QString png = file("bad.png");
    // An X where the check digit goes cannot be encoded in EAN-13, and this gives exit 1, not the
    // usage code 2.
    const CommandRun invalid = run({"bsEAN13", "59012341234X", "-o", png});
    EXPECT_EQ(invalid.code, 1);
    EXPECT_TRUE(invalid.err.contains(QStringLiteral("cannot be encoded as bsEAN13")));

    // Lower-case letters pass the encoder when no check is asked for, but Code39 has no pattern
    // for them, so the failure comes at drawing instead.
    const CommandRun noPattern = run({"bsCode39", "ab", "--no-check", "-o", png});
    EXPECT_EQ(noPattern.code, 1);
    EXPECT_TRUE(noPattern.err.contains(QStringLiteral("no pattern")));
    EXPECT_FALSE(QFileInfo::exists(png));

    // The folder in this path does not exist, so saving fails and the run reports it with exit 1.
    const CommandRun unwritable = run({"bsCode39", "ABC", "-o", file("missing-folder/x.png")});
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_TRUE(unwritable.err.contains(QStringLiteral("cannot write")));

    // Too wide for a PNG image: refused before drawing, and a file already there stays.
    const QString kept = file("kept.png");
    ASSERT_EQ(run({"bsCode39", "ABC", "-o", kept}).code, 0);
    QFile before(kept);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    // A thousand set-B characters plus start, check and stop, each at least 11 modules, at module
    // width 100 come to over 1,100,000 pixels across.
    const CommandRun huge = run({"bsCode128B", QString(1000, u'A'), "--module", "100", "-o", kept});
    EXPECT_EQ(huge.code, 1);
    EXPECT_TRUE(huge.err.contains(QStringLiteral("more than a PNG image can hold")));
    QFile after(kept);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // The earlier PNG must survive the failed run byte for byte.
    EXPECT_EQ(after.readAll(), bytes);
}

} // namespace
