#include "ReportFixture.h"
#include "StoredEntries.h"

#include "engine/TVQLabel.h"
#include "engine/TVQShape.h"

using namespace vq;

namespace {

StoredEntry entry(const char *path, const QVariant &value)
{
    return {QString::fromLatin1(path), value, value.toString()};
}

QVariant tenths(std::initializer_list<double> values)
{
    QVariantList list;
    for (double v : values)
        list.append(v);
    return list;
}

} // namespace

class ReadRecords : public ReportFixture
{
protected:
    TVQBand *detail = addBand(BandType::rbDetail);
};

// How a record read from a file becomes an element on the surface (96 pixels per inch, so a
// pixel is 254/96 tenths of a millimetre).
TEST_F(ReadRecords, PlaceElementsBySizeValuesThenByTheirPixelBounds)
{
    const struct
    {
        const char *name;
        int zoom;
        QList<StoredEntry> record;
        QRect expected;
    } rows[] = {
        {"size values win over pixel bounds", 100,
         {entry("Left", 1), entry("Top", 2), entry("Width", 3), entry("Height", 4),
          entry("Size.Values", tenths({50, 100, 200, 300}))},
         QRect(38, 76, 113, 19)},
        {"all-zero size values keep the pixel bounds", 100,
         {entry("Left", 5), entry("Top", 7), entry("Width", 80), entry("Height", 20),
          entry("Size.Values", tenths({0, 0, 0, 0}))},
         QRect(5, 7, 80, 20)},
        {"each zero value takes its pixel bound", 100,
         {entry("Left", 5), entry("Top", 7), entry("Width", 80), entry("Height", 20),
          entry("Size.Values", tenths({0, 100, 0, 300}))},
         QRect(38, 7, 113, 20)},
        {"zero pixel bounds are not remembered", 100,
         {entry("Left", 0), entry("Top", 0), entry("Width", 80), entry("Height", 20),
          entry("Size.Values", tenths({0, 0, 0, 0}))},
         QRect(0, 0, 80, 20)},
        {"size values at the report's zoom", 200,
         {entry("Left", 1), entry("Top", 2), entry("Width", 3), entry("Height", 4),
          entry("Size.Values", tenths({50, 100, 200, 300}))},
         QRect(76, 151, 227, 38)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        report.setZoom(row.zoom);
        auto *label = new TVQLabel(&report);
        readEntries(*label, report.uniqueComponentName("TVQLabel"), detail, row.record);
        EXPECT_EQ(label->boundsRect(), row.expected);
        EXPECT_FALSE(label->isLoading());
    }
}

TEST_F(ReadRecords, ValuesFilledFromPixelsAreRestatedAndTheOthersKeptExactly)
{
    auto *label = new TVQLabel(&report);
    readEntries(*label, "VQLabel1", detail,
                {entry("Left", 5), entry("Top", 7), entry("Width", 80), entry("Height", 20),
                 entry("Size.Values", tenths({0, 123.4, 0, 0}))});
    EXPECT_DOUBLE_EQ(label->size()->left(), 123.4);
    EXPECT_DOUBLE_EQ(label->size()->top(), 7 * 254.0 / 96);
    EXPECT_DOUBLE_EQ(label->size()->width(), 80 * 254.0 / 96);
}

TEST_F(ReadRecords, ShapeWithoutWidthAndHeightEntriesIs65By65)
{
    auto *shape = new TVQShape(&report);
    readEntries(*shape, "VQShape1", detail,
                {entry("Left", 10), entry("Top", 4), entry("Size.Values", tenths({0, 0, 0, 0}))});
    EXPECT_EQ(shape->boundsRect(), QRect(10, 4, 65, 65));
}

TEST_F(ReadRecords, FontSizeWinsOverFontHeight)
{
    auto *label = new TVQLabel(&report);
    readEntries(*label, "VQLabel1", detail,
                {entry("Font.Charset", 1), entry("Font.Color", int(colors::clBlack)),
                 entry("Font.Height", -16), entry("Font.Name", "Arial"), entry("Font.Style", 0),
                 entry("ParentFont", false), entry("Size.Values", tenths({50, 0, 0, 300})),
                 entry("FontSize", 9)});
    EXPECT_EQ(label->fontSize(), 9);
    EXPECT_EQ(label->constFont()->height(), -12);
    EXPECT_FALSE(label->parentFont());
}

TEST_F(ReadRecords, AStoredEmptyCaptionStaysEmpty)
{
    // The name is read before the properties; it must not become the caption.
    auto *label = new TVQLabel(&report);
    readEntries(*label, "VQLabel1", detail, {entry("Size.Values", tenths({50, 0, 0, 300}))});
    EXPECT_EQ(label->caption(), "");
}

TEST_F(ReadRecords, WrittenThenReadKeepsGeometryFontAndTexts)
{
    report.setZoom(150);
    auto *original = add<TVQLabel>(detail);
    original->setBounds(13, 21, 57, 19);
    original->setCaption("Nome do cliente");
    original->font()->setSize(14);
    original->setAutoSize(false);

    auto *copy = new TVQLabel(&report);
    readEntries(*copy, "Copy", detail, storedEntries(*original));
    EXPECT_EQ(copy->boundsRect(), original->boundsRect());
    EXPECT_EQ(storedEntries(*copy).size(), storedEntries(*original).size());
    const QList<StoredEntry> copied = storedEntries(*copy);
    for (const StoredEntry &e : storedEntries(*original)) {
        const StoredEntry *c = findEntry(copied, e.path);
        ASSERT_NE(c, nullptr) << e.path.toStdString();
        EXPECT_EQ(c->text, e.text) << e.path.toStdString();
    }
    EXPECT_EQ(copy->caption(), "Nome do cliente");
    EXPECT_EQ(copy->fontSize(), 14);
}
