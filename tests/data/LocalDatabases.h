#pragma once

#include "dbe/AliasTable.h"
#include "dbe/Session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Local databases in a private folder and an alias table naming them, installed as the
// engine's alias table for the test:
//   "Vendas"  a folder with the tables CLIENTES (3 rows) and PEDIDOS (2 rows)
//   "Vazio"   a folder without tables
//   "Sumiu"   a folder that does not exist
//   "Remoto"  a server alias (never reached by these tests)
class LocalDatabases : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_vendas = folder(QStringLiteral("Vendas"));
        m_vazio = folder(QStringLiteral("Vazio"));
        m_sumiu = m_root.filePath(QStringLiteral("Sumiu"));
        m_other = folder(QStringLiteral("Outro"));
        write(m_vendas + QStringLiteral("/CLIENTES.csv"), "CODIGO,NOME\n1,Ana\n2,Bia\n3,Caio\n");
        write(m_vendas + QStringLiteral("/PEDIDOS.csv"), "NUMERO,CLIENTE\n10,1\n11,3\n");
        write(m_other + QStringLiteral("/ITENS.csv"), "ITEM\n1\n");

        m_hadConfig = qEnvironmentVariableIsSet("VORTIQ_DBE_CONFIG");
        m_previousConfig = qgetenv("VORTIQ_DBE_CONFIG");
        const QString config = m_root.filePath(QStringLiteral("dbe.ini"));
        qputenv("VORTIQ_DBE_CONFIG", config.toUtf8());
        vq::dbe::AliasTable aliases(config);
        aliases.addStandardAlias(QStringLiteral("Vendas"), m_vendas, QStringLiteral("STANDARD"));
        aliases.addStandardAlias(QStringLiteral("Vazio"), m_vazio, QStringLiteral("standard"));
        aliases.addStandardAlias(QStringLiteral("Sumiu"), m_sumiu, QStringLiteral("STANDARD"));
        aliases.addStandardAlias(QStringLiteral("Remoto"),
                                 QStringLiteral("host=127.0.0.1 port=1 dbname=x user=y"),
                                 QStringLiteral("POSTGRESQL"));
        aliases.save();
    }

    void TearDown() override
    {
        // Open databases are cached by name; the next test's folders are new ones.
        vq::dbe::Session::instance().closeAll();
        if (m_hadConfig)
            qputenv("VORTIQ_DBE_CONFIG", m_previousConfig);
        else
            qunsetenv("VORTIQ_DBE_CONFIG");
    }

    QString folder(const QString &name) const
    {
        QDir(m_root.path()).mkpath(name);
        return m_root.filePath(name);
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_root;
    QString m_vendas;
    QString m_vazio;
    QString m_sumiu;
    QString m_other;
    bool m_hadConfig = false;
    QByteArray m_previousConfig;
};
