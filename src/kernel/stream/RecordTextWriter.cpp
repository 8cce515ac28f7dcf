/*
 * Turns object records into their indented text form. writeRecord prints a header line, then each
 * property through writeProperty and each child through writeRecord two spaces deeper, and closes
 * with end. valueText picks a form by the value's tag and recurses into lists and collection
 * items. It passes the indentation down so that continuation lines of texts, binary data and
 * nested items sit two spaces deeper than the line they belong to. Floating values print as the
 * shortest decimal that reads back the same where the code allows it, and as raw hex bits
 * otherwise.
 */
#include "kernel/stream/RecordTextWriter.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace vq::stream {

namespace {

// Most literal characters in one quoted piece. A doubled quote or a surrogate pair counts as one
// character, and #n codes count as none.
constexpr int quotedPieceLength = 64;
constexpr int binaryBytesPerLine = 32;

QString spaces(int count)
{
    return QString(count, u' ');
}

template <class T>
QString shortest(T value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// Uppercase hex padded with zeros on the left to `digits` places, so hexBits(0x3FFF, 4) gives
// 3FFF. A longer value is not cut.
QString hexBits(quint64 bits, int digits)
{
    return QString::number(bits, 16).toUpper().rightJustified(digits, u'0');
}

QString extendedText(Extended80 value)
{
    // A decimal is printed only when the double is finite and isExactDouble holds. Infinities,
    // NaNs and inexact values print as Extended(...) with the 4-digit sign-and-exponent word and
    // the 16-digit significand.
    const double d = value.toDouble();
    if (std::isfinite(d) && value.isExactDouble()) {
        QString text = shortest(d);
        // to_chars prints 3.0 as 3 but 1e20 as 1e+20, so only the first gets the suffix.
        if (!text.contains(u'.') && !text.contains(u'e'))
            text += QStringLiteral(".0"); // keeps it apart from an integer
        return text;
    }
    return QStringLiteral("Extended(%1%2)")
        .arg(hexBits(value.signExponent, 4), hexBits(value.significand, 16));
}

// Currency is held in ten-thousandths. 15000 gives 1.5c and -12345 gives -1.2345c. 0 gives 0.0c,
// because trailing zeros of the four-digit fraction are dropped but one digit always stays.
QString currencyText(qint64 units)
{
    const bool negative = units < 0;
    // Magnitude without overflow for the smallest value.
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    QString fraction = QString::number(magnitude % 10000).rightJustified(4, u'0');
    while (fraction.size() > 1 && fraction.endsWith(u'0'))
        fraction.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10000) + u'.'
           + fraction + u'c';
}

bool printable(char16_t c)
{
    // Characters below 32, DEL and every surrogate count as not printable. The caller lets through
    // a high surrogate that starts a valid pair.
    return c >= 32 && c != 127 && !QChar::isSurrogate(c);
}

// One quoted piece per line; characters that are not printable as #n between pieces.
QStringList quotedPieces(const QString &text)
{
    // The text a, tab, b, quote, c gives the single piece 'a'#9'b''c', and the empty text gives
    // ''. A piece is closed only when a literal character arrives after 64 of them, so #n codes
    // that follow stay on the same piece.
    QStringList pieces;
    QString current;
    int literalLength = 0;
    bool inQuotes = false;
    auto flush = [&] {
        if (inQuotes)
            current += u'\'';
        inQuotes = false;
        pieces << current;
        current.clear();
        literalLength = 0;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A high surrogate followed by a low one is copied as one literal character. A lone
        // surrogate is written as the #n of its code unit.
        const bool pairedSurrogate = QChar::isHighSurrogate(c) && i + 1 < text.size()
                                     && QChar::isLowSurrogate(text.at(i + 1).unicode());
        if (printable(c) || pairedSurrogate) {
            if (literalLength >= quotedPieceLength)
                flush();
            if (!inQuotes)
                current += u'\'';
            inQuotes = true;
            current += c;
            if (c == u'\'')
                current += u'\'';
            if (pairedSurrogate)
                current += text.at(++i);
            ++literalLength;
        } else {
            if (inQuotes)
                current += u'\'';
            inQuotes = false;
            current += u'#' + QString::number(c);
        }
    }
    if (inQuotes)
        current += u'\'';
    if (!current.isEmpty() || pieces.isEmpty())
        pieces << (current.isEmpty() ? QStringLiteral("''") : current);
    return pieces;
}

void writeProperties(QString &out, const std::vector<PropertyEntry> &properties, int indent)
{
    for (const PropertyEntry &entry : properties)
        RecordTextWriter::writeProperty(out, entry, indent);
}

} // namespace

QString RecordTextWriter::quoted(const QString &text, int indent)
{
    // Each piece after the first goes on its own line, indented indent + 2. The line before it
    // ends in +.
    return quotedPieces(text).join(QStringLiteral(" +\n") + spaces(indent + 2));
}

