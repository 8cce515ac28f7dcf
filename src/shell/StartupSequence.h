#pragma once

#include <QString>

#include <functional>

namespace vq {

class Messages;
struct RunState;

namespace dbe {
class AliasTable;
}

enum class StartupOutcome {
    // Go on into normal operation (also after an error that was reported).
    Continue,
    // The configuration file is missing: the program ends without entering normal operation.
    Terminate,
};

// The program directory for an executable path: its directory ending in a path separator.
QString programDirOf(const QString &executablePath);

// Adds the demonstration alias "ReportDemo" (driver "STANDARD" on programDir + "DATA") and
// saves the engine's configuration, unless an alias of that name exists already, whatever its
// path. Returns whether it added the alias. Throws what the alias table throws.
bool ensureDemoAlias(dbe::AliasTable &aliases, const QString &programDir);

// The frame's start-up: sets the program directory, refuses to go on without the configuration
// file, reads the protection settings, shows the splash (showSplash returns when it closed) and
// ensures the demonstration alias. An error on the way goes to the standard error box and skips
// the remaining steps; start-up then still continues.
StartupOutcome runStartupSequence(RunState &state, const QString &programDir, Messages &messages,
                                  dbe::AliasTable &aliases,
                                  const std::function<void()> &showSplash);

} // namespace vq
