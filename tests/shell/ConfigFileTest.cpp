/*
 * Tests how the configuration file holding the report protection settings is found, read and
 * written. ConfigFile::locate finds the file in a folder by name, regardless of letter case. A
 * ConfigFile built on that folder reads and writes the administrator password and the protection
 * flag in the file's data section, both stored scrambled. Each test gets a fresh temporary folder
 * from the fixture, and dir() ends in a slash, the form locate and the constructor are given here.
 */
#include "shell/ConfigFile.h"

#include "kernel/VortiqError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vq::ConfigFile;

namespace {

// A failed open records a fatal failure but, being inside a helper, returns only from this
// function. Opening for writing replaces any earlier content.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, so a comparison fails instead of crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ConfigFileTest : public testing::Test
{
protected:
    QString dir() const { return m_dir.path() + u'/'; }
    QString file(const QString &name) const { return dir() + name; }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ConfigFileTest, FoundWhateverTheLetterCaseOfItsName)
{
    for (const char *name : {"Config.ini", "config.ini", "CONFIG.INI", "cOnFiG.iNi"}) {
        // Each spelling gets its own folder, since with two spellings side by side the exact name
        // would win.
        QTemporaryDir d;
        writeFile(d.filePath(QString::fromLatin1(name)), "[Dados]\r\n");
        EXPECT_EQ(ConfigFile::locate(d.path() + u'/'), d.filePath(QString::fromLatin1(name)))
            << name;
    }
}

TEST_F(ConfigFileTest, OtherNamesAndFoldersDoNotCount)
{
    writeFile(file(QStringLiteral("Config.ini.bak")), "");
    writeFile(file(QStringLiteral("Config.in")), "");
    writeFile(file(QStringLiteral("MyConfig.ini")), "");
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("config.ini")));
    EXPECT_EQ(ConfigFile::locate(dir()), QString());
    EXPECT_EQ(ConfigFile::locate(dir() + QStringLiteral("missing/")), QString());
}

TEST_F(ConfigFileTest, TheExactNameWinsOverOtherSpellings)
{
    writeFile(file(QStringLiteral("CONFIG.INI")), "");
    writeFile(file(QStringLiteral("Config.ini")), "");
    writeFile(file(QStringLiteral("config.ini")), "");
    EXPECT_EQ(ConfigFile::locate(dir()), file(QStringLiteral("Config.ini")));
}

TEST_F(ConfigFileTest, SettingsAreReadUnscrambled)
{
    // Section and key names are matched without regard to case. The scrambled values are expected
    // to read back as the plain text asserted below.
    writeFile(file(QStringLiteral("config.ini")), "[dados]\r\nSenha=6@584?2-/<.+2)\r\nATIVO=-\r\n");
    const auto settings = ConfigFile(dir()).readProtectionSettings({});
    EXPECT_EQ(settings.adminPassword, QStringLiteral("KALIMBOTRESVOX"));
    EXPECT_EQ(settings.protectionActive, QStringLiteral("T"));
}

TEST_F(ConfigFileTest, MissingSectionOrKeysKeepTheGivenValues)
{
    writeFile(file(QStringLiteral("Config.ini")), "[Outra]\r\nSenha=6@584\r\n");
    // Each setting the file lacks keeps the value passed in: an empty pair in gives the default
    // pair out, and the given pair comes back unchanged.
    EXPECT_EQ(ConfigFile(dir()).readProtectionSettings({}), ConfigFile::ProtectionSettings());
    const ConfigFile::ProtectionSettings given{QStringLiteral("abc"), QStringLiteral("T")};
    EXPECT_EQ(ConfigFile(dir()).readProtectionSettings(given), given);

    // writeFile truncates, so this round sees a Dados section with only an Ativo key, and the
    // password keeps its given empty value.
    writeFile(file(QStringLiteral("Config.ini")), "[Dados]\r\nAtivo=;\r\n");
    const auto settings = ConfigFile(dir()).readProtectionSettings({});
    EXPECT_EQ(settings.adminPassword, QString());
    EXPECT_EQ(settings.protectionActive, QStringLiteral("F"));
}

TEST_F(ConfigFileTest, WritingStoresBothScrambledInTheExistingFile)
{
    const QString path = file(QStringLiteral("CONFIG.INI"));
    writeFile(path, "[Outra]\r\nchave=valor\r\n");
    ConfigFile(dir()).writeProtectionSettings(
        {QStringLiteral("KALIMBOTRESVOX"), QStringLiteral("F")});
    // The settings go into the file that was found, whatever its spelling. They follow a blank
    // line after the existing content, with CRLF endings.
    EXPECT_EQ(readFile(path),
              QByteArray("[Outra]\r\nchave=valor\r\n\r\n[Dados]\r\nSenha=6@584?2-/<.+2)\r\n"
                         "Ativo=;\r\n"));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Config.ini"))));
}

TEST_F(ConfigFileTest, EveryStorablePasswordComesBackUnchanged)
{
    QString latin1;
    for (int c = 1; c < 256; ++c)
        if (c != 'w') // scrambles to a line break
            latin1 += QChar(char16_t(c));
    const QStringList passwords = {latin1, QStringLiteral(" blanks at both ends "),
                                   QStringLiteral("ttt"), QString()};
    for (const QString &password : passwords) {
        ASSERT_TRUE(ConfigFile::canStore(password));
        // Each round overwrites the settings in the same folder and reads them back through a new
        // ConfigFile.
        ConfigFile(dir()).writeProtectionSettings({password, QStringLiteral("T")});
        const auto back = ConfigFile(dir()).readProtectionSettings({});
        EXPECT_EQ(back.adminPassword, password);
        EXPECT_EQ(back.protectionActive, QStringLiteral("T"));
    }
}

TEST_F(ConfigFileTest, PasswordsThatWouldNotComeBackAreRefusedAndTheFileKept)
{
    const QString path = file(QStringLiteral("Config.ini"));
    writeFile(path, "[Dados]\r\nSenha=6@584?2-/<.+2)\r\nAtivo=;\r\n");
    // One password holds a 'w' and the other a character outside Latin-1, the range covered by the
    // round-trip test above.
    for (const QString &bad : {QStringLiteral("swordfish"), QStringLiteral("\u20ac100")}) {
        EXPECT_FALSE(ConfigFile::canStore(bad));
        EXPECT_THROW(ConfigFile(dir()).writeProtectionSettings({bad, QStringLiteral("F")}),
                     vq::VortiqError);
    }
    // The refused writes leave the file byte for byte as it was.
    EXPECT_EQ(readFile(path), QByteArray("[Dados]\r\nSenha=6@584?2-/<.+2)\r\nAtivo=;\r\n"));
}
