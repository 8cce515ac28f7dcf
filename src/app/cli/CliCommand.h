#pragma once

#include <QStringList>
#include <QTextStream>

namespace vq {

// A subcommand of vortiq-cli: takes its arguments (without the command name), writes its
// result to out and its errors to err, and returns the process exit code.
using CliCommandFunction = int (*)(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace vq
