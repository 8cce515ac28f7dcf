#pragma once

#include "kernel/VortiqError.h"
#include "reportfile/ReportFileContents.h"

#include <QByteArray>
#include <QByteArrayView>

namespace vq {

// The bytes of a report file: the signature "ELRP", the dataset kind byte, the dataset
// section, then the report as a component stream ("TPF0" and its object record).
//
// The dataset section's texts are 8-bit: Latin-1 when every character fits, otherwise the
// UTF-8 byte-order mark followed by UTF-8, so no character is lost and Latin-1 texts keep
// their bytes. The section is read the lenient way the format always was (a count beyond the
// end yields what is there), never reading or allocating beyond the bytes; the component
// stream after it is read strictly (see stream::RecordReader).
class ReportFileFormat
{
public:
    static constexpr char signature[] = "ELRP";

    static QByteArray toBytes(const ReportFileContents &contents);
    // Throws VortiqError: notAReport(fileName) for a wrong signature, the stream errors for
    // a damaged component stream.
    static ReportFileContents fromBytes(QByteArrayView bytes, const QString &fileName);
    static bool hasSignature(QByteArrayView bytes);

    // "Arquivo "<name>" não é um Vortiq", the name without its directory.
    static VortiqError notAReport(const QString &fileName);
};

} // namespace vq
