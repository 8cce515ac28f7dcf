/*
 * Checks several kernel value types: colour and charset identifiers in both directions, font point
 * size against height at a given resolution, StringList line splitting and its defined-property
 * data, and Picture stream data with its class name and byte count, including rejection of damaged
 * data.
 */
#include "kernel/Colors.h"
#include "kernel/Font.h"
#include "kernel/Picture.h"
#include "kernel/StringList.h"
#include "kernel/VortiqError.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace vq;

TEST(Colors, IdentifiersBothWays)
{
    const struct
    {
        ColorValue value;
        const char *ident;
    } cases[] = {
        {colors::clWhite, "clWhite"},     {colors::clBlack, "clBlack"},
        {colors::clRed, "clRed"},         {colors::clBtnFace, "clBtnFace"},
        {colors::system(24), "clInfoBk"}, {colors::clNone, "clNone"},
        {colors::clWindow, "clWindow"},
    };
    for (const auto &c : cases) {
        // value_or turns a missing identifier into "?" or -1, so a failed lookup shows up as a
        // mismatch.
        EXPECT_EQ(colorToIdent(c.value).value_or("?"), c.ident);
        EXPECT_EQ(identToColor(c.ident).value_or(-1), c.value);
    }
    EXPECT_FALSE(colorToIdent(colors::rgb(1, 2, 3)));
    // system(24) has a name (clInfoBk) but system(25) does not.
    EXPECT_FALSE(colorToIdent(colors::system(25)));
    EXPECT_EQ(toQColor(colors::rgb(10, 20, 30)), QColor(10, 20, 30));
    EXPECT_EQ(charsetToIdent(1).value_or(""), "DEFAULT_CHARSET");
    // Charset identifiers match ignoring case.
    EXPECT_EQ(identToCharset("oem_charset").value_or(0), 255);
}

TEST(Font, PointSizeAndHeightAtTheFontResolution)
{
    Font f(96);
    f.setSize(10);
    // 10 points at 96 dots per inch is 10 × 96 / 72 ≈ 13.3, stored as a height of -13.
    EXPECT_EQ(f.height(), -13);
    EXPECT_EQ(f.size(), 10);
    Font g(120);
    // Assigning from a 96-dpi font to a 120-dpi font keeps 10 points, not the height.
    g.assign(f); // keeps the point size across resolutions
    EXPECT_EQ(g.size(), 10);
}

TEST(StringList, TextSplitsAtAnyLineBreakAndEmptyListHasNoData)
{
    StringList s;
    // \r\n, \n and a lone \r each end a line, and the trailing \r adds no empty line.
    s.setText("a\r\nb\nc\r");
    EXPECT_EQ(s.lines(), QStringList({"a", "b", "c"}));
    auto defined = s.definedProperties();
    ASSERT_EQ(defined.size(), 1);
    EXPECT_TRUE(defined[0].hasData());
    s.clear();
    // The entry taken before clear() now reports no data, so hasData reads the list's current
    // state.
    EXPECT_FALSE(defined[0].hasData());
}

TEST(Picture, StreamDataRoundTripsAndRejectsDamage)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    Picture p;
    p.setImage(image);
    EXPECT_EQ(p.graphicClass(), "TBitmap");
    const QByteArray data = p.toStreamData();
    // One length byte, then the class name at offset 1.
    EXPECT_EQ(data.mid(1, 7), "TBitmap");
    // After the 8-byte name field comes a 4-byte count at offsets 8 to 11, so the bitmap file's
    // "BM" starts at 12.
    EXPECT_EQ(data.mid(12, 2), "BM");

    Picture q;
    q.fromStreamData(data);
    EXPECT_EQ(q.graphicData(), p.graphicData());
    EXPECT_EQ(q.image().size(), QSize(3, 2));

    // A metafile's count includes its own four bytes.
    Picture m;
    QByteArray meta("\x01\0\0\0rest", 8);
    m.loadFromData(meta);
    const QByteArray mdata = m.toStreamData();
    // Offset 10 is after the length byte and the 9-byte "TMetafile"; the 8 data bytes plus the
    // count's own 4 give 12.
    EXPECT_EQ(qFromLittleEndian<qint32>(mdata.constData() + 10), 12);
    Picture m2;
    m2.fromStreamData(mdata);
    EXPECT_EQ(m2.graphicData(), meta);

    const QByteArray damaged[] = {
        QByteArray("\x07TBitmap\xff\xff\xff\x7f", 12), // count beyond the data
        QByteArray("\x40TBit", 5),                     // name beyond the data
        QByteArray("\x07TBitmap\x01", 9),              // count cut short
    };
    for (const QByteArray &bad : damaged) {
        EXPECT_THROW(q.fromStreamData(bad), VortiqError);
        // A refused read leaves the picture exactly as the last good read left it.
        EXPECT_EQ(q.graphicData(), p.graphicData()); // unchanged
    }
    EXPECT_THROW(q.loadFromData("not a picture"), VortiqError);
}
