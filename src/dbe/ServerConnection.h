#pragma once

#include "dbe/Connection.h"

#include <QHash>

namespace vq::dbe {

// A database on a server reached through a Qt SQL driver: "POSTGRESQL" (QPSQL), "MYSQL"
// (QMYSQL) or "ODBC" (QODBC). The alias path holds "host=... port=... dbname=... user=..."
// (other keys go to the driver as connection options; for ODBC the path is the data source).
// The password never lives in the alias: it comes from the environment (PGPASSWORD, read by
// the client library) or from the session's password provider when the server asks for one.
// Sessions for statements are read-only; createTable writes through one of its own.
class ServerConnection : public Connection
{
public:
    using PasswordProvider = std::function<std::optional<QString>(const Alias &alias)>;

    // Connects at once. Throws DbeError when the driver is missing or the server cannot be
    // reached or refuses the login.
    ServerConnection(Alias alias, PasswordProvider passwordProvider);

    bool isServer() const override { return true; }
    SqlScanner::Dialect dialect() const override;
    QString quoteName(const QString &name) const override;

    // The Qt driver behind a driver type ("POSTGRESQL" -> "QPSQL"); empty when none.
    static QString qtDriver(const QString &driverType);
    // The settings of an alias path: "host=h port=5432 dbname=d user=u" (blanks or
    // semicolons between them).
    static QHash<QString, QString> parsePath(const QString &path);

protected:
    QSqlDatabase openHandle(const QString &connectionName, bool readOnly) override;
    // Closing the session stops the server sending the rows nobody will read.
    void abandonHandle(int handle) override { closeHandle(handle); }
    FieldDef columnDef(const QSqlQuery &query, int column) const override;
    QString columnType(const FieldDef &field) const override;

private:
    QString placeText() const;

    QString m_driver;
    PasswordProvider m_passwordProvider;
    std::optional<QString> m_password;
};

} // namespace vq::dbe
