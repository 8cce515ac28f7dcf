/*
 * Opens sessions on one SQLite file through Qt's QSQLITE driver and runs statements straight on
 * the driver's raw sqlite3 handle when one is offered. openHandle registers and opens a session
 * with a busy timeout and, when asked, read-only. runStatement prepares the statement, steps it
 * once, types each column and hands the prepared statement to a Cursor. kindFromDeclaredType and
 * declaredType translate between declared column types and FieldKind in both directions. columnDef
 * applies the same mapping to columns read through Qt, and storedValue turns dates, times and
 * booleans into values SQLite keeps as they are.
 */
#include "dbe/SqliteConnection.h"

#include "dbe/Cursor.h"
#include "dbe/FieldValues.h"
#include "dbe/SqlColumnKind.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

#include <limits>

namespace vq::dbe {

namespace {

// Runs inside the public constructor's delegation, so a missing path throws DbeError before the
// base Connection is built. The message names both the path and the alias.
QString existingFile(const Alias &alias)
{
    if (!QFileInfo(alias.path).isFile())
        throw DbeError(QStringLiteral("O arquivo \"%1\" do banco de dados \"%2\" não existe.")
                           .arg(alias.path, alias.name));
    return alias.path;
}

} // namespace

// The public constructor takes its file from the alias path, which must already exist.
SqliteConnection::SqliteConnection(const Alias &alias)
    : SqliteConnection(alias, existingFile(alias))
{
}

// Takes the file as given and does not check that it exists.
SqliteConnection::SqliteConnection(Alias alias, QString file)
    : Connection(std::move(alias)), m_file(std::move(file))
{
}

QSqlDatabase SqliteConnection::openHandle(const QString &connectionName, bool readOnly)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(m_file);
    // Callers wait up to 5000 ms on a locked database. For read-only sessions the open flag is
    // prepended, giving "QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000".
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
    if (readOnly)
        options.prepend(QStringLiteral("QSQLITE_OPEN_READONLY;"));
    db.setConnectOptions(options);
    if (!db.open()) {
        // The error text is copied before discard, so the message survives after the handle is
        // given up.
        const QString text = db.lastError().text();
        discard(db);
        if (!readOnly) // reported like the statements the writing session was opened for
            throw sqlError(text);
        throw DbeError(QStringLiteral("Não foi possível abrir o banco de dados %1 (%2)")
                           .arg(databaseLabel(), m_file),
                       text);
    }
    // Local tables are attached per statement: as many as this SQLite's build allows.
    if (sqlite3 *raw = rawHandle(db))
        sqlite3_limit(raw, SQLITE_LIMIT_ATTACHED, std::numeric_limits<int>::max());
    return db;
}

sqlite3 *SqliteConnection::rawHandle(const QSqlDatabase &db)
{
    // The driver hands out its handle as a QVariant. It is read as a pointer only when its type
    // name is exactly "sqlite3*", so any other driver gets nullptr.
    const QVariant v = db.driver()->handle();
    if (qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

std::unique_ptr<Cursor> SqliteConnection::runStatement(int handle, const QString &statement)
{
    // Without a raw handle, the statement goes through the base class's Qt path.
    sqlite3 *db = rawHandle(this->handle(handle));
    if (!db)
        return Connection::runStatement(handle, statement);
    const QByteArray sql = statement.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    // Only the first statement in the text is compiled, because the tail is not asked for. The
    // byte length is passed explicitly.
    int result = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    // Statements without result columns are refused before they are stepped, so they never run.
    // Empty text, which leaves stmt null, is refused the same way.
    if (result == SQLITE_OK && (!stmt || sqlite3_column_count(stmt) == 0)) {
        sqlite3_finalize(stmt);
        throw statementError(QStringLiteral("o comando não devolve registros"));
    }
    if (result == SQLITE_OK)
        result = sqlite3_step(stmt);
    // Errors from prepare and from step both arrive here. The message is read before finalize, and
    // finalize accepts a null stmt.
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
        throw statementError(text);
    }
    QList<FieldDef> fields;
    const int count = sqlite3_column_count(stmt);
    for (int i = 0; i < count; ++i) {
        // Each column starts as a String of size 0 and keeps that when neither its declared type
        // nor a first row says otherwise.
        FieldDef def{QString::fromUtf8(sqlite3_column_name(stmt, i)), FieldKind::String, 0};
        if (auto kind = kindFromDeclaredType(QString::fromUtf8(sqlite3_column_decltype(stmt, i)),
                                             &def.size)) {
            def.kind = *kind;
        } else if (result == SQLITE_ROW) { // an expression: the first value's type tells
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_INTEGER:
                def.kind = FieldKind::Integer;
                break;
            case SQLITE_FLOAT:
                def.kind = FieldKind::Float;
                break;
            case SQLITE_BLOB:
                def.kind = FieldKind::Blob;
                break;
            default:
                break;
            }
        }
        fields << def;
    }
    // The stepped statement is not finalized here. It goes to the Cursor together with the flag
    // telling whether a row is already waiting.
    return std::make_unique<Cursor>(shared_from_this(), handle, stmt, result == SQLITE_ROW,
                                    std::move(fields));
}

