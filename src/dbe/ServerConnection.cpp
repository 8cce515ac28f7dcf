/*
 * Connects to a server database through a Qt SQL driver chosen from the alias's driver type, and
 * maps between server column types and the engine's field kinds. parsePath splits the alias path
 * into key=value settings, and openHandle turns them into host, port, database, user and driver
 * options before opening the handle. When the driver's error text mentions a password, openHandle
 * asks the password provider and caches the answer for every later handle. Read-only handles then
 * run a session-level read-only statement on PostgreSQL and MySQL. columnDef refines the Qt-type
 * guess with PostgreSQL type identifiers, and columnType always gives PostgreSQL type names.
 */
#include "dbe/ServerConnection.h"

#include "dbe/SqlColumnKind.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vq::dbe {

namespace {

// PostgreSQL type identifiers the driver reports for result columns.
std::optional<FieldKind> postgresKind(int oid)
{
    // Only the identifiers listed here map to a kind; any other gives nullopt, so columnDef keeps
    // the kind sqlColumnKind chose from the Qt type.
    switch (oid) {
    case 16:
        return FieldKind::Boolean;
    case 17:
        return FieldKind::Blob;
    case 20:
        return FieldKind::Integer; // int8
    case 21:
        return FieldKind::SmallInt; // int2
    case 23:
        return FieldKind::Integer; // int4
    // text and varchar without a length are how schemas store names and codes: strings,
    // which expressions can read. Large objects are bytea, a BLOB.
    case 25:
        return FieldKind::String; // text
    case 700:
    case 701:
        return FieldKind::Float;
    case 790:
        return FieldKind::Currency; // money
    case 1042:
    case 1043:
        return FieldKind::String; // char(n), varchar(n)
    case 1082:
        return FieldKind::Date;
    case 1083:
    case 1266:
        return FieldKind::Time;
    case 1114:
    case 1184:
        return FieldKind::DateTime;
    case 1700:
        return FieldKind::Bcd; // numeric
    default:
        return std::nullopt;
    }
}

// The column type written for a field kind; every driver gets these PostgreSQL names through
// columnType.
QString postgresType(const FieldDef &f)
{
    switch (f.kind) {
    case FieldKind::String:
        // A String of size 20 becomes VARCHAR(20); size 0 or less gives an unbounded VARCHAR.
        return f.size > 0 ? QStringLiteral("VARCHAR(%1)").arg(f.size) : QStringLiteral("VARCHAR");
    case FieldKind::Integer:
        return QStringLiteral("BIGINT");
    case FieldKind::SmallInt:
        return QStringLiteral("SMALLINT");
    case FieldKind::Word:
        return QStringLiteral("INTEGER");
    case FieldKind::Float:
        return QStringLiteral("DOUBLE PRECISION");
    case FieldKind::Currency:
        return QStringLiteral("NUMERIC(19,4)");
    case FieldKind::Bcd:
        return QStringLiteral("NUMERIC");
    case FieldKind::Boolean:
        return QStringLiteral("BOOLEAN");
    case FieldKind::Date:
        return QStringLiteral("DATE");
    case FieldKind::Time:
        return QStringLiteral("TIME");
    case FieldKind::DateTime:
        return QStringLiteral("TIMESTAMP");
    case FieldKind::Memo:
        return QStringLiteral("TEXT");
    case FieldKind::Blob:
    case FieldKind::Graphic:
        return QStringLiteral("BYTEA");
    case FieldKind::Other:
        // Other leaves the switch and is written as TEXT.
        break;
    }
    return QStringLiteral("TEXT");
}

bool asksForPassword(const QString &driverText)
{
    // Either word, anywhere in the driver's error text and in any letter case, counts as the
    // server asking for a password.
    return driverText.contains(QStringLiteral("password"), Qt::CaseInsensitive)
           || driverText.contains(QStringLiteral("senha"), Qt::CaseInsensitive);
}

} // namespace

QString ServerConnection::qtDriver(const QString &driverType)
{
    // Surrounding blanks and letter case are ignored, so " postgres " gives QPSQL; any other type
    // gives an empty name, which the constructor and the session treat as unsupported.
    const QString t = driverType.trimmed().toUpper();
    if (t == u"POSTGRESQL" || t == u"POSTGRES" || t == u"PGSQL")
        return QStringLiteral("QPSQL");
    if (t == u"MYSQL")
        return QStringLiteral("QMYSQL");
    if (t == u"ODBC")
        return QStringLiteral("QODBC");
    return {};
}