QString RecordTextWriter::valueText(const StreamValue &value, int indent)
{
    switch (value.tag()) {
    case ValueTag::Null:
        return QStringLiteral("null");
    case ValueTag::Nil:
        return QStringLiteral("nil");
    case ValueTag::False:
        return QStringLiteral("False");
    case ValueTag::True:
        return QStringLiteral("True");
    case ValueTag::Int8:
    case ValueTag::Int16:
    case ValueTag::Int32:
    case ValueTag::Int64:
        // All four integer tags print as plain decimals, so the tag itself is not kept in the
        // text.
        return QString::number(value.toInteger());
    case ValueTag::Extended:
        return extendedText(value.toExtended());
    case ValueTag::Single: {
        const float f = value.toSingle();
        // A finite single gets the shortest float decimal plus s, so 0.1f prints as 0.1s.
        // Infinities and NaNs print their 32 bits.
        if (std::isfinite(f))
            return shortest(f) + u's';
        return QStringLiteral("Single(%1)").arg(hexBits(std::bit_cast<quint32>(f), 8));
    }
    case ValueTag::Date: {
        const double d = value.toDouble();
        if (std::isfinite(d))
            return shortest(d) + u'd';
        return QStringLiteral("Date(%1)").arg(hexBits(std::bit_cast<quint64>(d), 16));
    }
    case ValueTag::Currency:
        return currencyText(value.toInteger());
    case ValueTag::String:
    case ValueTag::LString:
    case ValueTag::WString:
    case ValueTag::Utf8String:
        return quoted(value.toText(), indent);
    case ValueTag::Ident:
        return value.toText();
    case ValueTag::Set:
        return u'[' + value.setMembers().join(QStringLiteral(", ")) + u']';
    case ValueTag::Binary: {
        const QByteArray &bytes = value.bytes();
        if (bytes.isEmpty())
            return QStringLiteral("{}");
        // The opening brace stands alone. One line follows for every 32 bytes at indent + 2, and
        // the brace closes on the last line of hex.
        QString text = QStringLiteral("{");
        for (qsizetype i = 0; i < bytes.size(); i += binaryBytesPerLine)
            text += u'\n' + spaces(indent + 2)
                    + QString::fromLatin1(bytes.mid(i, binaryBytesPerLine).toHex().toUpper());
        return text + u'}';
    }
    case ValueTag::List: {
        if (value.items().empty())
            return QStringLiteral("()");
        QString text = QStringLiteral("(");
        for (const StreamValue &item : value.items())
            text += u'\n' + spaces(indent + 2) + valueText(item, indent + 2);
        return text + u')';
    }
    case ValueTag::Collection: {
        if (value.collectionItems().empty())
            return QStringLiteral("<>");
        // Each item opens with item, plus [n] when it has an index. Its properties follow at
        // indent + 4, then end. The last newline is chopped so that the text ends in end>.
        QString text = QStringLiteral("<\n");
        for (const CollectionItem &item : value.collectionItems()) {
            text += spaces(indent + 2) + QStringLiteral("item");
            if (item.index)
                text += QStringLiteral(" [%1]").arg(item.index->toInteger());
            text += u'\n';
            writeProperties(text, item.properties, indent + 4);
            text += spaces(indent + 2) + QStringLiteral("end\n");
        }
        text.chop(1);
        return text + u'>';
    }
    }
    return {};
}

void RecordTextWriter::writeProperty(QString &out, const PropertyEntry &entry, int indent)
{
    out += spaces(indent) + entry.name + QStringLiteral(" = ") + valueText(entry.value, indent)
           + u'\n';
}

void RecordTextWriter::writeRecord(QString &out, const ObjectRecord &record, int indent)
{
    // A record without prefix flags prints as object. Inherited wins over Inline when both bits
    // are set.
    const quint8 flags = record.prefixFlags.value_or(0);
    QString keyword = QStringLiteral("object");
    if (flags & ObjectRecord::Inherited)
        keyword = QStringLiteral("inherited");
    else if (flags & ObjectRecord::Inline)
        keyword = QStringLiteral("inline");
    out += spaces(indent) + keyword + u' ';
    if (!record.name.isEmpty())
        out += record.name + QStringLiteral(": ");
    out += record.className;
    if ((flags & ObjectRecord::ChildPosition) && record.childPosition)
        out += QStringLiteral(" [%1]").arg(record.childPosition->toInteger());
    out += u'\n';
    writeProperties(out, record.properties, indent + 2);
    for (const ObjectRecord &child : record.children)
        writeRecord(out, child, indent + 2);
    out += spaces(indent) + QStringLiteral("end\n");
}

QString RecordTextWriter::toText(const ObjectRecord &record)
{
    QString out;
    writeRecord(out, record, 0);
    return out;
}

} // namespace vq::stream
