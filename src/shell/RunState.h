#pragma once

#include <QString>

namespace vq {

// The run-wide state of the frame window: one instance for the whole run, owned by the frame.
struct RunState
{
    // The directory of the program's own executable, ending in a path separator.
    QString programDir;
    // The administrator password in clear; "KALIMBOTRESVOX" means none was created yet.
    QString adminPassword;
    // "T" when report protection is on; any other text means off.
    QString protectionActive;
    // Set by the protection dialog when it accepts the administrator; cleared by unlocking.
    bool protectionGranted = false;
    // Whether the latest New or Open was a New that created a document with data.
    bool lastWasNew = false;
    // The database the SQL builder works on.
    QString sqlDatabaseName;

    bool isProtectionActive() const { return protectionActive == QLatin1String("T"); }
};

// The administrator password that means no password has been created yet.
inline constexpr char16_t kFactoryAdminPassword[] = u"KALIMBOTRESVOX";

} // namespace vq
