#pragma once

#include "dbe/DataSet.h"

namespace vq::dbe {

// A dataset over one SQL query (SELECT, WITH or VALUES) on a database.
class Query : public DataSet
{
    Q_OBJECT

public:
    explicit Query(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    // The SQL text as lines. Changing it closes the query.
    const QStringList &sql() const { return m_sql; }
    void setSql(const QStringList &lines);
    // The lines joined with line feeds; setting splits at line breaks.
    QString sqlText() const { return m_sql.join(u'\n'); }
    void setSqlText(const QString &text);

protected:
    QString selectStatement(Connection &connection) const override;

private:
    QStringList m_sql;
};

} // namespace vq::dbe
