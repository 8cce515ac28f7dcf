/*
 * Tests the binary record stream. Each value tag is read from hand-assembled bytes, compared with
 * the expected StreamValue and written back byte for byte. The same cases are reused by richStream
 * to build a whole stream with nested and prefixed records. readValue and writeValue wrap
 * RecordReader and RecordWriter around a single value, and messageOf turns a thrown VortiqError
 * into its message so that cases can compare texts. Further tests cover consecutive streams, every
 * truncation and single-byte corruption of the rich stream, specific damaged inputs, records the
 * writer refuses, and the writer's choice of the smallest integer or text tag.
 */
#include "StreamFixtures.h"

#include "kernel/VortiqError.h"
#include "kernel/stream/RecordReader.h"
#include "kernel/stream/RecordWriter.h"

#include <gtest/gtest.h>

using namespace vq;
using namespace vq::stream;

namespace {

// One case per value tag: a test name, the value's bytes as hex text for hexBytes, and the value
// those bytes must decode to.
struct TagCase
{
    const char *name;
    const char *hex;
    StreamValue expected;
};

// Built on each call because the collection items are assembled first. The list case must stay the
// first non-null entry, since richStream skips the null case and the ordering test expects P_list
// to be the first property.
std::vector<TagCase> tagCases()
{
    // named has one property and no index, while indexed has only an index, so the collection case
    // covers both item shapes.
    CollectionItem named;
    named.properties.push_back({QStringLiteral("Name"), StreamValue::text(QStringLiteral("x"))});
    CollectionItem indexed;
    indexed.index = StreamValue::integer(5);
    // Lists, sets and collections all end with a 00 byte, which is also the Null tag. For the same
    // reason the writer refuses a null inside a list, as RefusesWhatTheFormatCannotHold checks.
    // Short strings hold one byte per character, so "Olá" takes three bytes, while WString stores
    // two bytes per unit, so "AΩ" takes four.
    return {
        {"null", "00", StreamValue()},
        {"list", "01 | 02 05 | 06 01 41 | 00",
         StreamValue::list({StreamValue::integer(5), StreamValue::text(QStringLiteral("A"))})},
        {"int8", "02 FB", StreamValue::integer(-5)},
        {"int16", "03 34 12", StreamValue::integer(0x1234)},
        {"int32", "04 78 56 34 12", StreamValue::integer(0x12345678)},
        {"extended", "05 0000000000000080 FF3F", StreamValue::real(1.0)},
        {"string_latin1", "06 03 4F 6C E1", StreamValue::text(QStringLiteral("Olá"))},
        {"ident", "07 07 636C5768697465", StreamValue::ident(QStringLiteral("clWhite"))},
        {"false", "08", StreamValue::boolean(false)},
        {"true", "09", StreamValue::boolean(true)},
        {"binary", "0A 03000000 010203", StreamValue::binary(QByteArray("\x01\x02\x03", 3))},
        {"set", "0B 06 6673426F6C64 | 08 66734974616C6963 | 00",
         StreamValue::set({QStringLiteral("fsBold"), QStringLiteral("fsItalic")})},
        {"lstring", "0C 03000000 616263",
         StreamValue::text(QStringLiteral("abc"), ValueTag::LString)},
        {"nil", "0D", StreamValue::nil()},
        {"collection", "0E | 01 044E616D65 060178 00 | 02 05 01 00 | 00",
         StreamValue::collection({named, indexed})},
        {"single", "0F 0000C03F", StreamValue::single(1.5f)},
        {"currency", "10 48E8010000000000", StreamValue::currency(125000)},
        {"date", "11 0000000000000440", StreamValue::date(2.5)},
        {"wstring", "12 02000000 4100 A903",
         StreamValue::text(QStringLiteral("AΩ"), ValueTag::WString)},
        {"int64", "13 0000000001000000", StreamValue::integer(qint64(1) << 32)},
        {"utf8string", "14 03000000 E282AC", StreamValue::text(QStringLiteral("€"))},
    };
}

class EveryValueTag : public testing::TestWithParam<TagCase>
{};

// Reads exactly one value and flags any bytes left over. A case whose hex holds more than the
// value consumes therefore fails even when the decoded value matches.
StreamValue readValue(const QByteArray &bytes)
{
    ByteReader in(bytes);
    StreamValue value = RecordReader(in).readValue();
    EXPECT_TRUE(in.atEnd()) << "bytes left after the value";
    return value;
}

// Encodes one value into a fresh array, so a read followed by a write can be compared with the
// original input bytes.
QByteArray writeValue(const StreamValue &value)
{
    QByteArray out;
    RecordWriter(out).writeValue(value);
    return out;
}

// Returns the VortiqError message, or "(no error)" when action completes. Other exception types
// are not caught and so fail the test.
QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const VortiqError &error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

// A stream using every tag, nested records and a prefixed record.
QByteArray richStream()
{
    // One property per non-null tag case, named P_ plus the case name, with the case's value bytes
    // after the name. The null case is left out because its 00 byte would end the property list
    // early.
    QByteArray properties;
    for (const TagCase &c : tagCases()) {
        if (c.expected.tag() == ValueTag::Null)
            continue;
        properties += shortString(QByteArray("P_") + c.name) + hexBytes(c.hex);
    }
    // A prefixed child: F2 followed by an Int8 position of 3, then class TItem, name Item1, one
    // Int8 property Tag = 7, and two 00 bytes that end its properties and its empty child list.
    const QByteArray child = hexBytes("F2 02 03") + shortString("TItem") + shortString("Item1")
                             + shortString("Tag") + hexBytes("02 07") + hexBytes("00 00");
    // Root layout: signature, class, name, properties, then 00. After that come the prefixed
    // child, an unprefixed child with an empty name, and a final 00 that closes the root's
    // children.
    return QByteArray("TPF0") + shortString("TRoot") + shortString("Root") + properties
           + hexBytes("00") + child + shortString("TItem") + shortString("") + hexBytes("00 00")
           + hexBytes("00");
}

} // namespace

