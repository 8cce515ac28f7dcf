/*
 * Derives the program directory, makes sure the demo alias exists, and runs the start-up steps in
 * order against the shared run state.
 */
#include "shell/StartupSequence.h"

#include "dbe/AliasTable.h"
#include "shell/ConfigFile.h"
#include "shell/RunState.h"
#include "widgets/Messages.h"
#include "widgets/RunGuarded.h"

#include <QDir>
#include <QFileInfo>

namespace vq {

namespace {

const QString kDemoAlias = QStringLiteral("ReportDemo");

} // namespace

QString programDirOf(const QString &executablePath)
{
    QString dir = QFileInfo(executablePath).absolutePath();
    // QFileInfo gives '/' separators, so "/opt/vq/vq" yields "/opt/vq/".
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

bool ensureDemoAlias(dbe::AliasTable &aliases, const QString &programDir)
{
    // Loading first makes an alias already saved on disk count, so it is never added twice.
    aliases.load();
    if (aliases.contains(kDemoAlias))
        return false;
    aliases.addStandardAlias(kDemoAlias, programDir + QStringLiteral("DATA"),
                             QStringLiteral("STANDARD"));
    aliases.save();
    return true;
}

StartupOutcome runStartupSequence(RunState &state, const QString &programDir, Messages &messages,
                                  dbe::AliasTable &aliases, const std::function<void()> &showSplash)
{
    // These are set before the configuration check, so both fields hold even when start-up
    // terminates.
    state.lastWasNew = false;
    state.programDir = programDir;
    if (ConfigFile::locate(programDir).isEmpty()) {
        messages.inform(QStringLiteral("Arquivo Config.ini não foi localizado!."));
        return StartupOutcome::Terminate;
    }
    runGuarded(messages, [&] {
        const ConfigFile::ProtectionSettings settings =
            ConfigFile(programDir)
                .readProtectionSettings({state.adminPassword, state.protectionActive});
        // Copied only after the read returns, so a failed read leaves both fields as they were and
        // skips the splash and alias steps.
        state.adminPassword = settings.adminPassword;
        state.protectionActive = settings.protectionActive;
        if (showSplash)
            showSplash();
        ensureDemoAlias(aliases, programDir);
    });
    return StartupOutcome::Continue;
}

} // namespace vq
