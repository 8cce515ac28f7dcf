/*
 * Registers a dataset class as "TTable" with a published TableName property that defaults to
 * empty. The dataset's SELECT is built from the trimmed name, resolved and quoted by the given
 * connection.
 */
#include "dbe/Table.h"

#include "dbe/Connection.h"

namespace vq::dbe {

Table::Table(Component *owner) : DataSet(owner) {}

const ClassInfo &Table::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TTable"), &DataSet::staticClassInfo(),
                                createOwned<Table>,
                                {published(QStringLiteral("TableName"), PropertyKind::String,
                                           &Table::tableName, &Table::setTableName)
                                     .withDefault(QString())});
    return info;
}

void Table::setTableName(const QString &name)
{
    // Setting the same name again leaves an open table open.
    if (name == m_tableName)
        return;
    // Closed before the name changes, so an open dataset never keeps rows of the previous table.
    close();
    m_tableName = name;
}

QString Table::selectStatement(Connection &connection) const
{
    // A name made only of spaces counts as no name.
    if (m_tableName.trimmed().isEmpty())
        throw DbeError(QStringLiteral("Nenhuma tabela foi informada para %1.").arg(describe()));
    return QStringLiteral("SELECT * FROM ")
           + connection.quoteName(connection.resolveTable(m_tableName.trimmed()));
}

} // namespace vq::dbe
