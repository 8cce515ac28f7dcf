/*
 * Runs the startup sequence against a temporary program directory and a temporary alias table,
 * whose location reaches the sequence through VORTIQ_DBE_CONFIG. Each test writes or omits a
 * configuration file, starts, and checks the outcome, the messages, the run state, the splash
 * count and the demonstration alias. The program directory is set even when the run ends. A
 * missing configuration ends the run before any splash, and the demonstration alias is added only
 * when no alias of that name, in any case, exists.
 */
#include "shell/StartupSequence.h"

#include "ScriptedMessages.h"
#include "dbe/AliasTable.h"
#include "shell/RunState.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vq::ScriptedMessages;
using vq::StartupOutcome;
using vq::dbe::AliasTable;

namespace {

// A program directory and an alias table of its own (through VORTIQ_DBE_CONFIG), both
// temporary.
class StartupSequenceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // The directory ends in a separator, the form programDirOf returns.
        m_programDir = m_home.filePath(QStringLiteral("prog")) + u'/';
        ASSERT_TRUE(QDir().mkpath(m_programDir));
        m_aliasPath = m_home.filePath(QStringLiteral("dbe.ini"));
        // The variable points the sequence's alias table at this temporary file; TearDown removes
        // it again.
        qputenv("VORTIQ_DBE_CONFIG", m_aliasPath.toLocal8Bit());
    }
    void TearDown() override { qunsetenv("VORTIQ_DBE_CONFIG"); }

    void writeConfig(const QByteArray &bytes, const QString &name = QStringLiteral("Config.ini"))
    {
        QFile file(m_programDir + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    StartupOutcome start()
    {
        AliasTable aliases;
        // Each start gets a fresh AliasTable, and the splash callback only counts its calls.
        return vq::runStartupSequence(m_state, m_programDir, m_messages, aliases,
                                      [this] { ++m_splashes; });
    }

    std::optional<vq::dbe::Alias> demoAlias() const
    {
        // Reads the table anew from disk, so the result shows only what was saved.
        AliasTable aliases(m_aliasPath);
        aliases.load();
        return aliases.find(QStringLiteral("ReportDemo"));
    }

    QTemporaryDir m_home;
    QString m_programDir;
    QString m_aliasPath;
    vq::RunState m_state;
    ScriptedMessages m_messages;
    int m_splashes = 0;
};

} // namespace

TEST(ProgramDir, IsTheExecutablesDirectoryWithASeparator)
{
    EXPECT_EQ(vq::programDirOf(QStringLiteral("/opt/vortiq/bin/vortiq")),
              QStringLiteral("/opt/vortiq/bin/"));
    // A root-level executable gives just the root, and a bare name resolves against the current
    // directory.
    EXPECT_EQ(vq::programDirOf(QStringLiteral("/vortiq")), QStringLiteral("/"));
    EXPECT_EQ(vq::programDirOf(QStringLiteral("vortiq")), QDir::currentPath() + u'/');
}

TEST_F(StartupSequenceTest, WithoutConfigurationFileTheProgramEndsAfterTheMessage)
{
    // lastWasNew starts true so the test can see that the sequence clears it even when the run
    // ends early.
    m_state.lastWasNew = true;
    EXPECT_EQ(start(), StartupOutcome::Terminate);
    EXPECT_EQ(m_messages.shown(),
              QList<ScriptedMessages::Shown>(
                  {{ScriptedMessages::Kind::Inform,
                    QStringLiteral("Arquivo Config.ini não foi localizado!.")}}));
    EXPECT_EQ(m_state.programDir, m_programDir);
    EXPECT_FALSE(m_state.lastWasNew);
    EXPECT_EQ(m_splashes, 0);
    // Ending early also means the alias table is never written.
    EXPECT_FALSE(QFile::exists(m_aliasPath));
}

