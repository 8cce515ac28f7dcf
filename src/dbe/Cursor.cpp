#include "dbe/Cursor.h"

#include "dbe/Connection.h"
#include "dbe/DbeError.h"
#include "dbe/FieldValues.h"

#include <QSqlError>
#include <QSqlQuery>

namespace vq::dbe {

Cursor::Cursor(std::shared_ptr<Connection> connection, int handle,
               std::unique_ptr<QSqlQuery> query, QList<FieldDef> fields)
    : m_connection(std::move(connection)), m_handle(handle), m_query(std::move(query)),
      m_fields(std::move(fields))
{
}

Cursor::~Cursor()
{
    finish();
}

void Cursor::finish()
{
    if (!m_query)
        return;
    // A server would otherwise send every remaining row before the session is free again.
    if (m_query->isActive())
        m_connection->abandonHandle(m_handle);
    m_query.reset(); // the statement goes before its session is handed back
    m_connection->releaseHandle(m_handle);
}

bool Cursor::fetch(QList<QVariant> &values)
{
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
    const int count = int(m_fields.size());
    values.resize(count);
    for (int i = 0; i < count; ++i)
        values[i] = typedValue(m_fields.at(i).kind, m_query->value(i));
    return true;
}

} // namespace vq::dbe