std::optional<FieldKind> SqliteConnection::kindFromDeclaredType(const QString &declared, int *size)
{
    // Example: " varchar( 40 ) " becomes "VARCHAR( 40 )", the size becomes 40, no keyword matches,
    // and the result is String.
    const QString t = declared.trimmed().toUpper();
    if (t.isEmpty())
        return std::nullopt;
    static const QRegularExpression length(QStringLiteral("\\(\\s*(\\d+)"));
    const auto m = length.match(t);
    *size = m.hasMatch() ? m.captured(1).toInt() : 0;
    auto has = [&](const char *word) { return t.contains(QLatin1String(word)); };
    // Order matters here. DATETIME is tested before DATE because it starts with DATE, and
    // SMALLINT, INT2 and TINYINT are tested before the bare INT they contain.
    if (has("BOOL"))
        return FieldKind::Boolean;
    if (t.startsWith(u"DATETIME") || has("TIMESTAMP"))
        return FieldKind::DateTime;
    if (t.startsWith(u"DATE"))
        return FieldKind::Date;
    if (t.startsWith(u"TIME"))
        return FieldKind::Time;
    if (has("SMALLINT") || has("INT2") || has("TINYINT"))
        return FieldKind::SmallInt;
    if (has("WORD"))
        return FieldKind::Word;
    if (has("INT"))
        return FieldKind::Integer;
    if (has("MONEY") || has("CURRENCY"))
        return FieldKind::Currency;
    if (has("NUMERIC") || has("DECIMAL") || has("BCD"))
        return FieldKind::Bcd;
    if (has("REAL") || has("FLOA") || has("DOUB"))
        return FieldKind::Float;
    if (has("MEMO") || has("CLOB") || has("LONGTEXT") || has("MEDIUMTEXT"))
        return FieldKind::Memo;
    // GRAPHIC is tested before BLOB, so the "GRAPHIC BLOB" that declaredType writes maps back to
    // Graphic.
    if (has("GRAPHIC") || has("IMAGE") || has("PICTURE"))
        return FieldKind::Graphic;
    if (has("BLOB") || has("BINARY"))
        return FieldKind::Blob;
    // Any other non-empty type, such as TEXT, is a String.
    return FieldKind::String;
}

QString SqliteConnection::declaredType(const FieldDef &field)
{
    // Every kind except Other maps back to itself through kindFromDeclaredType. Other is written
    // as TEXT and is read back as String.
    switch (field.kind) {
    case FieldKind::String:
        // A size below 1 is written as 1, so size 0 gives VARCHAR(1).
        return QStringLiteral("VARCHAR(%1)").arg(qMax(field.size, 1));
    case FieldKind::Integer:
        return QStringLiteral("INTEGER");
    case FieldKind::SmallInt:
        return QStringLiteral("SMALLINT");
    case FieldKind::Word:
        return QStringLiteral("WORD");
    case FieldKind::Float:
        return QStringLiteral("FLOAT");
    case FieldKind::Currency:
        return QStringLiteral("MONEY");
    case FieldKind::Bcd:
        return QStringLiteral("NUMERIC");
    case FieldKind::Boolean:
        return QStringLiteral("BOOLEAN");
    case FieldKind::Date:
        return QStringLiteral("DATE");
    case FieldKind::Time:
        return QStringLiteral("TIME");
    case FieldKind::DateTime:
        return QStringLiteral("DATETIME");
    case FieldKind::Memo:
        return QStringLiteral("CLOB");
    case FieldKind::Blob:
        return QStringLiteral("BLOB");
    case FieldKind::Graphic:
        return QStringLiteral("GRAPHIC BLOB");
    case FieldKind::Other:
        break;
    }
    return QStringLiteral("TEXT");
}

FieldDef SqliteConnection::columnDef(const QSqlQuery &query, int column) const
{
    const QSqlField field = query.record().field(column);
    // The generic kind from the Qt field is kept unless the Qt result exposes a sqlite3_stmt with
    // a declared type for this column.
    FieldDef def{field.name(), sqlColumnKind(field), 0};
    const QVariant statement = query.result()->handle();
    if (qstrcmp(statement.typeName(), "sqlite3_stmt*") == 0) {
        auto *stmt = *static_cast<sqlite3_stmt *const *>(statement.constData());
        // A null statement or an undeclared column yields empty text, so kindFromDeclaredType
        // returns nullopt and the size stays 0.
        const char *declared = stmt ? sqlite3_column_decltype(stmt, column) : nullptr;
        int size = 0;
        if (auto kind = kindFromDeclaredType(QString::fromUtf8(declared), &size)) {
            def.kind = *kind;
            def.size = size;
        }
    }
    return def;
}

QString SqliteConnection::columnType(const FieldDef &field) const
{
    return declaredType(field);
}

// SQLite stores what it is given; dates and times go in as the ISO texts this engine reads.
QVariant SqliteConnection::storedValue(const QVariant &value) const
{
    switch (value.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return plainText(FieldKind::String, value);
    case QMetaType::Bool:
        // Booleans are stored as the integers 1 and 0.
        return value.toBool() ? 1 : 0;
    default:
        return value;
    }
}

} // namespace vq::dbe
