#pragma once

#include "dbe/AliasTable.h"
#include "dbe/Session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A private alias table for each test, with "ReportDemo" on the shipped demo data, and a
// scratch directory; the engine's open databases are forgotten afterwards.
class DbeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        qputenv("VORTIQ_DBE_CONFIG", scratch.filePath("dbe.ini").toUtf8());
        addAlias("ReportDemo", demoPath(), "STANDARD");
    }
    void TearDown() override
    {
        vq::dbe::Session::instance().closeAll();
        qunsetenv("VORTIQ_DBE_CONFIG");
    }

    static QString demoPath() { return QStringLiteral(VORTIQ_SOURCE_DIR "/data/DATA"); }

    void addAlias(const QString &name, const QString &path, const QString &type)
    {
        vq::dbe::AliasTable table;
        table.load();
        table.addStandardAlias(name, path, type);
        table.save();
    }

    // A directory under the scratch folder holding the given files (name -> bytes).
    QString makeFolder(const QString &name, const QList<std::pair<QString, QByteArray>> &files)
    {
        const QString path = scratch.filePath(name);
        QDir().mkpath(path);
        for (const auto &[file, bytes] : files)
            writeFile(path + u'/' + file, bytes);
        return path;
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir scratch;
};
