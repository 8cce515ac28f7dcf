/*
 * Holds a query's SQL as lines and hands the joined text to DataSet as the statement to run;
 * changing the text closes the dataset first.
 */
#include "dbe/Query.h"

#include <QRegularExpression>

namespace vq::dbe {

Query::Query(Component *owner) : DataSet(owner) {}

const ClassInfo &Query::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TQuery"), &DataSet::staticClassInfo(),
                                createOwned<Query>);
    return info;
}

void Query::setSql(const QStringList &lines)
{
    // Equal lines leave an open query open.
    if (lines == m_sql)
        return;
    close();
    m_sql = lines;
}

void Query::setSqlText(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // An empty text gives no lines rather than one empty line.
    setSql(text.isEmpty() ? QStringList() : text.split(lineBreak));
}

QString Query::selectStatement(Connection &connection) const
{
    Q_UNUSED(connection);
    return sqlText();
}

} // namespace vq::dbe
