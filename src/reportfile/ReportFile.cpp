/*
 * Moves a report and its dataset description between a Component tree and a file. save encodes the
 * dataset section and the component's object record through ReportFileFormat before writing
 * anything. load decodes the whole file first, hands the dataset to the caller's handler, and only
 * then lets a ComponentReader build the report from the stored record.
 */
#include "reportfile/ReportFile.h"

#include "kernel/Control.h"
#include "kernel/SaveFile.h"
#include "kernel/stream/ComponentReader.h"
#include "kernel/stream/ComponentWriter.h"
#include "kernel/stream/StreamErrors.h"
#include "reportfile/ReportFileFormat.h"

#include <QFile>
#include <QSaveFile>

namespace vq {

namespace {
// Far beyond any report; refuses to pull a mistaken multi-gigabyte file into memory.
constexpr qint64 largestReportFile = qint64(1) << 30;
} // namespace

QByteArray ReportFile::readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw stream::errors::cannotOpen(path);
    // Checked before readAll, so an oversized file is rejected without being read into memory.
    if (file.size() > largestReportFile)
        throw stream::errors::readError();
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got; the error state is what tells a partial read from a
    // complete one.
    if (file.error() != QFileDevice::NoError)
        throw stream::errors::readError();
    return bytes;
}

void ReportFile::writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!openUnbuffered(file))
        throw stream::errors::cannotCreate(path);
    if (file.write(bytes) != bytes.size()) {
        // Discards the temporary file, so a short write leaves the old file untouched.
        file.cancelWriting();
        throw stream::errors::writeError();
    }
    if (!file.commit())
        throw stream::errors::cannotCreate(path);
}

void ReportFile::save(const QString &path, Component &report, const ReportFileDataSet &dataSet)
{
    ReportFileContents contents;
    contents.setDataSet(dataSet);
    contents.report = stream::ComponentWriter(report).write(report);
    // Encoded in full before the file is touched: an error here leaves the old file alone.
    writeBytes(path, ReportFileFormat::toBytes(contents));
}

ReportFileDataSet ReportFile::load(const QString &path, Component &report,
                                   const DataSetHandler &onDataSet)
{
    const ReportFileContents contents = ReportFileFormat::fromBytes(readBytes(path), path);
    ReportFileDataSet dataSet = contents.dataSet();
    // Runs before the reader creates any element; an exception thrown here leaves the report
    // unread.
    if (onDataSet)
        onDataSet(dataSet);
    stream::ComponentReader reader(report);
    reader.readRoot(contents.report);
    reader.finish();
    // Only a Control has bounds; its width and height are kept while its position is reset to 0,0.
    if (auto *control = dynamic_cast<Control *>(&report))
        control->setBounds(0, 0, control->width(), control->height());
    return dataSet;
}

} // namespace vq
