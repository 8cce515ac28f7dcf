#pragma once

#include "dbe/DataSet.h"

namespace vq::dbe {

// A dataset over all records of one table, in the table's stored order.
class Table : public DataSet
{
    Q_OBJECT

public:
    explicit Table(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    // A table of the database, letter case ignored (for local tables ".csv" may follow).
    // Changing it closes the table.
    const QString &tableName() const { return m_tableName; }
    void setTableName(const QString &name);

protected:
    QString selectStatement(Connection &connection) const override;

private:
    QString m_tableName;
};

} // namespace vq::dbe
