/*
 * Checks how components turn into stream records and bytes and back. ComponentWriter builds an
 * ObjectRecord tree from a component, so tests can see which properties are written and in what
 * form; ComponentStream::write and read go to and from bytes; RecordReader and RecordWriter give
 * raw records for checking value tags or hand-building streams. The fixture owns one TTestPanel
 * named Root, registers the test classes before each test so streams can name them, and clears the
 * shared loaded-order list. Helpers build panels, list property names, catch reading errors and
 * encode small images.
 */
#include "SameProperties.h"
#include "StreamFixtures.h"
#include "TestComponents.h"

#include "kernel/VortiqError.h"
#include "kernel/stream/ComponentStream.h"
#include "kernel/stream/ComponentWriter.h"
#include "kernel/stream/RecordReader.h"
#include "kernel/stream/RecordWriter.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace vq;
using namespace vq::stream;
using streamtest::TTestPanel;
using streamtest::TTestThing;

namespace {

class ComponentStreamTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Reading creates components by class name, so the test classes must be registered first.
        streamtest::registerTestClasses();
        // loadedOrder is shared by every TTestPanel across tests, so it starts empty each time.
        TTestPanel::loadedOrder().clear();
        root.setName(QStringLiteral("Root"));
    }

    // The panel is always owned by root; its parent control is set separately and may be null,
    // which leaves it parentless.
    TTestPanel *panel(const QString &name, Control *parent)
    {
        auto *p = new TTestPanel(&root);
        p->setName(name);
        p->setParentControl(parent);
        return p;
    }

    QStringList entryNames(const ObjectRecord &record)
    {
        QStringList names;
        for (const PropertyEntry &e : record.properties)
            names << e.name;
        return names;
    }

    TTestPanel root;
};

