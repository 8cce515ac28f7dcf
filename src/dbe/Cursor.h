#pragma once

#include "dbe/FieldDef.h"
#include "dbe/PlainRow.h"
#include "dbe/RawRow.h"

#include <QList>
#include <QVariant>

#include <memory>

class QSqlQuery;
struct sqlite3_stmt;

namespace vq::dbe {

class Connection;

// A forward-only pass over the rows of one statement. Holds its connection (and, on servers,
// one of its sessions) until it reaches the end or is destroyed; only the current row is in
// memory. SQLite statements are read straight from SQLite, one row ahead, so the session is
// handed back as soon as the last row has been read; other databases through the Qt driver.
class Cursor
{
public:
    // A pass read through the Qt driver.
    Cursor(std::shared_ptr<Connection> connection, int handle, std::unique_ptr<QSqlQuery> query,
           QList<FieldDef> fields);
    // A pass read from SQLite: `stmt` has stepped once (`hasRow` when that gave a row); the
    // cursor finalizes it.
    Cursor(std::shared_ptr<Connection> connection, int handle, sqlite3_stmt *stmt, bool hasRow,
           QList<FieldDef> fields);
    ~Cursor();
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;

    const QList<FieldDef> &fields() const { return m_fields; }
    // Reads the next row's values, typed per field kind (see FieldKind); false after the last
    // row. Throws DbeError when the driver fails while reading.
    bool fetch(QList<QVariant> &values);
    // Reads the next row's values as the database gave them, to be typed when they are read;
    // false after the last row, leaving `row` untouched. Throws DbeError like fetch().
    bool fetch(RawRow &row);
    // Reads the next row's values as plain texts (see plainText); false after the last row.
    // Throws DbeError like fetch().
    bool fetchPlain(PlainRow &row);

private:
    void finish();
    // SQLite: moves to the next row after the current one was read.
    void step();
    // SQLite: copies the current row, which stepping overwrites.
    void readSqliteRow(RawRow &row) const;

    std::shared_ptr<Connection> m_connection;
    int m_handle;
    std::unique_ptr<QSqlQuery> m_query;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_hasRow = false;
    QList<FieldDef> m_fields;
    RawRow m_row; // the row fetch() and fetchPlain() convert
};

} // namespace vq::dbe
