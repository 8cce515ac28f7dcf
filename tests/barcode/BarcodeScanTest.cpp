/*
 * Renders texts with TZuzeBarcode at density 2, some rotated or with an add-on, and has zbar
 * decode the bitmap. The decoded string must equal the expected working text. The run is skipped
 * when hasZbar reports the tool missing. Expected strings include the check characters the encoder
 * adds, and where there is an add-on its digits come first, followed by a space.
 */
#include "ZbarScan.h"
#include "barcode/TZuzeBarcode.h"

#include <gtest/gtest.h>

using namespace vq::barcode;

namespace {

struct ScanCase
{
    const char *name;
    TBarcodeStyle style;
    const char *text;
    const char *addOn;
    TBarcodeRotation rotation;
    const char *decoded; // what zbar reads: the working text; an add-on is a symbol of its own
};

class ScanTest : public testing::TestWithParam<ScanCase>
{};

TEST_P(ScanTest, ZbarReadsTheEncodedText)
{
    if (!hasZbar())
        GTEST_SKIP() << "zbarimg is not installed (Debian package zbar-tools)";
    const ScanCase &c = GetParam();
    TZuzeBarcode barcode;
    barcode.setStyle(c.style);
    barcode.setText(QString::fromLatin1(c.text));
    barcode.setAddOn(QString::fromLatin1(c.addOn));
    barcode.setRotation(c.rotation);
    barcode.setDensity(2);
    const QImage bitmap = barcode.renderBitmap();
    // Encoding is checked after rendering, so a refused text fails here rather than as a scan
    // mismatch.
    ASSERT_TRUE(barcode.isEncoded());
    EXPECT_EQ(zbarScan(bitmap), QString::fromLatin1(c.decoded))
        << "working text " << barcode.workText().toStdString();
}

// UPC-E 123454 expands to 01234000005, with check 33+4=37, giving 3. The rotated cases reuse the
// unrotated expectations, so rotation must not change what is read.
INSTANTIATE_TEST_SUITE_P(
    Styles, ScanTest,
    testing::Values(
        ScanCase{"Code39", bsCode39, "VORTIQ-2.0", "", br0, "VORTIQ-2.0F"},
        ScanCase{"Code128A", bsCode128A, "VORTIQ 2.1", "", br0, "VORTIQ 2.1#"},
        ScanCase{"Code128B", bsCode128B, "Vortiq 2.0", "", br0, "Vortiq 2.00"},
        ScanCase{"Code128C", bsCode128C, "12345678", "", br0, "12345678"},
        ScanCase{"Interleaved", bsCode25Interleaved, "1234567", "", br0, "12345670"},
        ScanCase{"Codabar", bsCodabar, "123", "", br0, "A1239B"},
        ScanCase{"EAN8", bsEAN8, "9638507", "", br0, "96385074"},
        ScanCase{"EAN13", bsEAN13, "590123412345", "", br0, "5901234123457"},
        ScanCase{"EAN13AddOn2", bsEAN13, "590123412345", "12", br0, "12 5901234123457"},
        ScanCase{"EAN13AddOn5", bsEAN13, "590123412345", "52399", br0, "52399 5901234123457"},
        ScanCase{"UPCA", bsUPCA, "03600029145", "", br0, "036000291452"},
        // zbar reports UPC-E as the UPC-A number it stands for: 0 42100 00526 4.
        ScanCase{"UPCE", bsUPCE, "425261", "", br0, "042100005264"},
        ScanCase{"UPCELeadingOne", bsUPCE, "123454", "", br0, "012340000053"},
        ScanCase{"EAN13Rotated90", bsEAN13, "590123412345", "", br90, "5901234123457"},
        ScanCase{"Code128Rotated180", bsCode128B, "Vortiq 2.0", "", br180, "Vortiq 2.00"},
        ScanCase{"Code39Rotated270", bsCode39, "VORTIQ-2.0", "", br270, "VORTIQ-2.0F"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
