/*
 * Implements vortiq-cli's dump and build commands, converting between binary files and their text
 * form. Each direction picks one of two formats: a bare component stream, recognised by the record
 * signature or by text that opens directly with a record, or a full report file handled by
 * ReportFileFormat and ReportFileText. Errors arrive as VortiqError and give exit code 1; wrong
 * arguments give 2.
 */
#include "reportfile/ReportFileCommands.h"

#include "kernel/TextDecoding.h"
#include "kernel/VortiqError.h"
#include "kernel/stream/RecordReader.h"
#include "kernel/stream/RecordTextReader.h"
#include "kernel/stream/RecordTextWriter.h"
#include "kernel/stream/RecordWriter.h"
#include "reportfile/ReportFile.h"
#include "reportfile/ReportFileFormat.h"
#include "reportfile/ReportFileText.h"

#include <QFile>

namespace vq {

namespace {

bool isBareStream(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView(stream::RecordReader::signature, 4));
}

QString textOf(const QString &path, QByteArrayView bytes)
{
    if (isBareStream(bytes)) {
        QString text;
        // A bare stream can hold several records in a row; each is written at indent 0, one after
        // the other.
        for (const stream::ObjectRecord &record : stream::RecordReader::readStreams(bytes))
            stream::RecordTextWriter::writeRecord(text, record, 0);
        return text;
    }
    // Anything else is treated as a report file, so a wrong signature throws notAReport with the
    // file's name.
    return ReportFileText::toText(ReportFileFormat::fromBytes(bytes, path));
}

QByteArray bytesOf(const QString &text)
{
    // This reader only peeks: a text that opens with a record and no dataset entries is written as
    // a bare stream.
    stream::RecordTextReader probe(text);
    if (probe.atRecord()) {
        QByteArray bytes;
        stream::RecordWriter writer(bytes);
        for (const stream::ObjectRecord &record : stream::RecordTextReader::readRecords(text))
            writer.writeStream(record);
        return bytes;
    }
    return ReportFileFormat::toBytes(ReportFileText::fromText(text));
}

} // namespace

int dumpReportCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << "usage: vortiq-cli dump FILE.rpt\n";
        return 2;
    }
    try {
        out << textOf(args.first(), ReportFile::readBytes(args.first()));
        out.flush();
        return 0;
    } catch (const VortiqError &error) {
        err << "vortiq-cli dump: " << error.message() << '\n';
        return 1;
    }
}

int buildReportCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    Q_UNUSED(out);
    if (args.size() != 3 || args.at(1) != QLatin1StringView("-o")) {
        err << "usage: vortiq-cli build FILE.txt -o FILE.rpt\n";
        return 2;
    }
    try {
        // The text source goes through the same size limit and open error as a report file.
        const QByteArray source = ReportFile::readBytes(args.at(0));
        QString text = decodeUtf8OrLatin1(source);
        // The mark survives decoding as U+FEFF, so it is removed before the text is parsed.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        ReportFile::writeBytes(args.at(2), bytesOf(text));
        return 0;
    } catch (const VortiqError &error) {
        err << "vortiq-cli build: " << error.message() << '\n';
        return 1;
    }
}

} // namespace vq
