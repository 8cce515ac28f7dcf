#pragma once

#include <QStringList>
#include <QTextStream>

namespace vq {

// vortiq-cli render FILE.rpt -o OUT.pdf [--pages A-B] [--database NAME]: opens the report
// file with its dataset (--database replaces the stored database name: another alias or a
// directory), runs it and writes the pages of the range to OUT in the format its extension
// names. Prints the number of pages written and the time taken. Exit code 0; 1 with the
// error on `err` and no output file left behind; 2 for bad arguments.
int renderCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace vq
