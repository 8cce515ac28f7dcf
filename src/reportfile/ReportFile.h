#pragma once

#include "kernel/Component.h"
#include "reportfile/ReportFileDataSet.h"

#include <QString>

#include <functional>

namespace vq {

// Saving and opening report files (".rpt"): the dataset section and the report written
// through the component stream. Everything throws VortiqError with the user's message.
class ReportFile
{
public:
    // Called once the dataset section is read and before the report's elements are, so the
    // document can open the dataset and bind the elements as they are inserted. Throwing
    // stops the reading.
    using DataSetHandler = std::function<void(const ReportFileDataSet &dataSet)>;

    // Writes the file in full to a temporary file beside it and only then replaces the old
    // file, so a failed save leaves the previous file as it was. "Não é possível criar o
    // arquivo %s" when the file cannot be written.
    static void save(const QString &path, Component &report, const ReportFileDataSet &dataSet);

    // Reads a file into a report that is still empty: checks the signature, reads the
    // dataset section and hands it to `onDataSet`, then applies the stream's root entries
    // to `report` and creates its elements owned by it, and finally moves the report to the
    // top-left corner. The whole file is decoded before `onDataSet` runs, so a damaged file
    // fails before any database is touched; a read that fails later removes the elements
    // it created. Returns the dataset section with the filter grid as read.
    static ReportFileDataSet load(const QString &path, Component &report,
                                  const DataSetHandler &onDataSet = {});

    // The file's bytes; "Não é possível abrir o arquivo %s" when it cannot be read.
    static QByteArray readBytes(const QString &path);
    // Replaces the file with `bytes` through a temporary file.
    static void writeBytes(const QString &path, const QByteArray &bytes);
};

} // namespace vq
