// Any bytes through the report-file reader: decoding the file, writing what was read and
// decoding it again (which must give the same contents), its text form, and reading the report
// into the element classes and writing it back. Damaged input may only raise VortiqError.
#include "barcode/TVQZuzeBarcode.h"
#include "engine/ReportClasses.h"
#include "engine/TNotifyReport.h"
#include "kernel/VortiqError.h"
#include "kernel/stream/ComponentReader.h"
#include "kernel/stream/ComponentWriter.h"
#include "reportfile/ReportFileFormat.h"
#include "reportfile/ReportFileText.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    vq::registerReportClasses(&vq::barcode::TVQZuzeBarcode::staticClassInfo());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    vq::ReportFileContents contents;
    try {
        contents = vq::ReportFileFormat::fromBytes(bytes, QStringLiteral("fuzz.rpt"));
    } catch (const vq::VortiqError &) {
        return 0;
    }

    // What was read can be written, and reads back the same.
    const QByteArray written = vq::ReportFileFormat::toBytes(contents);
    if (!(vq::ReportFileFormat::fromBytes(written, QStringLiteral("again.rpt")) == contents))
        std::abort();
    // Its text form reads back, unless a name in it is no identifier (damaged files only);
    // values may come back in other tags, but a second trip through text changes nothing.
    try {
        const QByteArray viaText = vq::ReportFileFormat::toBytes(
            vq::ReportFileText::fromText(vq::ReportFileText::toText(contents)));
        const vq::ReportFileContents reread =
            vq::ReportFileFormat::fromBytes(viaText, QStringLiteral("t.rpt"));
        const QByteArray viaTextTwice = vq::ReportFileFormat::toBytes(
            vq::ReportFileText::fromText(vq::ReportFileText::toText(reread)));
        if (viaText != viaTextTwice)
            std::abort();
    } catch (const vq::VortiqError &) {
    }

    try {
        vq::TNotifyReport report;
        vq::stream::ComponentReader reader(report);
        reader.readRoot(contents.report);
        reader.finish();
        vq::stream::ComponentWriter(report).write(report);
    } catch (const vq::VortiqError &) {
    }
    return 0;
}
