#pragma once

#include "dbe/Query.h"
#include "dbe/Session.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// An open query over a small table of the local driver in a private folder, with the fields
// NOME, CIDADE and VALOR; the engine's configuration is private to the test too.
class DemoQuery
{
public:
    DemoQuery()
    {
        EXPECT_TRUE(m_folder.isValid());
        qputenv("VORTIQ_DBE_CONFIG", m_folder.filePath("dbe.ini").toUtf8());
        QFile table(m_folder.filePath("CLIENTES.csv"));
        EXPECT_TRUE(table.open(QIODevice::WriteOnly));
        table.write("NOME,CIDADE,VALOR\nAna,Recife,10\nBruno,Natal,20\n");
    }
    ~DemoQuery()
    {
        vq::dbe::Session::instance().closeAll();
        qunsetenv("VORTIQ_DBE_CONFIG");
    }

    std::unique_ptr<vq::dbe::Query> open() const
    {
        auto query = std::make_unique<vq::dbe::Query>();
        query->setDatabaseName(m_folder.path());
        query->setSqlText(QStringLiteral("SELECT * FROM CLIENTES"));
        query->open();
        return query;
    }

private:
    QTemporaryDir m_folder;
};
