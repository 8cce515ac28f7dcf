#pragma once

#include "sqlbuilder/model/TSQBEngine.h"

#include <memory>

namespace vq {

namespace dbe {
class DataSetModel;
class Query;
} // namespace dbe

// The builder's binding to the database engine: tables and fields through its catalogue, and
// one result query whose database name follows databaseName().
class TSQBEngineDBE : public TSQBEngine
{
    Q_OBJECT

public:
    explicit TSQBEngineDBE(QObject *parent = nullptr);
    ~TSQBEngineDBE() override;

    dbe::Query &resultQuery() const { return *m_query; }

    // The engine's alias names; throws VortiqError when its alias table cannot be read.
    QStringList aliasNames() override;
    void openResult(const QStringList &sql) override;
    void closeResult() override;
    bool isResultOpen() const override;
    QAbstractItemModel *resultModel() override;
    // A ".txt" file name makes a text table, anything else a CSV table, in the file's
    // directory; an existing file is never replaced.
    void saveResults(const QString &fileName) override;

protected:
    // Local tables carry their file extension ("CLIENTES.csv"), server tables none.
    QStringList readTableNames() override;
    QStringList readFieldNames(const QString &tableName) override;

private:
    std::unique_ptr<dbe::Query> m_query;
    std::unique_ptr<dbe::DataSetModel> m_model;
};

} // namespace vq
