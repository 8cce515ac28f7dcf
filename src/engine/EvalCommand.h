#pragma once

#include <QStringList>
#include <QTextStream>

namespace vq {

// vortiq-cli eval "EXPRESSION" [--csv FILE [--row N] [--aggregate]] [--function NAME=EXPR]...
// Prepares and evaluates the expression and prints the value's kind and text ("integer 9",
// "error Cannot divide by 0"). Fields come from record N of the CSV file, read as a table of
// the local database its folder forms, as a report reads it (the first record by default);
// with --aggregate every record from the first to N (the last by default) makes one aggregate
// pass first, so SUM, COUNT and the like show their running values. The report functions are
// a new report's (PAGENUMBER, COLUMNNUMBER, REPORTTITLE) plus each --function. Returns 0, 1
// when the value is an error, 2 for wrong arguments or an unreadable CSV file.
int evalCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace vq
