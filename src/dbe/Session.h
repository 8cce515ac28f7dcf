#pragma once

#include "dbe/AliasTable.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vq::dbe {

class Connection;

// The engine's run-wide state: the open databases, shared by every dataset and catalogue call
// on the same database, and the way a server password is asked for. Database names are
// resolved against the alias table at AliasTable::defaultConfigPath(), read afresh each time
// so that aliases added meanwhile are seen. Connections close when the application ends.
class Session
{
public:
    // Asked for the password of a server alias when the server wants one; nothing cancels.
    using PasswordProvider = std::function<std::optional<QString>(const Alias &alias)>;

    static Session &instance();

    // The alias a database name stands for: an alias (letter case ignored) or, failing that,
    // an existing directory, taken as a database of the local-table driver. Throws DbeError
    // for anything else.
    Alias resolve(const QString &databaseName) const;

    // The open database for a name, connecting when it is not open yet. Throws DbeError
    // (unknown alias, missing directory or file, unknown driver, unreachable server).
    std::shared_ptr<Connection> connection(const QString &databaseName);

    void setPasswordProvider(PasswordProvider provider)
    {
        m_passwordProvider = std::move(provider);
    }

    // Forgets every open database; datasets that are open keep theirs until they close.
    // Local tables are loaded again on next use.
    void closeAll();

private:
    Session();
    ~Session();

    QHash<QString, std::shared_ptr<Connection>> m_connections;
    PasswordProvider m_passwordProvider;
};

} // namespace vq::dbe