// Returns the error's message, or "(no error)" if reading succeeds, so a missing error shows up as
// a mismatch.
QString readError(const QByteArray &bytes, Component &into)
{
    try {
        ComponentStream::read(bytes, into);
    } catch (const VortiqError &error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

// Encodes a 3×2 red image in the given format, giving real file bytes for pictures.
QByteArray imageBytes(const char *format)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

TEST_F(ComponentStreamTest, LeavesOutDefaultsAndFollowsTheWriteRules)
{
    TTestPanel *fresh = panel(QStringLiteral("Fresh"), &root);
    // Only the bounds, Kind and Values are written for an untouched panel; everything else is at a
    // value the writer leaves out.
    const ObjectRecord record = ComponentWriter(root).write(*fresh);
    // Defaults, empty texts, zero floats, nil references, unassigned events, empty lists, the
    // parent's font, never-stored and read-only properties: all left out. Cursor, declared
    // again, keeps its inherited place.
    EXPECT_EQ(entryNames(record),
              QStringList({"Left", "Top", "Width", "Height", "Kind", "Values"}));

    fresh->setCaption(QStringLiteral("Total"));
    fresh->setCount(200);
    fresh->setRatio(0.5);
    fresh->setFlag(false);
    fresh->setKind(2);
    fresh->setOptions(5);
    fresh->setColor(colors::clWhite);
    fresh->setCursor(-21);
    // Changing one font property makes the font the panel's own, so its stored properties are
    // written from then on, not only Charset.
    fresh->font()->setCharset(0);
    fresh->setLink(&root);
    fresh->setOnClick(QStringLiteral("PanelClick"));
    fresh->lines()->setLines({QStringLiteral("a"), QStringLiteral("b")});
    fresh->setSecret(9);
    const ObjectRecord changed = ComponentWriter(root).write(*fresh);
    // Nested properties are written as dotted paths such as "Font.Name", and Cursor keeps its
    // inherited place after the bounds.
    EXPECT_EQ(entryNames(changed),
              QStringList({"Left",      "Top",        "Width",        "Height",     "Cursor",
                           "Caption",   "Count",      "Ratio",        "Flag",       "Kind",
                           "Options",   "Color",      "Font.Charset", "Font.Color", "Font.Height",
                           "Font.Name", "Font.Style", "Link",         "OnClick",    "Lines.Strings",
                           "Values"}));
    // 200 does not fit in a signed byte (up to 127), so it is written with the Int16 tag.
    EXPECT_TRUE(*changed.findProperty("Count") == StreamValue::integer(200, ValueTag::Int16));
    EXPECT_TRUE(*changed.findProperty("Flag") == StreamValue::boolean(false));
    // Enumerations and sets are written by identifier: Kind 2 is kdAll, and Options 5 (binary 101)
    // holds its first and third members.
    EXPECT_TRUE(*changed.findProperty("Kind") == StreamValue::ident("kdAll"));
    EXPECT_TRUE(*changed.findProperty("Options") == StreamValue::set({"opFirst", "opThird"}));
    EXPECT_TRUE(*changed.findProperty("Color") == StreamValue::ident("clWhite"));
    EXPECT_TRUE(*changed.findProperty("Cursor") == StreamValue::ident("crHandPoint"));
    EXPECT_TRUE(*changed.findProperty("Font.Charset") == StreamValue::ident("ANSI_CHARSET"));
    EXPECT_TRUE(*changed.findProperty("Font.Color") == StreamValue::ident("clWindowText"));
    // A link to the root itself is written as "Owner" rather than by the root's name.
    EXPECT_TRUE(*changed.findProperty("Link") == StreamValue::ident("Owner"));
    EXPECT_TRUE(*changed.findProperty("OnClick") == StreamValue::ident("PanelClick"));
    EXPECT_TRUE(*changed.findProperty("Ratio") == StreamValue::real(0.5));

    // An empty font name differs from the stored default, so it is written as empty text.
    fresh->font()->setName(QString()); // a cleared font name still reaches the file
    EXPECT_TRUE(*ComponentWriter(root).write(*fresh).findProperty("Font.Name")
                == StreamValue::text(QString()));

    fresh->setColor(colors::rgb(1, 2, 3)); // no name: an integer
    // While the colour follows the parent it is not written, whatever value it holds.
    fresh->setParentColor(true);           // taken from the parent: not written
    EXPECT_FALSE(ComponentWriter(root).write(*fresh).findProperty("Color"));
    // Setting the colour again turns parentColor off; rgb(1, 2, 3) has no identifier, so it is
    // written as the integer 0x030201, with red in the lowest byte.
    fresh->setColor(colors::rgb(1, 2, 3));
    EXPECT_TRUE(*ComponentWriter(root).write(*fresh).findProperty("Color")
                == StreamValue::integer(0x030201));
}

TEST_F(ComponentStreamTest, NestsChildControlsInStackingOrderThenParentlessComponents)
{
    TTestPanel *back = panel(QStringLiteral("Back"), &root);
    TTestPanel *front = panel(QStringLiteral("Front"), &root);
    // Inner is owned by root but parented to Back, so it is written nested inside Back's record.
    panel(QStringLiteral("Inner"), back);
    auto *thing = new TTestThing(&root);
    thing->setName(QStringLiteral("Thing1"));
    panel(QStringLiteral("Loose"), nullptr);
    // A control on the root that the root does not own is not part of its stream.
    TTestPanel foreign;
    // foreign is parented to Front but not owned by root, so Front's record gets no children.
    foreign.setParentControl(front);

    const ObjectRecord record = ComponentWriter(root).write(root);
    // Child controls of root come first in stacking order, then Thing1 and the parentless Loose in
    // owner order.
    ASSERT_EQ(record.children.size(), 4u);
    EXPECT_EQ(record.children[0].name, "Back");
    EXPECT_EQ(record.children[1].name, "Front");
    EXPECT_EQ(record.children[2].name, "Thing1");
    EXPECT_EQ(record.children[3].name, "Loose");
    ASSERT_EQ(record.children[0].children.size(), 1u);
    EXPECT_EQ(record.children[0].children[0].name, "Inner");
    EXPECT_TRUE(record.children[1].children.empty());

    // Back moves in front of Front, and the written order follows.
    back->bringToFront();
    EXPECT_EQ(ComponentWriter(root).write(root).children[0].name, "Front");
}

TEST_F(ComponentStreamTest, RoundTripKeepsEveryPropertyAndGivesIdenticalBytes)
{
    root.setCaption(QStringLiteral("Relatório"));
    root.setBounds(5, 6, 700, 500);
    TTestPanel *band = panel(QStringLiteral("Band1"), &root);
    band->setBounds(0, 10, 700, 40);
    // Characters outside Latin-1 force the caption into a UTF-8 string, as checked at the end.
    band->setCaption(QStringLiteral("Ωmega — fora do Latin-1"));
    band->setCount(-70000);
    band->setRatio(1.0 / 3.0);
    band->setFlag(false);
    band->setKind(1);
    band->setOptions(0);
    band->setColor(colors::clYellow);
    band->setCursor(-3);
    band->font()->setName(QStringLiteral("Arial"));
    band->font()->setStyle(3);
    band->font()->setPitch(FontPitch::fpFixed);
    band->setOnClick(QStringLiteral("BandClick"));
    // A 300-character line is too long for a short string, so it is written as a long string
    // (LString); an empty line must survive too.
    band->lines()->setLines({QStringLiteral("linha 1"), QString(300, u'x'), QString()});
    band->picture()->loadFromData(imageBytes("BMP"));
    // Includes values that do not round-trip in short decimal form, and a tiny negative exponent,
    // to show doubles keep every bit.
    band->setValues({52.916666666666664, 0.1, -2.5e-300});
    TTestPanel *label = panel(QStringLiteral("Label1"), band);
    label->setLink(band);
    // Negative and zero sizes must be stored and read back as they are.
    label->setBounds(-3, 4, 0, -1);
    auto *thing = new TTestThing(&root);
    thing->setName(QStringLiteral("Thing1"));
    thing->setTarget(label); // read before Label1 exists? no: after; references wait anyway
    // root's Link points at Thing1, which is written after root's own properties, so reading must
    // resolve references only after the whole stream.
    root.setLink(thing);     // a forward reference: Thing1 comes last in the stream

    const QByteArray bytes = ComponentStream::write(root);
    TTestPanel copy;
    ComponentStream::read(bytes, copy);

    EXPECT_EQ(copy.name(), "Root");
    ASSERT_EQ(copy.componentCount(), root.componentCount());
    // Compares every published property, prefixing messages with the component's name.
    expectSameProperties(root, copy, QStringLiteral("Root."));
    for (Component *original : root.components()) {
        Component *read = copy.findComponent(original->name());
        ASSERT_TRUE(read) << original->name().toStdString();
        EXPECT_EQ(read->classInfo().className(), original->classInfo().className());
        expectSameProperties(*original, *read, original->name() + u'.');
    }
    auto *readLabel = dynamic_cast<TTestPanel *>(copy.findComponent(QStringLiteral("Label1")));
    EXPECT_EQ(readLabel->parentControl(), copy.findComponent(QStringLiteral("Band1")));
    // Writing the copy gives the same bytes, so reading loses nothing the writer stores.
    EXPECT_EQ(ComponentStream::write(copy), bytes);

    const ObjectRecord record = RecordReader::readStream(bytes);
    EXPECT_EQ(record.children[0].findProperty("Caption")->tag(), ValueTag::Utf8String);
    EXPECT_EQ(record.children[0].findProperty("Lines.Strings")->items()[1].tag(),
              ValueTag::LString);
}

TEST_F(ComponentStreamTest, PicturesKeepTheirGraphicClassAndBytes)
{
    struct Case
    {
        const char *graphicClass;
        QByteArray file;
        // A count stored before the file: bitmaps and JPEGs store their size, a metafile stores
        // its size plus the count's own 4 bytes, and an icon stores none.
        qint32 count; // stored before the data; -1: none
    };
    const QByteArray metafile = hexBytes("01000000 6C000000") + QByteArray(100, '\x05');
    const QByteArray icon = hexBytes("0000 0100 0100") + QByteArray(30, '\x07');
    const QByteArray bmp = imageBytes("BMP");
    const QByteArray jpeg = imageBytes("JPG");
    const Case cases[] = {
        {"TBitmap", bmp, qint32(bmp.size())},
        {"TJPEGImage", jpeg, qint32(jpeg.size())},
        {"TMetafile", metafile, qint32(metafile.size() + 4)},
        {"TIcon", icon, -1},
    };
    for (const Case &c : cases) {
        TTestPanel owner;
        auto *p = new TTestPanel(&owner);
        p->setName(QStringLiteral("Image1"));
        p->picture()->loadFromData(c.file);
        const QByteArray bytes = ComponentStream::write(owner);
        const ObjectRecord record = RecordReader::readStream(bytes);
        const StreamValue *data = record.children.at(0).findProperty("Picture.Data");
        ASSERT_TRUE(data) << c.graphicClass;
        // The expected Picture.Data is the short-string class name, then the count if any, then
        // the file bytes.
        QByteArray expected = shortString(c.graphicClass);
        if (c.count >= 0)
            expected += QByteArray(reinterpret_cast<const char *>(&c.count), 4);
        expected += c.file;
        EXPECT_EQ(data->bytes(), expected) << c.graphicClass;

        TTestPanel copy;
        ComponentStream::read(bytes, copy);
        auto *read = dynamic_cast<TTestPanel *>(copy.findComponent(QStringLiteral("Image1")));
        EXPECT_EQ(read->picture()->graphicClass(), c.graphicClass);
        // Reading back restores the graphic class and the exact file bytes.
        EXPECT_EQ(read->picture()->graphicData(), c.file);
    }
}

TEST_F(ComponentStreamTest, ResolvesReferencesAfterTheWholeStream)
{
    auto *other = new TTestPanel(&root);
    other->setName(QStringLiteral("Other"));
    auto *inner = new TTestThing(other);
    inner->setName(QStringLiteral("Inner"));
    // unnamed has no name, so a reference to it cannot be written.
    auto *unnamed = new TTestThing(&root);

    auto *a = new TTestThing(&root);
    a->setName(QStringLiteral("A"));
    a->setTarget(inner);
    auto *b = new TTestThing(&root);
    b->setName(QStringLiteral("B"));
    b->setTarget(unnamed);

    const ObjectRecord record = ComponentWriter(root).write(root);
    const auto find = [&](const char *name) -> const ObjectRecord & {
        for (const ObjectRecord &child : record.children)
            if (child.name == name)
                return child;
        throw std::runtime_error(name);
    };
    // inner is owned by Other, so the reference is written as the dotted path "Other.Inner".
    EXPECT_TRUE(*find("A").findProperty("Target") == StreamValue::ident("Other.Inner"));
    EXPECT_FALSE(find("B").findProperty("Target")); // unnamed: left out

    // Hand-made references: a forward one, "owner" in any case, one that matches nothing.
    const QByteArray bytes = RecordWriter::streamBytes([] {
        ObjectRecord r;
        r.className = QStringLiteral("TTestPanel");
        r.name = QStringLiteral("Root");
        r.properties = {{QStringLiteral("Link"), StreamValue::ident(QStringLiteral("Later"))}};
        ObjectRecord early;
        early.className = QStringLiteral("TTestThing");
        early.name = QStringLiteral("Early");
        early.properties = {{QStringLiteral("Target"), StreamValue::ident("oWnEr")}};
        ObjectRecord later;
        later.className = QStringLiteral("TTestThing");
        later.name = QStringLiteral("Later");
        later.properties = {{QStringLiteral("Target"), StreamValue::ident("Nobody")}};
        r.children = {early, later};
        return r;
    }());
    TTestPanel copy;
    ComponentStream::read(bytes, copy);
    // Later is read after root's Link names it, and the reference still resolves.
    EXPECT_EQ(copy.link(), copy.findComponent(QStringLiteral("Later")));
    EXPECT_EQ(dynamic_cast<TTestThing *>(copy.findComponent("Early"))->target(), &copy);
    // A name that matches nothing leaves the reference null rather than raising an error.
    EXPECT_EQ(dynamic_cast<TTestThing *>(copy.findComponent("Later"))->target(), nullptr);
}

TEST_F(ComponentStreamTest, ReadsWhileLoadingThenCallsLoadedOnceInReadingOrder)
{
    panel(QStringLiteral("P1"), &root)->setCount(10);
    panel(QStringLiteral("P2"), &root)->setCount(11);
    const QByteArray bytes = ComponentStream::write(root);
    TTestPanel copy;
    // A root that already has a name keeps it instead of taking "Root" from the stream.
    copy.setName(QStringLiteral("Copy")); // a named root keeps its name
    TTestPanel::loadedOrder().clear();
    ComponentStream::read(bytes, copy);
    EXPECT_EQ(copy.name(), "Copy");
    // Loaded runs once for each component after reading, root first and then the children in
    // stream order.
    EXPECT_EQ(TTestPanel::loadedOrder(), QStringList({"Copy", "P1", "P2"}));
    auto *p1 = dynamic_cast<TTestPanel *>(copy.findComponent(QStringLiteral("P1")));
    // The setter saw the loading flag on, and the flag is off again once reading is done.
    EXPECT_TRUE(p1->m_loadingWhenSet);
    EXPECT_FALSE(p1->isLoading());
    EXPECT_EQ(p1->loadedCalls, 1);
    EXPECT_FALSE(copy.isLoading());
}

TEST_F(ComponentStreamTest, ReadingErrorsNameTheirCauseAndAddNothing)
{
    const auto stream = [](const QByteArray &childClass, const QByteArray &property,
                           const QByteArray &valueHex) {
        // Builds a stream with one child holding one property: the "TPF0" signature, root class
        // and name, a zero byte closing root's property list, then the child's class, name,
        // property name and raw value (a tag byte followed by its data); the three zero bytes
        // close the child's property list, its child list and the root's child list.
        return QByteArray("TPF0") + shortString("TTestPanel") + shortString("Root") + hexBytes("00")
               + shortString(childClass) + shortString("Child1") + shortString(property)
               + hexBytes(valueHex) + hexBytes("00 00 00");
    };
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString message;
    };
    // Each case breaks one thing and expects the message that names it; paths through a plain
    // value, unknown nested names and read-only properties all report a missing property.
    const Case cases[] = {
        {"unknown_class", stream("TNope", "Tag", "02 01"), "Classe TNope não encontrada"},
        {"unknown_property", stream("TTestPanel", "Nope", "02 01"),
         "Erro lendo Child1.Nope: Propriedade não existe"},
        {"unknown_nested", stream("TTestPanel", "Font.Nope", "02 01"),
         "Erro lendo Child1.Font.Nope: Propriedade não existe"},
        {"path_through_a_value", stream("TTestPanel", "Count.X", "02 01"),
         "Erro lendo Child1.Count.X: Propriedade não existe"},
        {"read_only", stream("TTestPanel", "ReadOnly", "02 01"),
         "Erro lendo Child1.ReadOnly: Propriedade não existe"},
        {"text_for_integer", stream("TTestPanel", "Count", "06 01 41"),
         "Erro lendo Child1.Count: Valor de propriedade inválido"},
        {"integer_too_big", stream("TTestPanel", "Count", "13 0000000001000000"),
         "Erro lendo Child1.Count: Valor de propriedade inválido"},
        {"unknown_ident", stream("TTestPanel", "Kind", "07 04 6B644E6F"),
         "Erro lendo Child1.Kind: Valor de propriedade inválido"},
        {"enum_out_of_range", stream("TTestPanel", "Kind", "02 09"),
         "Erro lendo Child1.Kind: Valor de propriedade inválido"},
        {"unknown_member", stream("TTestPanel", "Options", "0B 03 786F78 00"),
         "Erro lendo Child1.Options: Valor de propriedade inválido"},
        {"unknown_color", stream("TTestPanel", "Color", "07 05 636C466F6F"),
         "Erro lendo Child1.Color: Valor de propriedade inválido"},
        {"value_for_object", stream("TTestPanel", "Font", "02 01"),
         "Erro lendo Child1.Font: Valor de propriedade inválido"},
        {"bad_picture", stream("TTestPanel", "Picture.Data", "0A 02000000 0754"),
         "Erro lendo Child1.Picture.Data: Formato de imagem inválido"},
        {"truncated", stream("TTestPanel", "Count", "02 01").chopped(2),
         "Erro de leitura de fluxo"},
    };
    // Each case reads into a fresh panel, which must stay empty and not be left loading after the
    // error.
    for (const Case &c : cases) {
        TTestPanel into;
        EXPECT_EQ(readError(c.bytes, into), c.message) << c.name;
        EXPECT_EQ(into.componentCount(), 0) << c.name;
        EXPECT_FALSE(into.isLoading()) << c.name;
    }
}

TEST_F(ComponentStreamTest, CopiesAndPastesSeveralComponentsWithRenames)
{
    TTestPanel *band = panel(QStringLiteral("Band1"), &root);
    TTestPanel *label = panel(QStringLiteral("Label1"), band);
    auto *thing = new TTestThing(&root);
    thing->setName(QStringLiteral("Thing1"));
    thing->setTarget(band);

    // Each component is written as its own stream with its own "TPF0", and Label1 travels inside
    // Band1's stream.
    const QByteArray bytes = ComponentStream::writeComponents({band, thing});
    EXPECT_EQ(bytes.count("TPF0"), 2);
    EXPECT_EQ(RecordReader::readStreams(bytes)[0].children.size(), 1u); // Label1 travels along

    QStringList asked;
    // Called for every pasted component, nested ones included, in reading order; it records what
    // was asked and returns the name with "_2" added.
    const auto rename = [&](Component &component, const QString &name) {
        asked << component.classInfo().className() + u':' + name;
        return name + QStringLiteral("_2");
    };
    // root becomes the owner and the parent control of the pasted top-level components.
    const QList<Component *> pasted = ComponentStream::readComponents(bytes, root, &root, rename);
    ASSERT_EQ(pasted.size(), 2);
    EXPECT_EQ(asked, QStringList({"TTestPanel:Band1", "TTestPanel:Label1", "TTestThing:Thing1"}));
    EXPECT_EQ(pasted[0]->name(), "Band1_2");
    EXPECT_EQ(dynamic_cast<Control *>(pasted[0])->parentControl(), &root);
    // The nested Label1 is also owned by root, under its new name.
    EXPECT_EQ(root.findComponent("Label1_2")->owner(), &root);
    // The pasted thing points at the pasted band, not at the original.
    EXPECT_EQ(dynamic_cast<TTestThing *>(pasted[1])->target(), pasted[0]);
    // Pasting leaves the originals as they were.
    EXPECT_EQ(label->parentControl(), band);

    // Without a rename function a clash is an error, and nothing is pasted.
    const int before = root.componentCount();
    // The stream's names are already taken in root, and with no rename function the clash is an
    // error; the component count shows that nothing was added.
    EXPECT_THROW(ComponentStream::readComponents(bytes, root, &root), VortiqError);
    EXPECT_EQ(root.componentCount(), before);
}
