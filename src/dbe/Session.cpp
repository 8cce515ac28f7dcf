#include "dbe/Session.h"

#include "dbe/DbeError.h"
#include "dbe/LocalConnection.h"
#include "dbe/ServerConnection.h"
#include "dbe/SqliteConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

namespace vq::dbe {

namespace {

// Qt SQL connections must go before the application object does.
void closeAtExit()
{
    Session::instance().closeAll();
}

} // namespace

Session::Session()
{
    // Qt SQL's own registry of connections must be made before the session, so that it is
    // destroyed after it at exit.
    QSqlDatabase::connectionNames();
    qAddPostRoutine(closeAtExit);
}

Session::~Session()
{
    // An application object that outlives the session must not call back into it.
    qRemovePostRoutine(closeAtExit);
    closeAll();
}

Session &Session::instance()
{
    static Session session;
    return session;
}

Alias Session::resolve(const QString &databaseName) const
{
    const QString name = databaseName.trimmed();
    if (name.isEmpty())
        throw DbeError(QStringLiteral("Nenhum banco de dados foi informado."));
    AliasTable aliases;
    aliases.load();
    if (auto alias = aliases.find(name))
        return *alias;
    const QFileInfo dir(name);
    if (dir.isDir())
        return {name, QDir::cleanPath(dir.absoluteFilePath()), QStringLiteral("STANDARD")};
    throw DbeError(QStringLiteral("Banco de dados \"%1\" desconhecido: não é um alias nem um "
                                  "diretório existente.")
                       .arg(name));
}

std::shared_ptr<Connection> Session::connection(const QString &databaseName)
{
    const Alias alias = resolve(databaseName);
    const QString type = alias.driverType.toUpper();
    const QString key = type + u'|' + alias.path + u'|' + alias.name.toLower();
    if (auto found = m_connections.value(key))
        return found;

    std::shared_ptr<Connection> made;
    if (type == u"STANDARD")
        made = std::make_shared<LocalConnection>(alias);
    else if (type == u"SQLITE")
        made = std::make_shared<SqliteConnection>(alias);
    else if (!ServerConnection::qtDriver(type).isEmpty())
        made = std::make_shared<ServerConnection>(alias, m_passwordProvider);
    else
        throw DbeError(QStringLiteral("O banco de dados \"%1\" usa o driver \"%2\", que não é "
                                      "suportado.")
                           .arg(alias.name, alias.driverType));
    m_connections.insert(key, made);
    return made;
}

void Session::closeAll()
{
    m_connections.clear();
}

} // namespace vq::dbe
