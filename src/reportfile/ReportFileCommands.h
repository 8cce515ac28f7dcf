#pragma once

#include <QStringList>
#include <QTextStream>

namespace vq {

// vortiq-cli dump FILE: prints a report file (or a bare component stream, such as copied
// elements) as text. Exit code 0, or 1 with the error on `err`.
int dumpReportCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// vortiq-cli build FILE.txt -o FILE.rpt: the reverse; a text without the dataset entries
// gives a bare component stream. The output file is replaced only when complete.
int buildReportCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace vq
