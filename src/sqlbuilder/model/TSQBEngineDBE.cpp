/*
 * Answers the builder's database questions through the engine's catalogue and keeps one query,
 * which a data set model shows on the results page. openResult closes, re-targets and reopens that
 * same query, so the model keeps pointing at the latest result.
 */
#include "sqlbuilder/model/TSQBEngineDBE.h"

#include "dbe/AliasTable.h"
#include "dbe/Catalog.h"
#include "dbe/DataSetModel.h"
#include "dbe/Query.h"
#include "kernel/VortiqError.h"

#include <QFileInfo>

namespace vq {

TSQBEngineDBE::TSQBEngineDBE(QObject *parent)
    : TSQBEngine(parent), m_query(std::make_unique<dbe::Query>()),
      m_model(std::make_unique<dbe::DataSetModel>())
{
    m_model->setDataSet(m_query.get());
}

TSQBEngineDBE::~TSQBEngineDBE()
{
    // The model lets go of the query before either member is destroyed.
    m_model->setDataSet(nullptr);
}

QStringList TSQBEngineDBE::aliasNames()
{
    dbe::AliasTable aliases;
    aliases.load();
    return aliases.aliasNames();
}

QStringList TSQBEngineDBE::readTableNames()
{
    // The last argument is set only for databases that are not server databases.
    return dbe::tableNames(databaseName(), showSystemTables(),
                           !dbe::isServerDatabase(databaseName()));
}

QStringList TSQBEngineDBE::readFieldNames(const QString &tableName)
{
    return dbe::fieldNames(databaseName(), tableName);
}

void TSQBEngineDBE::openResult(const QStringList &sql)
{
    // Closing first means the new SQL text and database name are set on a closed query and then
    // run against the current databaseName().
    m_query->close();
    m_query->setDatabaseName(databaseName());
    m_query->setSql(sql);
    m_query->open();
}

void TSQBEngineDBE::closeResult()
{
    m_query->close();
    m_query->setSql({});
}

bool TSQBEngineDBE::isResultOpen() const
{
    return m_query->isActive();
}

QAbstractItemModel *TSQBEngineDBE::resultModel()
{
    return m_model.get();
}

void TSQBEngineDBE::saveResults(const QString &fileName)
{
    if (!isResultOpen())
        throw VortiqError(QStringLiteral("Data is not selected. Please, run query."));
    // Directory and bare name are passed apart; for example, "/data/out.csv" gives "/data" and
    // "out.csv".
    const QFileInfo file(fileName);
    dbe::copyToTable(*m_query, file.absolutePath(), file.fileName());
}

} // namespace vq
