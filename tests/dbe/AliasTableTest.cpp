/*
 * Tests the alias table, which keeps named database paths with a driver type in an INI file. Each
 * test works in a fresh QTemporaryDir. A table is filled with addStandardAlias or load and written
 * with save, and a second instance reads it back to check what persisted. Names and paths match
 * without regard to case, invalid aliases throw VortiqError, and unrelated INI sections survive a
 * save.
 */
#include "dbe/AliasTable.h"

#include "kernel/IniFile.h"
#include "kernel/VortiqError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vq::VortiqError;
using vq::dbe::Alias;
using vq::dbe::AliasTable;

class AliasTableTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // The nested folders do not exist at first, so the first test needs save to create them.
    QString configPath() const { return dir.filePath("sub/folder/dbe.ini"); }
};

TEST_F(AliasTableTest, AddedAliasesPersistAndMatchWithoutCase)
{
    AliasTable table(configPath());
    table.load(); // a missing file is an empty table
    EXPECT_TRUE(table.aliases().isEmpty());
    table.addStandardAlias("ReportDemo", "/opt/vortiq/DATA", "STANDARD");
    const QString paulista = QString::fromUtf8("Relatórios São Paulo");
    // A non-ASCII name and path must survive the round trip through the file.
    table.addStandardAlias(paulista, QString::fromUtf8("/dados/报表"), "SQLITE");
    table.save();

    AliasTable again(configPath());
    again.load();
    ASSERT_EQ(again.aliases().size(), 2);
    EXPECT_TRUE(again.contains("reportdemo"));
    EXPECT_EQ(again.find("REPORTDEMO"), (Alias{"ReportDemo", "/opt/vortiq/DATA", "STANDARD"}));
    const auto other = again.find(QString::fromUtf8("relatórios são paulo"));
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->path, QString::fromUtf8("/dados/报表"));
    // findByPath ignores case in the path as well.
    EXPECT_EQ(again.findByPath("/OPT/VORTIQ/data")->name, "ReportDemo");
    EXPECT_FALSE(again.find("Outro").has_value());
    // The names come back in the order they were added. Sorted order would put the São Paulo name
    // first.
    EXPECT_EQ(again.aliasNames(), (QStringList{"ReportDemo", paulista}));
}

TEST_F(AliasTableTest, ListFieldsNameTheAliasParts)
{
    const Alias a{"Demo", "/d", "STANDARD"};
    // fieldValue takes these names in any case. An unknown name such as PATH throws.
    EXPECT_EQ(Alias::fieldNames(), (QStringList{"NAME", "PHYNAME", "DBTYPE"}));
    EXPECT_EQ(a.fieldValue("NAME"), "Demo");
    EXPECT_EQ(a.fieldValue("phyname"), "/d");
    EXPECT_EQ(a.fieldValue("DBTYPE"), "STANDARD");
    EXPECT_THROW(a.fieldValue("PATH"), VortiqError);
}

// Every refused row must leave the table with only Demo. The refused rows are a same name in
// another case, an empty name, a bracket or line break in the name, a line break in the path, a
// blank driver type, and a connection string that holds a password.
TEST_F(AliasTableTest, RefusesDuplicatesBadNamesAndPasswords)
{
    AliasTable table(configPath());
    table.addStandardAlias("Demo", "/d", "STANDARD");
    const struct
    {
        const char *why;
        QString name, path, type;
    } rows[] = {
        {"same name in other case", "DEMO", "/x", "STANDARD"},
        {"empty name", "", "/x", "STANDARD"},
        {"section bracket", "a]b", "/x", "STANDARD"},
        {"line break in name", "a\nb", "/x", "STANDARD"},
        {"line break in path", "P", "/x\r\n[Evil]", "STANDARD"},
        {"no driver", "P", "/x", " "},
        {"password in path", "Pg", "host=h dbname=d user=u password=secret", "POSTGRESQL"},
    };
    for (const auto &row : rows)
        EXPECT_THROW(table.addStandardAlias(row.name, row.path, row.type), VortiqError) << row.why;
    EXPECT_EQ(table.aliases().size(), 1);
}

TEST_F(AliasTableTest, ReadsHandEditedLatin1AndSkipsSectionsWithoutType)
{
    QFile file(dir.filePath("dbe.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A hand-written Latin-1 file with CRLF line ends. The Opcoes section has no TYPE and is
    // skipped, so only Café becomes an alias.
    file.write("[Opcoes]\r\nX=1\r\n[Caf\xe9]\r\nTYPE=STANDARD\r\nPATH=/dados/caf\xe9\r\n");
    file.close();
    AliasTable table(dir.filePath("dbe.ini"));
    table.load();
    ASSERT_EQ(table.aliases().size(), 1);
    EXPECT_EQ(table.aliases().first().name, QString::fromUtf8("Café"));
    EXPECT_EQ(table.aliases().first().path, QString::fromUtf8("/dados/café"));
}

TEST_F(AliasTableTest, DefaultPathFollowsTheEnvironment)
{
    // VORTIQ_DBE_CONFIG overrides the default path. Without it, the path ends in Vortiq/dbe.ini.
    qputenv("VORTIQ_DBE_CONFIG", "/tmp/somewhere/x.ini");
    EXPECT_EQ(AliasTable::defaultConfigPath(), "/tmp/somewhere/x.ini");
    qunsetenv("VORTIQ_DBE_CONFIG");
    EXPECT_TRUE(AliasTable::defaultConfigPath().endsWith("/Vortiq/dbe.ini"));
}

TEST_F(AliasTableTest, RemovedAliasIsGoneAfterSaveAndOtherSettingsStay)
{
    QDir().mkpath(dir.filePath("sub/folder"));
    QFile file(configPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Opcoes]\r\nCache=1\r\n");
    file.close();
    AliasTable table(configPath());
    table.load();
    table.addStandardAlias("A", "/a", "STANDARD");
    table.addStandardAlias("B", "/b", "STANDARD");
    // removeAlias matches the name without case and returns false when nothing was removed.
    EXPECT_TRUE(table.removeAlias("a"));
    EXPECT_FALSE(table.removeAlias("a"));
    table.save();
    AliasTable again(configPath());
    again.load();
    EXPECT_EQ(again.aliasNames(), QStringList{"B"});
    // The file is read back with IniFile directly to show that save keeps the section that is not
    // an alias.
    vq::IniFile ini(configPath());
    ini.load();
    EXPECT_EQ(ini.readString("Opcoes", "Cache"), "1");
}