TEST_P(EveryValueTag, ReadsTheHandAssembledBytesAndWritesThemBack)
{
    const TagCase &c = GetParam();
    const QByteArray bytes = hexBytes(c.hex);
    const StreamValue value = readValue(bytes);
    EXPECT_EQ(value.tag(), c.expected.tag());
    // The hex comparison below shows exactly which byte differs when the writer picks another tag
    // or another length width than the input used.
    EXPECT_TRUE(value == c.expected);
    EXPECT_EQ(writeValue(value).toHex(' '), bytes.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(Tags, EveryValueTag, testing::ValuesIn(tagCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RecordReader, ReadsPrefixNestedChildrenAndPropertyOrder)
{
    const ObjectRecord root = RecordReader::readStream(richStream());
    EXPECT_EQ(root.className, "TRoot");
    EXPECT_EQ(root.name, "Root");
    EXPECT_FALSE(root.prefixFlags);
    // The null case contributes no property, hence one fewer than the number of cases.
    ASSERT_EQ(root.properties.size(), tagCases().size() - 1);
    EXPECT_EQ(root.properties.front().name, "P_list");
    // The lower-case name still finds P_utf8string, so findProperty matches names regardless of
    // case.
    EXPECT_EQ(root.findProperty("p_utf8string")->toText(), "€");

    ASSERT_EQ(root.children.size(), 2u);
    const ObjectRecord &prefixed = root.children[0];
    EXPECT_EQ(prefixed.prefixFlags, quint8(ObjectRecord::ChildPosition));
    EXPECT_EQ(prefixed.childPosition->toInteger(), 3);
    EXPECT_EQ(prefixed.name, "Item1");
    EXPECT_EQ(prefixed.findProperty("Tag")->toInteger(), 7);
    EXPECT_TRUE(root.children[1].name.isEmpty());

    // Writing the parsed tree must reproduce the input exactly, including property order and the
    // child prefix.
    EXPECT_EQ(RecordWriter::streamBytes(root).toHex(), richStream().toHex());
}

TEST(RecordReader, ReadsConsecutiveStreamsForTheClipboard)
{
    const QByteArray one =
        QByteArray("TPF0") + shortString("TItem") + shortString("A") + hexBytes("00 00");
    const QByteArray two =
        QByteArray("TPF0") + shortString("TItem") + shortString("B") + hexBytes("00 00");
    const std::vector<ObjectRecord> records = RecordReader::readStreams(one + two);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].name, "B");
    // A partial signature trailing a complete stream raises an error rather than being ignored.
    EXPECT_THROW(RecordReader::readStreams(one + "TPF"), VortiqError);
}

TEST(RecordReader, EveryTruncationOfAValidStreamIsAReadError)
{
    const QByteArray full = richStream();
    // Every proper prefix, including the empty one, must raise one of the two stream messages. A
    // prefix that parses without error yields "(no error)" and fails.
    for (qsizetype length = 0; length < full.size(); ++length) {
        const QString message = messageOf([&] { RecordReader::readStream(full.left(length)); });
        EXPECT_TRUE(message == "Erro de leitura de fluxo" || message == "Formato de fluxo inválido")
            << "length " << length << ": " << message.toStdString();
    }
}

// No expectation is checked here. The test passes as long as every damaged stream either reads or
// raises VortiqError, with no crash and no other exception type.
TEST(RecordReader, CorruptedBytesFailCleanly)
{
    const QByteArray full = richStream();
    // Every byte replaced by a few telling values: each read either succeeds or raises.
    for (qsizetype i = 0; i < full.size(); ++i) {
        // 00 ends lists and records, 01 opens a list and F2 starts a child prefix, so these
        // replacements exercise structural paths. 7F and FF in the top byte of a four-byte length
        // give a huge or a negative length.
        for (char replacement : {'\x00', '\x01', '\x7F', '\xF2', '\xFF'}) {
            QByteArray damaged = full;
            damaged[i] = replacement;
            try {
                RecordReader::readStream(damaged);
            } catch (const VortiqError &) {
            }
        }
    }
}

TEST(RecordReader, DamagedInputGivesTheStreamErrors)
{
    // head ends right after a property name P, so each case appends only the value bytes that
    // follow it.
    const QByteArray head =
        QByteArray("TPF0") + shortString("TRoot") + shortString("R") + shortString("P");
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString message;
    };
    // 200 list openers, and 200 records each opened before the previous one closes, must hit the
    // reader's nesting limit as a format error.
    QByteArray deepList = head;
    deepList += QByteArray(200, '\x01');
    QByteArray deepRecords = QByteArray("TPF0");
    for (int i = 0; i < 200; ++i)
        deepRecords += shortString("TRoot") + shortString("") + hexBytes("00");
    // Lengths beyond the remaining bytes, whether huge or negative, give the read-error message.
    // An unknown tag, a bad signature, an empty class name, a collection item not opened by a list
    // tag and a non-integer prefix position give the format message.
    const Case cases[] = {
        {"bad_signature", QByteArray("TPF1") + head.mid(4) + hexBytes("02 01 00 00"),
         "Formato de fluxo inválido"},
        {"unknown_tag", head + hexBytes("15"), "Formato de fluxo inválido"},
        {"tag_ff", head + hexBytes("FF"), "Formato de fluxo inválido"},
        {"huge_lstring", head + hexBytes("0C FFFFFF7F 41"), "Erro de leitura de fluxo"},
        {"negative_lstring", head + hexBytes("0C FFFFFFFF 41"), "Erro de leitura de fluxo"},
        {"huge_binary", head + hexBytes("0A 00000080"), "Erro de leitura de fluxo"},
        {"huge_wstring", head + hexBytes("12 00000080 4100"), "Erro de leitura de fluxo"},
        {"huge_utf8", head + hexBytes("14 FFFFFF00 41"), "Erro de leitura de fluxo"},
        {"collection_item_without_list", head + hexBytes("0E 02 01 06"),
         "Formato de fluxo inválido"},
        {"empty_class_name", QByteArray("TPF0") + hexBytes("00 00 00 00"),
         "Formato de fluxo inválido"},
        {"prefix_position_not_integer", QByteArray("TPF0") + hexBytes("F2 06 01 41"),
         "Formato de fluxo inválido"},
        {"deep_lists", deepList, "Formato de fluxo inválido"},
        {"deep_records", deepRecords, "Formato de fluxo inválido"},
        {"empty", QByteArray(), "Erro de leitura de fluxo"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(messageOf([&] { RecordReader::readStream(c.bytes); }), c.message) << c.name;
}

// A record with only a class name is written without error. The cases that follow each break one
// rule the binary format imposes.
TEST(RecordWriter, RefusesWhatTheFormatCannotHold)
{
    ObjectRecord record;
    record.className = QStringLiteral("TItem");
    EXPECT_NO_THROW(RecordWriter::streamBytes(record));

    ObjectRecord longName = record;
    // Names are stored as short strings with a one-byte length, so 255 characters is the most that
    // fits and 256 must throw.
    longName.name = QString(256, u'a');
    EXPECT_THROW(RecordWriter::streamBytes(longName), VortiqError);

    ObjectRecord unnamedClass = record;
    unnamedClass.className.clear();
    EXPECT_THROW(RecordWriter::streamBytes(unnamedClass), VortiqError);

    ObjectRecord nullInList = record;
    nullInList.properties.push_back({QStringLiteral("L"), StreamValue::list({StreamValue()})});
    EXPECT_THROW(RecordWriter::streamBytes(nullInList), VortiqError);

    // The ChildPosition flag promises a position value, so setting the flag without childPosition
    // is refused.
    ObjectRecord positionMissing = record;
    positionMissing.prefixFlags = ObjectRecord::ChildPosition;
    EXPECT_THROW(RecordWriter::streamBytes(positionMissing), VortiqError);
}

TEST(StreamValue, WriterChoosesTheSmallestTag)
{
    struct Case
    {
        qint64 value;
        ValueTag tag;
    };
    // Each pair sits on one side of a signed 8-, 16- or 32-bit limit. For example, 127 fits Int8
    // but 128 needs Int16, and -128 fits Int8 but -129 does not.
    const Case integers[] = {
        {0, ValueTag::Int8},
        {127, ValueTag::Int8},
        {-128, ValueTag::Int8},
        {128, ValueTag::Int16},
        {-129, ValueTag::Int16},
        {32767, ValueTag::Int16},
        {32768, ValueTag::Int32},
        {-32769, ValueTag::Int32},
        {2147483647, ValueTag::Int32},
        {2147483648LL, ValueTag::Int64},
        {-2147483649LL, ValueTag::Int64},
    };
    for (const Case &c : integers)
        EXPECT_EQ(StreamValue::integer(c.value).tag(), c.tag) << c.value;

    // Up to 255 Latin-1 characters use String, and 256 need LString with its four-byte length. A
    // character outside Latin-1, such as Ω or an emoji, selects Utf8String.
    EXPECT_EQ(StreamValue::text(QString(255, u'é')).tag(), ValueTag::String);
    EXPECT_EQ(StreamValue::text(QString(256, u'é')).tag(), ValueTag::LString);
    EXPECT_EQ(StreamValue::text(QStringLiteral("Ωmega")).tag(), ValueTag::Utf8String);
    EXPECT_EQ(StreamValue::text(QStringLiteral("😀")).tag(), ValueTag::Utf8String);
    // An explicit tag too small for the value raises instead of truncating. The same applies to
    // text that cannot be stored in the requested tag.
    EXPECT_THROW(StreamValue::integer(300, ValueTag::Int8), VortiqError);
    EXPECT_THROW(StreamValue::text(QStringLiteral("Ω"), ValueTag::String), VortiqError);
}
