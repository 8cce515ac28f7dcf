#pragma once

#include "dbe/FieldDef.h"

#include <QList>
#include <QVariant>

#include <memory>

class QSqlQuery;

namespace vq::dbe {

class Connection;

// A forward-only pass over the rows of one statement. Holds its connection (and, on servers,
// one of its sessions) until it reaches the end or is destroyed; only the current row is in
// memory.
class Cursor
{
public:
    Cursor(std::shared_ptr<Connection> connection, int handle, std::unique_ptr<QSqlQuery> query,
           QList<FieldDef> fields);
    ~Cursor();
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;

    const QList<FieldDef> &fields() const { return m_fields; }
    // Reads the next row's values, typed per field kind (see FieldKind); false after the last
    // row. Throws DbeError when the driver fails while reading.
    bool fetch(QList<QVariant> &values);

private:
    void finish();

    std::shared_ptr<Connection> m_connection;
    int m_handle;
    std::unique_ptr<QSqlQuery> m_query;
    QList<FieldDef> m_fields;
};

} // namespace vq::dbe
