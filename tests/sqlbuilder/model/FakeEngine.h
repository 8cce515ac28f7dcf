#pragma once

#include "kernel/VortiqError.h"
#include "sqlbuilder/model/TSQBEngine.h"

#include <QStandardItemModel>

#include <utility>

// A binding over tables kept in memory, so that the builder can be tested without a database.
// Table names and fields are whatever the test gives; a table name not given fails to open.
class FakeEngine : public vq::TSQBEngine
{
public:
    QList<std::pair<QString, QStringList>> tables; // in the database's table order
    QStringList aliases{QStringLiteral("ReportDemo"), QStringLiteral("Vendas")};
    bool failListing = false;
    QStringList openedSql;
    int openCount = 0;
    QStringList savedFiles;

    void addTable(const QString &name, const QStringList &fields) { tables.append({name, fields}); }

    QStringList aliasNames() override { return aliases; }
    void openResult(const QStringList &sql) override
    {
        if (sql.join(u' ').contains(QStringLiteral("erro")))
            throw vq::VortiqError(QStringLiteral("Erro de sintaxe no SQL."));
        openedSql = sql;
        ++openCount;
        m_open = true;
        m_result.clear();
        m_result.setColumnCount(1);
        m_result.appendRow(new QStandardItem(QStringLiteral("linha")));
    }
    void closeResult() override
    {
        m_open = false;
        m_result.clear();
    }
    bool isResultOpen() const override { return m_open; }
    QAbstractItemModel *resultModel() override { return &m_result; }
    void saveResults(const QString &fileName) override { savedFiles.append(fileName); }

protected:
    QStringList readTableNames() override
    {
        if (failListing)
            throw vq::VortiqError(QStringLiteral("Banco de dados indisponível."));
        QStringList names;
        for (const auto &t : std::as_const(tables))
            names.append(t.first);
        return names;
    }
    QStringList readFieldNames(const QString &tableName) override
    {
        for (const auto &t : std::as_const(tables))
            if (t.first == tableName)
                return t.second;
        throw vq::VortiqError(QStringLiteral("Tabela %1 não encontrada.").arg(tableName));
    }

private:
    bool m_open = false;
    QStandardItemModel m_result;
};
