/*
 * Reads one statement's rows into a RawRow, either straight from SQLite or through a QSqlQuery,
 * then turns that row into typed values or plain texts. On the SQLite side the statement is always
 * one row ahead: fetch copies the current row and then steps, so the end shows up on the fetch of
 * the last row and finish() hands the session back at once. On the Qt side each fetch moves the
 * query on, and the end or an error comes from the fetch after the last row. finish() nulls the
 * statement or the query it ends, so later fetches return false and the destructor's call does
 * nothing. Both converting fetches reuse m_row.
 */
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
    // A first step that gave no row means an empty result: the session is handed back now, and
    // fetch() returns false because both m_stmt and m_query are null.
    if (!m_hasRow)
        finish();
}

Cursor::~Cursor()
{
    finish();
}

void Cursor::finish()
{
    // After this branch m_stmt is null and m_query was never set, so a second call, such as the
    // destructor's, returns at once.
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
    // The message has to be read before finish() finalizes the statement it comes from. The
    // session is released first, so it is free even when this throws.
    const QString error = result == SQLITE_DONE
                              ? QString()
                              : QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
    finish();
    if (!error.isEmpty())
        throw m_connection->sqlError(error);
}

void Cursor::readSqliteRow(RawRow &row) const
{
    row.clear();
    const int count = int(m_fields.size());
    for (int i = 0; i < count; ++i) {
        // One column call, then the value's own accessors: each column call takes the
        // connection's mutex, and this cursor is the connection's only user while it reads.
        sqlite3_value *value = sqlite3_column_value(m_stmt, i);
        switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            row.appendNull();
            break;
        case SQLITE_INTEGER:
            row.appendInteger(sqlite3_value_int64(value));
            break;
        case SQLITE_FLOAT:
            row.appendFloat(sqlite3_value_double(value));
            break;
        case SQLITE_BLOB: {
            const auto *data = static_cast<const char *>(sqlite3_value_blob(value));
            row.appendBlob(QByteArrayView(data, sqlite3_value_bytes(value)));
            break;
        }
        // Covers SQLITE_TEXT. The text call comes before the byte count so that the count is for
        // the UTF-8 text returned.
        default: {
            const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
            row.appendText(QByteArrayView(text, sqlite3_value_bytes(value)));
        }
        }
    }
}

bool Cursor::fetch(RawRow &row)
{
    // The row copied here is the one stepped to earlier; step() then looks ahead, and it may
    // finish the statement. That is why the last row still returns true.
    if (m_stmt) {
        readSqliteRow(row);
        step();
        return true;
    }
    if (!m_query)
        return false;
    if (!m_query->next()) {
        // The error is read before the query is finished and destroyed. finish() on the query
        // makes it inactive, so a normal end releases the session without abandoning it.
        const QSqlError error = m_query->lastError();
        m_query->finish();
        finish();
        if (error.isValid())
            throw m_connection->sqlError(error.text());
        return false;
    }
    row.clear();
    const int count = int(m_fields.size());
    for (int i = 0; i < count; ++i)
        row.appendVariant(m_query->value(i));
    return true;
}

bool Cursor::fetch(QList<QVariant> &values)
{
    if (!fetch(m_row))
        return false;
    const int count = int(m_fields.size());
    values.resize(count);
    for (int i = 0; i < count; ++i)
        values[i] = m_row.value(i, m_fields.at(i).kind);
    return true;
}

bool Cursor::fetchPlain(PlainRow &row)
{
    // Cleared before fetching, so unlike fetch(RawRow) a false result leaves `row` empty.
    row.clear();
    if (!fetch(m_row))
        return false;
    const int count = int(m_fields.size());
    for (int i = 0; i < count; ++i) {
        const FieldKind kind = m_fields.at(i).kind;
        const RawRow::Type type = m_row.type(i);
        if (type == RawRow::Type::Null) {
            row.appendNull();
        } else if (type == RawRow::Type::Integer && isIntegerKind(kind)) {
            // Integer fields skip the QVariant step. Any qint64 needs at most 20 characters, so 24
            // is enough; -42 is written as the three bytes "-42".
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, m_row.integer(i)).ptr;
            row.append(QByteArrayView(digits, end - digits));
        } else if (type == RawRow::Type::Text && isTextKind(kind)) {
            row.append(m_row.bytes(i));
        } else {
            const QVariant value = m_row.value(i, kind);
            if (value.isNull() || !value.isValid())
                row.appendNull();
            else
                row.append(plainText(kind, value).toUtf8());
        }
    }
    return true;
}

} // namespace vq::dbe
