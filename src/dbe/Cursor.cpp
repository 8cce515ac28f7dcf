#include "dbe/Cursor.h"

#include "dbe/Connection.h"
#include "dbe/DbeError.h"
#include "dbe/FieldValues.h"

#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <charconv>

namespace vq::dbe {

namespace {

bool isIntegerKind(FieldKind kind)
{
    return kind == FieldKind::Integer || kind == FieldKind::SmallInt || kind == FieldKind::Word;
}

bool isTextKind(FieldKind kind)
{
    return kind == FieldKind::String || kind == FieldKind::Memo;
}

} // namespace

Cursor::Cursor(std::shared_ptr<Connection> connection, int handle, std::unique_ptr<QSqlQuery> query,
               QList<FieldDef> fields)
    : m_connection(std::move(connection)), m_handle(handle), m_query(std::move(query)),
      m_fields(std::move(fields))
{
}

Cursor::Cursor(std::shared_ptr<Connection> connection, int handle, sqlite3_stmt *stmt, bool hasRow,
               QList<FieldDef> fields)
    : m_connection(std::move(connection)), m_handle(handle), m_stmt(stmt), m_hasRow(hasRow),
      m_fields(std::move(fields))
{
    if (!m_hasRow)
        finish();
}

Cursor::~Cursor()
{
    finish();
}

void Cursor::finish()
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt); // the statement goes before its session is handed back
        m_stmt = nullptr;
        m_connection->releaseHandle(m_handle);
        return;
    }
    if (!m_query)
        return;
    // A server would otherwise send every remaining row before the session is free again.
    if (m_query->isActive())
        m_connection->abandonHandle(m_handle);
    m_query.reset();
    m_connection->releaseHandle(m_handle);
}

void Cursor::step()
{
    const int result = sqlite3_step(m_stmt);
    m_hasRow = result == SQLITE_ROW;
    if (m_hasRow)
        return;
    const QString error = result == SQLITE_DONE
                              ? QString()
                              : QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
    finish();
    if (!error.isEmpty())
        throw m_connection->sqlError(error);
}

// The value as the Qt driver would give it, typed per field kind; the common kinds directly.
QVariant Cursor::sqliteValue(int column) const
{
    const FieldKind kind = m_fields.at(column).kind;
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const qint64 value = sqlite3_column_int64(m_stmt, column);
        if (isIntegerKind(kind))
            return QVariant(value);
        return typedValue(kind, QVariant(value));
    }
    case SQLITE_FLOAT:
        return typedValue(kind, QVariant(sqlite3_column_double(m_stmt, column)));
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
        return typedValue(kind, QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, column))));
    }
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        const QString value = QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
        if (isTextKind(kind))
            return value;
        return typedValue(kind, value);
    }
    }
}

bool Cursor::fetch(QList<QVariant> &values)
{
    const int count = int(m_fields.size());
    if (m_stmt) {
        values.resize(count);
        for (int i = 0; i < count; ++i)
            values[i] = sqliteValue(i);
        step();
        return true;
    }
    if (!m_query)
        return false;
    if (!m_query->next()) {
        const QSqlError error = m_query->lastError();
        m_query->finish();
        finish();
        if (error.isValid())
            throw m_connection->sqlError(error.text());
        return false;
    }
    values.resize(count);
    for (int i = 0; i < count; ++i)
        values[i] = typedValue(m_fields.at(i).kind, m_query->value(i));
    return true;
}

bool Cursor::fetchPlain(PlainRow &row)
{
    row.clear();
    if (!m_stmt) {
        QList<QVariant> values;
        if (!fetch(values))
            return false;
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &v = values.at(i);
            if (v.isNull() || !v.isValid())
                row.appendNull();
            else
                row.append(plainText(m_fields.at(i).kind, v).toUtf8());
        }
        return true;
    }
    const int count = int(m_fields.size());
    for (int i = 0; i < count; ++i) {
        const FieldKind kind = m_fields.at(i).kind;
        const int type = sqlite3_column_type(m_stmt, i);
        if (type == SQLITE_NULL) {
            row.appendNull();
        } else if (type == SQLITE_INTEGER && isIntegerKind(kind)) {
            char digits[24];
            const auto end =
                std::to_chars(digits, digits + sizeof digits, sqlite3_column_int64(m_stmt, i)).ptr;
            row.append(QByteArrayView(digits, end - digits));
        } else if (type == SQLITE_TEXT && isTextKind(kind)) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
            row.append(QByteArrayView(text, sqlite3_column_bytes(m_stmt, i)));
        } else {
            const QVariant value = sqliteValue(i);
            if (value.isNull() || !value.isValid())
                row.appendNull();
            else
                row.append(plainText(kind, value).toUtf8());
        }
    }
    step();
    return true;
}

} // namespace vq::dbe