TEST_F(StartupSequenceTest, AConfigurationWithoutSectionDadosStartsUnprotected)
{
    // The file name is lower case and the password sits outside section Dados. The file is still
    // found, and both settings stay empty with protection off and no message shown.
    writeConfig("; nothing here\r\n[Outra]\r\nSenha=6@584?2-/<.+2)\r\n",
                QStringLiteral("config.ini"));
    EXPECT_EQ(start(), StartupOutcome::Continue);
    EXPECT_TRUE(m_messages.shown().isEmpty());
    EXPECT_EQ(m_state.adminPassword, QString());
    EXPECT_EQ(m_state.protectionActive, QString());
    EXPECT_FALSE(m_state.isProtectionActive());
    EXPECT_EQ(m_splashes, 1);
}

TEST_F(StartupSequenceTest, ReadsTheFactorySettings)
{
    writeConfig("[Dados]\r\nSenha=6@584?2-/<.+2)\r\nAtivo=;\r\n");
    EXPECT_EQ(start(), StartupOutcome::Continue);
    EXPECT_EQ(m_state.adminPassword, QStringLiteral("KALIMBOTRESVOX"));
    EXPECT_EQ(m_state.protectionActive, QStringLiteral("F"));
    EXPECT_FALSE(m_state.isProtectionActive());
}

TEST_F(StartupSequenceTest, TheDemonstrationAliasIsAddedOnceAndSavedOnce)
{
    // The hyphen is the scrambled form of T, so protection reads as on.
    writeConfig("[Dados]\r\nAtivo=-\r\n");
    ASSERT_EQ(start(), StartupOutcome::Continue);
    EXPECT_TRUE(m_state.isProtectionActive());
    const auto alias = demoAlias();
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->path, m_programDir + QStringLiteral("DATA"));
    EXPECT_EQ(alias->driverType, QStringLiteral("STANDARD"));

    // A save on the second start would give the file a new time.
    const QDateTime old(QDate(2001, 1, 1), QTime(0, 0));
    {
        QFile file(m_aliasPath);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QByteArray bytes = [&] {
        QFile f(m_aliasPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // After the second start both the time and the bytes are unchanged, so the alias was neither
    // added nor saved again.
    ASSERT_EQ(start(), StartupOutcome::Continue);
    EXPECT_EQ(QFileInfo(m_aliasPath).lastModified(), old);
    QFile again(m_aliasPath);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);
    EXPECT_TRUE(m_messages.shown().isEmpty());
}

TEST_F(StartupSequenceTest, AnExistingAliasIsNotCorrected)
{
    writeConfig("[Dados]\r\n");
    AliasTable aliases(m_aliasPath);
    // An alias whose name differs only in case and points elsewhere counts as the demonstration
    // alias and keeps its path.
    aliases.addStandardAlias(QStringLiteral("reportdemo"), QStringLiteral("/elsewhere"),
                             QStringLiteral("STANDARD"));
    aliases.save();
    ASSERT_EQ(start(), StartupOutcome::Continue);
    const auto alias = demoAlias();
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->path, QStringLiteral("/elsewhere"));
}

TEST_F(StartupSequenceTest, AnErrorIsShownAndStartUpGoesOn)
{
    writeConfig("[Dados]\r\nSenha=6@584?2-/<.+2)\r\n");
    // The alias table's folder cannot be created: a file is in its way.
    QFile blocker(m_home.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Placing the table under an ordinary file makes its folder impossible to create.
    qputenv("VORTIQ_DBE_CONFIG", (blocker.fileName() + QStringLiteral("/dbe.ini")).toLocal8Bit());

    // The failure shows as one error, and startup still continues.
    EXPECT_EQ(start(), StartupOutcome::Continue);
    EXPECT_EQ(m_messages.texts(ScriptedMessages::Kind::Error).size(), 1);
    // Steps before the failure took effect.
    EXPECT_EQ(m_state.adminPassword, QStringLiteral("KALIMBOTRESVOX"));
    EXPECT_EQ(m_splashes, 1);
}
