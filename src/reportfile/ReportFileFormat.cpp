/*
 * Encodes and decodes a report file's bytes: the four-byte signature, the kind byte, the dataset
 * section for kinds 1 and 2, then the component stream. Texts go through encodeText and
 * decodeText, and string lists are packed as size-prefixed blobs. The section is read leniently
 * through readPlain, while RecordReader reads the stream and the final check requires the stream
 * to end the file.
 */
#include "reportfile/ReportFileFormat.h"

#include "kernel/stream/ByteReader.h"
#include "kernel/stream/ByteWriter.h"
#include "kernel/stream/RecordReader.h"
#include "kernel/stream/RecordWriter.h"
#include "kernel/stream/StreamErrors.h"

#include <QFileInfo>

#include <limits>

namespace vq {

namespace {

using stream::ByteReader;
using stream::ByteWriter;

const QByteArray utf8Mark("\xEF\xBB\xBF");

QByteArray encodeText(const QString &text)
{
    // One character above U+00FF switches the whole text to UTF-8.
    bool latin1 = true;
    for (QChar c : text)
        latin1 = latin1 && c.unicode() <= 0xFF;
    // A Latin-1 text that happens to start with the mark's three characters is marked too.
    if (latin1 && !text.startsWith(QString::fromLatin1(utf8Mark)))
        return text.toLatin1();
    // E.g. "Olá" is stored as its three Latin-1 bytes, while "Olá €" becomes the three mark bytes
    // followed by its UTF-8 encoding.
    return utf8Mark + text.toUtf8();
}

QString decodeText(QByteArrayView bytes)
{
    // Without the mark the bytes are read as Latin-1, which maps every byte to a character, so
    // this decoding cannot fail.
    if (bytes.startsWith(utf8Mark))
        return QString::fromUtf8(bytes.sliced(utf8Mark.size()));
    return QString::fromLatin1(bytes);
}

void writeCount(ByteWriter &out, qsizetype count)
{
    // Counts are stored as signed 32-bit values; a larger count could not be read back.
    if (count > std::numeric_limits<qint32>::max())
        throw stream::errors::writeError();
    out.writeInt32(qint32(count));
}

void writeLString(ByteWriter &out, const QString &text)
{
    const QByteArray bytes = encodeText(text);
    writeCount(out, bytes.size());
    out.writeBytes(bytes);
}

// The blob is its byte size, then the item count, then each item's size and bytes; e.g. {"a",
// "bc"} packs 4 + 5 + 6 = 15 bytes, written after the size 15.
void writeStringListBlob(ByteWriter &out, const QStringList &items)
{
    QByteArray packed;
    ByteWriter packer(packed);
    writeCount(packer, items.size());
    for (const QString &item : items) {
        const QByteArray bytes = encodeText(item);
        writeCount(packer, bytes.size());
        packer.writeBytes(bytes);
    }
    writeCount(out, packed.size());
    out.writeBytes(packed);
}

// Plain reads: a count of zero or less is empty, a count beyond the end takes what is left.
QByteArrayView readPlain(ByteReader &in)
{
    // Fewer than four bytes cannot hold a count, so whatever is left is taken as the data.
    if (in.remaining() < 4)
        return in.readAvailable(in.remaining());
    return in.readAvailable(in.readInt32());
}

QString readLString(ByteReader &in)
{
    return decodeText(readPlain(in));
}

QStringList readStringListBlob(ByteReader &in)
{
    // Items are read from the blob's own bytes, so a damaged inner count cannot run into the
    // fields that follow.
    ByteReader packed(readPlain(in));
    QStringList items;
    if (packed.remaining() < 4)
        return items;
    const qint32 count = packed.readInt32();
    // Each item takes at least its 4-byte count, so a damaged count stops at the data's end.
    for (qint32 i = 0; i < count && packed.remaining() >= 4; ++i)
        items.append(decodeText(packed.readAvailable(packed.readInt32())));
    return items;
}

} // namespace

bool ReportFileFormat::hasSignature(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView(signature, 4));
}

VortiqError ReportFileFormat::notAReport(const QString &fileName)
{
    return VortiqError(
        QStringLiteral("Arquivo \"%1\" não é um Vortiq").arg(QFileInfo(fileName).fileName()));
}

QByteArray ReportFileFormat::toBytes(const ReportFileContents &contents)
{
    QByteArray bytes;
    ByteWriter out(bytes);
    out.writeBytes(QByteArrayView(signature, 4));
    out.writeByte(contents.dataSetKind);
    if (contents.dataSetKind == ReportFileDataSet::QueryDataSet) {
        // value() yields an empty list for a missing index, so exactly 36 blobs are written
        // whatever filterBlobs holds.
        for (int i = 0; i < ReportFileContents::filterBlobCount; ++i)
            writeStringListBlob(out, contents.filterBlobs.value(i));
        writeStringListBlob(out, contents.spareFilterRow);
        writeLString(out, contents.databaseName);
        writeStringListBlob(out, contents.sql);
    } else if (contents.dataSetKind == ReportFileDataSet::TableDataSet) {
        writeLString(out, contents.databaseName);
        writeLString(out, contents.tableName);
    }
    // Appends to the same array, after the section that out has already written.
    stream::RecordWriter(bytes).writeStream(contents.report);
    return bytes;
}

ReportFileContents ReportFileFormat::fromBytes(QByteArrayView bytes, const QString &fileName)
{
    if (!hasSignature(bytes))
        throw notAReport(fileName);
    // The kind byte follows the signature; for a kind other than 1 or 2 there is no section and
    // the stream follows at once.
    ByteReader in(bytes.sliced(4));
    ReportFileContents contents;
    contents.dataSetKind = in.readByte();
    if (contents.dataSetKind == ReportFileDataSet::QueryDataSet) {
        for (int i = 0; i < ReportFileContents::filterBlobCount; ++i)
            contents.filterBlobs.append(readStringListBlob(in));
        contents.spareFilterRow = readStringListBlob(in);
        contents.databaseName = readLString(in);
        contents.sql = readStringListBlob(in);
    } else if (contents.dataSetKind == ReportFileDataSet::TableDataSet) {
        contents.databaseName = readLString(in);
        contents.tableName = readLString(in);
    }
    contents.report = stream::RecordReader(in).readStream();
    // The report is the file's last part: bytes after it mean the stream ended early (a damaged
    // list or object end), and saving what was read would lose the rest.
    if (!in.atEnd())
        throw stream::errors::invalidFormat();
    return contents;
}

} // namespace vq
