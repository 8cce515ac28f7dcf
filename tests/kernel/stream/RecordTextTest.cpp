/*
 * Tests the text form of records. RecordTextWriter turns an ObjectRecord into nested "object Name:
 * Class … end" blocks, and RecordTextReader parses them back. everyKind builds one tree holding
 * every kind of value in the tag the writer would choose. The round trip must then give an equal
 * record, the same binary stream and identical re-written text. Other tests pin the exact layout,
 * string quoting, how bare literals map to tags, line-numbered error messages, and that keywords
 * can still serve as property names.
 */
#include "kernel/VortiqError.h"
#include "kernel/stream/RecordTextReader.h"
#include "kernel/stream/RecordTextWriter.h"
#include "kernel/stream/RecordWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vq;
using namespace vq::stream;

namespace {

// Builds a property from a Latin-1 name, moving the value into the entry.
PropertyEntry entry(const char *name, StreamValue value)
{
    return {QString::fromLatin1(name), std::move(value)};
}

// Every kind of value in the tags the writer itself would choose.
ObjectRecord everyKind()
{
    // The first item's title contains an apostrophe, which has to be doubled when quoted. The
    // second item has only an index, with no properties.
    CollectionItem first;
    first.properties.push_back(entry("Width", StreamValue::integer(3)));
    first.properties.push_back(entry("Title", StreamValue::text(QStringLiteral("a'b"))));
    CollectionItem second;
    second.index = StreamValue::integer(2);

    // The caption of 300 characters exceeds 255, so its text is stored as LString and must come
    // back with that tag.
    ObjectRecord child;
    child.className = QStringLiteral("TVQLabel");
    child.name = QStringLiteral("VQLabel1");
    child.prefixFlags = ObjectRecord::ChildPosition;
    child.childPosition = StreamValue::integer(1);
    child.properties.push_back(entry("Caption", StreamValue::text(QString(300, u'x'))));

    // A child with the Inherited prefix flag but no name and no position, covering the unnamed
    // form.
    ObjectRecord unnamed;
    unnamed.className = QStringLiteral("TThing");
    unnamed.prefixFlags = ObjectRecord::Inherited;

    ObjectRecord root;
    root.className = QStringLiteral("TNotifyReport");
    root.name = QStringLiteral("Report");
    // Reals include 0.1 and 100.0 for decimal output, the smallest subnormal, negative zero and
    // infinity. ExtraPrecise holds bits a double cannot keep, so it must travel as an extended
    // value and not as a rounded double. Empty set, binary, list and collection values check empty
    // brackets in both directions.
    root.properties = {
        entry("Null", StreamValue()),
        entry("Small", StreamValue::integer(-5)),
        entry("Medium", StreamValue::integer(1000)),
        entry("Large", StreamValue::integer(100000)),
        entry("Huge", StreamValue::integer(qint64(1) << 40)),
        entry("Ratio", StreamValue::real(0.1)),
        entry("Whole", StreamValue::real(100.0)),
        entry("Tiny", StreamValue::real(std::numeric_limits<double>::denorm_min())),
        entry("NegativeZero", StreamValue::real(-0.0)),
        entry("Infinite", StreamValue::real(std::numeric_limits<double>::infinity())),
        entry("ExtraPrecise", StreamValue::extended(Extended80{0x8000000000000401ull, 0x3FFF})),
        entry("Short", StreamValue::single(0.25f)),
        entry("ShortNan", StreamValue::single(std::numeric_limits<float>::quiet_NaN())),
        entry("Money", StreamValue::currency(-123456789)),
        entry("When", StreamValue::date(45000.75)),
        entry("Latin", StreamValue::text(QStringLiteral("Descrição"))),
        entry("Wide", StreamValue::text(QStringLiteral("Ωmega 😀"))),
        entry("Controls", StreamValue::text(QStringLiteral("a\r\nb\tc"))),
        entry("Empty", StreamValue::text(QString())),
        entry("Color", StreamValue::ident(QStringLiteral("clWhite"))),
        entry("Link", StreamValue::ident(QStringLiteral("Owner.VQBand1"))),
        entry("On", StreamValue::boolean(true)),
        entry("Off", StreamValue::boolean(false)),
        entry("DataSet", StreamValue::nil()),
        entry("Options", StreamValue::set({QStringLiteral("FirstPageHeader"),
                                           QStringLiteral("LastPageFooter")})),
        entry("NoOptions", StreamValue::set({})),
        entry("Data", StreamValue::binary(QByteArray(70, '\xAB'))),
        entry("NoData", StreamValue::binary({})),
        entry("Size.Values",
              StreamValue::list({StreamValue::real(52.916666666666664), StreamValue::real(10.0),
                                 StreamValue::list({StreamValue::integer(1)})})),
        entry("Lines.Strings", StreamValue::list({})),
        entry("Items", StreamValue::collection({first, second})),
        entry("NoItems", StreamValue::collection({})),
    };
    root.children = {child, unnamed};
    return root;
}

// Parses the text and returns the VortiqError message, or "(no error)" when parsing succeeds.
QString messageOf(const QString &text)
{
    try {
        RecordTextReader::readRecords(text);
    } catch (const VortiqError &error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

TEST(RecordText, EveryKindOfValueSurvivesTextAndBack)
{
    const ObjectRecord original = everyKind();
    const QString text = RecordTextWriter::toText(original);
    const std::vector<ObjectRecord> parsed = RecordTextReader::readRecords(text);
    ASSERT_EQ(parsed.size(), 1u);
    // Properties are compared one by one first, so a failure names the property that differs
    // before the whole-record check runs.
    for (size_t i = 0; i < original.properties.size(); ++i)
        EXPECT_TRUE(parsed[0].properties.at(i) == original.properties.at(i))
            << original.properties.at(i).name.toStdString();
    EXPECT_TRUE(parsed[0] == original);
    // Comparing binary streams also checks that every parsed value kept the tag that decides its
    // encoded bytes.
    EXPECT_EQ(RecordWriter::streamBytes(parsed[0]), RecordWriter::streamBytes(original));
    // Writing the parsed record again must give the same text, so the text form is stable after
    // one round.
    EXPECT_EQ(RecordTextWriter::toText(parsed[0]), text);
}

TEST(RecordText, WritesTheConventionalForm)
{
    ObjectRecord band;
    band.className = QStringLiteral("TVQBand");
    band.name = QStringLiteral("VQBand1");
    band.properties = {
        entry("Color", StreamValue::ident(QStringLiteral("clWhite"))),
        entry("Size.Values", StreamValue::list({StreamValue::real(105.83333333333333),
                                                StreamValue::real(1899.0)}))};
    ObjectRecord root;
    root.className = QStringLiteral("TNotifyReport");
    root.name = QStringLiteral("Report");
    root.properties = {
        entry("Left", StreamValue::integer(0)),
        entry("ReportTitle", StreamValue::text(QStringLiteral("Vendas d'Ouro"))),
        entry("Options", StreamValue::set({QStringLiteral("FirstPageHeader")})),
        entry("Picture.Data", StreamValue::binary(QByteArray("\x01\xFF", 2))),
        entry("Lines.Strings", StreamValue::list({StreamValue::text(QStringLiteral("a")),
                                                  StreamValue::text(QStringLiteral("b"))}))};
    root.children = {band};
    // Layout rules: two spaces per nesting level, and children after properties. Binary data
    // starts on the line after "{" as upper-case hex. List items each sit on their own line, with
    // the closing bracket after the last item. Reals always show a fractional part (1899.0) while
    // the integer 0 does not.
    EXPECT_EQ(RecordTextWriter::toText(root), QStringLiteral("object Report: TNotifyReport\n"
                                                             "  Left = 0\n"
                                                             "  ReportTitle = 'Vendas d''Ouro'\n"
                                                             "  Options = [FirstPageHeader]\n"
                                                             "  Picture.Data = {\n"
                                                             "    01FF}\n"
                                                             "  Lines.Strings = (\n"
                                                             "    'a'\n"
                                                             "    'b')\n"
                                                             "  object VQBand1: TVQBand\n"
                                                             "    Color = clWhite\n"
                                                             "    Size.Values = (\n"
                                                             "      105.83333333333333\n"
                                                             "      1899.0)\n"
                                                             "  end\n"
                                                             "end\n"));
}

TEST(RecordText, QuotesTextsReadably)
{
    struct Case
    {
        QString text;
        QString quoted;
    };
    // Printable text, including non-ASCII, stays inside single quotes with ' doubled, while
    // control characters become #code. Long text is split: 70 characters become a 64-character
    // piece, then "' +", then the last 6 on an indented line.
    const Case cases[] = {
        {QString(), QStringLiteral("''")},
        {QStringLiteral("it's"), QStringLiteral("'it''s'")},
        {QStringLiteral("a\r\nb"), QStringLiteral("'a'#13#10'b'")},
        {QStringLiteral("\t"), QStringLiteral("#9")},
        {QStringLiteral("ação €"), QStringLiteral("'ação €'")},
        {QString(70, u'x'),
         QStringLiteral("'") + QString(64, u'x') + QStringLiteral("' +\n  'xxxxxx'")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RecordTextWriter::quoted(c.text), c.quoted);
        // Each quoted form must also read back to the original text.
        RecordTextReader reader(c.quoted);
        EXPECT_EQ(reader.readValue().toText(), c.text);
    }
}

TEST(RecordText, ReadsTextByTheWritersTagRules)
{
    struct Case
    {
        const char *text;
        StreamValue value;
    };
    // Suffixes pick the kind: s for single, c for currency and d for date. 12.5c gives 125000 and
    // -0.0001c gives -1, so currency counts ten-thousandths. Plain integers get the smallest tag,
    // so -40000 is Int32. Extended(...), Single(...) and Date(...) take the stored bits as hex.
    const Case cases[] = {
        {"'abc'", StreamValue::text(QStringLiteral("abc"), ValueTag::String)},
        {"'Ω'", StreamValue::text(QStringLiteral("Ω"), ValueTag::Utf8String)},
        {"#937", StreamValue::text(QStringLiteral("Ω"), ValueTag::Utf8String)},
        {"#128512", StreamValue::text(QStringLiteral("😀"), ValueTag::Utf8String)},
        {"12", StreamValue::integer(12, ValueTag::Int8)},
        {"+12", StreamValue::integer(12, ValueTag::Int8)},
        {"-40000", StreamValue::integer(-40000, ValueTag::Int32)},
        {"1e3", StreamValue::real(1000.0)},
        {"1.5s", StreamValue::single(1.5f)},
        {"12.5c", StreamValue::currency(125000)},
        {"-0.0001c", StreamValue::currency(-1)},
        {"7c", StreamValue::currency(70000)},
        {"2.5d", StreamValue::date(2.5)},
        {"true", StreamValue::boolean(true)},
        {"NIL", StreamValue::nil()},
        {"Extended(3FFF8000000000000000)", StreamValue::real(1.0)},
        {"Single(3FC00000)", StreamValue::single(1.5f)},
        {"Date(4004000000000000)", StreamValue::date(2.5)},
    };
    for (const Case &c : cases) {
        RecordTextReader reader(QString::fromUtf8(c.text));
        const StreamValue value = reader.readValue();
        EXPECT_TRUE(value == c.value) << c.text;
        // atEnd confirms that the whole literal, suffix included, was consumed.
        EXPECT_TRUE(reader.atEnd()) << c.text;
    }
}

TEST(RecordText, ErrorsNameTheLine)
{
    struct Case
    {
        const char *text;
        const char *message;
    };
    const Case cases[] = {
        {"object A: TA\n  X = 1\n", "Linha 1: falta 'end' do objeto A"},
        {"object A: TA\n  X = 'open\nend\n", "Linha 2: texto sem aspas de fechamento"},
        {"object A: TA\n  X = 12x\nend\n", "Linha 2: número inválido '12x'"},
        {"object A: TA\n  X = 99999999999999999999\nend\n",
         "Linha 2: número inválido '99999999999999999999'"},
        {"object A: TA\n  X = 1.00001c\nend\n", "Linha 2: número inválido '1.00001c'"},
        {"object A: TA\n  X = {0G}\nend\n", "Linha 2: dígito hexadecimal inválido 'G'"},
        {"object A: TA\n  X = {ABC}\nend\n", "Linha 2: número ímpar de dígitos hexadecimais"},
        {"object A: TA\n  X = (null)\nend\n", "Linha 2: null não pode estar numa lista"},
        {"object A: TA\n\n  X = Extended(12)\nend\n", "Linha 3: valor inválido Extended(12)"},
        {"object A: TA\n  X = ?\nend\n", "Linha 2: caractere inesperado '?'"},
        {"object A: TA\n  = 1\nend\n", "Linha 2: esperado um nome"},
        {"thing A: TA\nend\n", "Linha 1: esperado 'object'"},
        {"object A: TA\nend\nend\n", "Linha 3: esperado 'object'"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(messageOf(QString::fromUtf8(c.text)), QString::fromUtf8(c.message)) << c.text;

    // 100 nested parentheses exceed the reader's nesting limit, reported on the line of the value.
    QString deep = QStringLiteral("object A: TA\n  X = ");
    deep += QString(100, u'(') + QStringLiteral("1") + QString(100, u')');
    deep += QStringLiteral("\nend\n");
    EXPECT_EQ(messageOf(deep), QStringLiteral("Linha 2: aninhamento profundo demais"));
}

TEST(RecordText, KeywordsCanStillBePropertyNames)
{
    // end, object and item are read as property names in the property position. A second top-level
    // object may omit its name: "object TB" gives class TB and an empty name.
    const std::vector<ObjectRecord> records = RecordTextReader::readRecords(
        QStringLiteral("object A: TA\n  end = 1\n  object = 2\n  item = 3\nend\nobject TB\nend\n"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].properties.size(), 3u);
    EXPECT_EQ(records[1].className, "TB");
    EXPECT_TRUE(records[1].name.isEmpty());
}
