/*
 * Keeps the table list of the chosen database with its aliases, filled from the variant's
 * protected readers. A new database name drops the list until loadTables runs again.
 */
#include "sqlbuilder/model/TSQBEngine.h"

#include "sqlbuilder/model/SqbAliases.h"

namespace vq {

TSQBEngine::TSQBEngine(QObject *parent) : QObject(parent) {}

void TSQBEngine::setDatabaseName(const QString &name)
{
    m_databaseName = name;
    m_tableNames.clear();
    m_tableAliases.clear();
    closeResult();
}

void TSQBEngine::loadTables()
{
    m_tableNames.clear();
    m_tableAliases.clear();
    m_tableNames = readTableNames();
    m_tableAliases = vq::tableAliases(m_tableNames);
}

QString TSQBEngine::aliasOf(const QString &tableName, const QStringList &inUse) const
{
    // The exact name is tried first. The loop then runs only while nothing is found, and it stops
    // at the first name that is equal without regard to case.
    qsizetype i = m_tableNames.indexOf(tableName);
    for (qsizetype j = 0; i < 0 && j < m_tableNames.size(); ++j)
        if (m_tableNames.at(j).compare(tableName, Qt::CaseInsensitive) == 0)
            i = j;
    if (i >= 0)
        return m_tableAliases.at(i);
    QSet<QString> taken;
    // Aliases of the list and of the boxes are compared lower-cased, so "cli" and "CLI" count as
    // the same taken alias.
    for (const QString &alias : m_tableAliases + inUse)
        taken.insert(alias.toLower());
    return freeAlias(tableName, taken);
}

QStringList TSQBEngine::fieldNames(const QString &tableName)
{
    return QStringList{QStringLiteral("*")} + readFieldNames(tableName);
}

} // namespace vq
