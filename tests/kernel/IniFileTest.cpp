/*
 * Checks IniFile: keys and sections match ignoring case, bytes are kept as Latin-1, writes replace
 * or append, and a file round trip keeps key order.
 */
#include "kernel/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using vq::IniFile;

TEST(IniFile, ReadsKeysIgnoringCaseAndKeepsLatin1Bytes)
{
    IniFile ini;
    // High bytes must come back as the same Latin-1 characters, one character per byte.
    ini.fromBytes("[Dados]\r\nSenha=\xe9\xfe\x01\r\nATIVO=T\r\n");
    EXPECT_EQ(ini.readString("dados", "senha"), QString::fromLatin1("\xe9\xfe\x01"));
    EXPECT_EQ(ini.readString("Dados", "Ativo"), "T");
    EXPECT_EQ(ini.readString("Dados", "Outro", "x"), "x");
    EXPECT_EQ(ini.readString("Nada", "Senha", "d"), "d");
}

TEST(IniFile, WriteReplacesAndAppendsThenRoundTripsThroughAFile)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("a.ini"));
    // A missing file loads as an empty file rather than throwing.
    ini.load(); // missing file reads as empty
    EXPECT_TRUE(ini.sections().isEmpty());
    ini.writeString("Dados", "Senha", QString::fromLatin1("\x80\xff"));
    ini.writeString("Dados", "Ativo", "F");
    // Section and key match ignoring case, so this replaces the value written just above and keeps
    // the first spelling and position.
    ini.writeString("dados", "ativo", "T");
    ini.save();

    IniFile again(dir.filePath("a.ini"));
    again.load();
    EXPECT_EQ(again.keys("Dados"), QStringList({"Senha", "Ativo"}));
    EXPECT_EQ(again.readString("Dados", "Ativo"), "T");
    EXPECT_EQ(again.readString("Dados", "Senha"), QString::fromLatin1("\x80\xff"));
}

TEST(IniFile, SaveIntoMissingFolderThrowsAndCommentsAreSkipped)
{
    IniFile ini("/nonexistent-folder/x.ini");
    ini.writeString("a", "b", "c");
    EXPECT_ANY_THROW(ini.save());
    // A ';' line and a key before any section are skipped; the key is matched after trimming, but
    // the value keeps its spaces.
    ini.fromBytes("; comment\nstray=1\n[S]\nk = v \n");
    EXPECT_FALSE(ini.hasKey("S", "stray"));
    EXPECT_EQ(ini.readString("S", "k"), " v ");
}