QHash<QString, QString> ServerConnection::parsePath(const QString &path)
{
    QHash<QString, QString> settings;
    // Static so the pattern is built once; any run of blanks and semicolons separates two
    // settings.
    static const QRegularExpression separators(QStringLiteral("[\\s;]+"));
    for (const QString &part : path.split(separators, Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(u'=');
        // The key must be non-empty, so "=x" and parts without '=' are skipped. Keys are
        // lower-cased and a repeated key keeps its last value: "host=a;HOST=b port=5432" gives
        // host b and port 5432.
        if (eq > 0)
            settings.insert(part.left(eq).trimmed().toLower(), part.mid(eq + 1).trimmed());
    }
    return settings;
}

ServerConnection::ServerConnection(Alias alias, PasswordProvider passwordProvider)
    : Connection(std::move(alias)), m_driver(qtDriver(this->alias().driverType)),
      m_passwordProvider(std::move(passwordProvider))
{
    // Fails before any handle exists, whether the type is unknown or the plugin is not installed.
    if (m_driver.isEmpty() || !QSqlDatabase::isDriverAvailable(m_driver))
        throw DbeError(QStringLiteral("O driver \"%1\" do banco de dados %2 não está disponível.")
                           .arg(this->alias().driverType, databaseLabel()));
    releaseHandle(acquireHandle()); // reports an unreachable server now, not at first query
}

SqlScanner::Dialect ServerConnection::dialect() const
{
    if (m_driver == u"QPSQL")
        return SqlScanner::Dialect::PostgreSql;
    if (m_driver == u"QMYSQL")
        return SqlScanner::Dialect::MySql;
    return SqlScanner::Dialect::Standard;
}

QString ServerConnection::placeText() const
{
    // Text for error messages only: a missing host or port shows a default word, and dbname falls
    // back to database, then to empty.
    const auto settings = parsePath(alias().path);
    if (m_driver == u"QODBC")
        return alias().path;
    return QStringLiteral("servidor %1, porta %2, banco %3")
        .arg(settings.value(QStringLiteral("host"), QStringLiteral("local")),
             settings.value(QStringLiteral("port"), QStringLiteral("padrão")),
             settings.value(QStringLiteral("dbname"), settings.value(QStringLiteral("database"))));
}

QSqlDatabase ServerConnection::openHandle(const QString &connectionName, bool readOnly)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(m_driver, connectionName);
    QStringList options;
    // ODBC takes the whole path unchanged as its data source; the other drivers get the parsed
    // settings.
    if (m_driver == u"QODBC") {
        db.setDatabaseName(alias().path);
    } else {
        const auto settings = parsePath(alias().path);
        for (auto it = settings.begin(); it != settings.end(); ++it) {
            const QString &key = it.key();
            if (key == u"host")
                db.setHostName(it.value());
            else if (key == u"port")
                db.setPort(it.value().toInt());
            else if (key == u"dbname" || key == u"database")
                db.setDatabaseName(it.value());
            else if (key == u"user" || key == u"username")
                db.setUserName(it.value());
            else if (key != u"password")
                options << key + u'=' + it.value();
        }
        // Ten seconds unless the path sets its own, so an unreachable server fails instead of
        // waiting indefinitely.
        if (m_driver == u"QPSQL" && !settings.contains(QStringLiteral("connect_timeout")))
            options << QStringLiteral("connect_timeout=10");
    }
    db.setConnectOptions(options.join(u';'));
    // A password obtained earlier on this connection is reused for every later handle.
    if (m_password)
        db.setPassword(*m_password);

    bool opened = db.open();
    // The provider is asked only while no password is cached and only for a password-related
    // failure; the open is retried once. A nullopt answer leaves nothing cached, so a later handle
    // asks again.
    if (!opened && !m_password && m_passwordProvider && asksForPassword(db.lastError().text())) {
        m_password = m_passwordProvider(alias());
        if (m_password) {
            db.setPassword(*m_password);
            opened = db.open();
        }
    }
    if (!opened) {
        // The error text is read before discard, which removes the handle.
        const QString text = db.lastError().text();
        discard(db);
        throw DbeError(QStringLiteral("Não foi possível conectar ao banco de dados %1 (%2)")
                           .arg(databaseLabel(), placeText()),
                       text);
    }
    // ODBC gets no statement, so its handle opens without any read-only setting.
    if (readOnly) {
        QString statement;
        if (m_driver == u"QPSQL")
            statement = QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY");
        else if (m_driver == u"QMYSQL")
            statement = QStringLiteral("SET SESSION TRANSACTION READ ONLY");
        QSqlQuery query(db);
        if (!statement.isEmpty() && !query.exec(statement)) {
            const QString text = query.lastError().text();
            // The query is released before discard so that nothing still uses the handle being
            // removed.
            query = QSqlQuery();
            discard(db);
            throw DbeError(QStringLiteral("Não foi possível abrir o banco de dados %1 somente "
                                          "para leitura")
                               .arg(databaseLabel()),
                           text);
        }
    }
    return db;
}

QString ServerConnection::quoteName(const QString &name) const
{
    // Table lists name tables outside the default schema as "schema.table".
    QStringList parts;
    // Each dot-separated part is quoted on its own: "sales.orders" becomes `sales`.`orders` on
    // MySQL with any backtick doubled, or standard double-quoted parts otherwise.
    for (QString part : name.split(u'.')) {
        if (m_driver == u"QMYSQL")
            parts << u'`' + part.replace(u'`', QStringLiteral("``")) + u'`';
        else
            parts << quoteStandard(part);
    }
    return parts.join(u'.');
}

FieldDef ServerConnection::columnDef(const QSqlQuery &query, int column) const
{
    const QSqlField field = query.record().field(column);
    // Starts from the kind judged from the Qt type, with size 0.
    FieldDef def{field.name(), sqlColumnKind(field), 0};
    // On PostgreSQL a known type identifier overrides that guess.
    if (m_driver == u"QPSQL")
        if (auto kind = postgresKind(field.typeID()))
            def.kind = *kind;
    // Only strings keep a length: a String column reporting length 40 gets size 40, and every
    // other kind stays 0.
    if (def.kind == FieldKind::String && field.length() > 0)
        def.size = field.length();
    return def;
}

QString ServerConnection::columnType(const FieldDef &field) const
{
    return postgresType(field);
}

} // namespace vq::dbe
