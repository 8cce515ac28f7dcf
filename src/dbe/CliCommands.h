#pragma once

#include <QStringList>
#include <QTextStream>

// vortiq-cli's database commands. Each writes its result to `out`, errors to `err`, and
// returns the exit code: 0, 1 on a database error, 2 on wrong arguments.
namespace vq::dbe {

// sql DATABASE "SELECT ..." [--filter "EXPR"]: the rows as CSV with a header line.
int sqlCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// tables DATABASE [--system] [--extensions]: one table name per line.
int tablesCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// fields DATABASE TABLE: one field per line, its name and kind separated by a tab
// ("NOME<TAB>String(60)").
int fieldsCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace vq::dbe
