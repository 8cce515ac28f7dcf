/*
 * Tests the shell's memory figures, About dialog and help command. Physical memory is shown in
 * kilobytes with the locale's separators. Meminfo-style text parses into total bytes and a load
 * percentage. The dialog keeps the figures formatted when it was built and opens its link through
 * an injected opener, and showHelp either opens the guide through that opener or informs that it
 * is missing.
 */
#include "shell/HelpCommand.h"
#include "shell/MemoryStatus.h"
#include "shell/TAboutDialog.h"

#include "ScriptedMessages.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(MemoryStatusTest, PhysicalMemoryIsShownInKilobytesWithTheLocalesSeparators)
{
    // 1073741824 / 1024 = 1048576 KB, grouped with "." in Brazilian Portuguese and "," in US
    // English.
    const quint64 gigabyte = 1073741824;
    EXPECT_EQ(physicalMemoryText(gigabyte, QLocale(QLocale::Portuguese, QLocale::Brazil)),
              QStringLiteral("1.048.576 KB"));
    EXPECT_EQ(physicalMemoryText(gigabyte, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("1,048,576 KB"));
    // 1536 bytes is 1.5 KB, shown rounded as 2 KB.
    EXPECT_EQ(physicalMemoryText(1536, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("2 KB"));
    EXPECT_EQ(memoryLoadText(37), QStringLiteral("37 %"));
}

TEST(MemoryStatusTest, ReadsTheKernelsFigures)
{
    // Total 1048576 kB × 1024 = 1073741824 bytes. The load uses MemAvailable, not MemFree: 100 −
    // 262144/1048576 × 100 = 75.
    const auto status = parseMemInfo("MemTotal:        1048576 kB\n"
                                     "MemFree:          100000 kB\n"
                                     "MemAvailable:     262144 kB\n");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->totalPhysicalBytes, 1073741824u);
    EXPECT_EQ(status->loadPercent, 75);
    // Text without the figures, or a zero total, yields no status.
    EXPECT_FALSE(parseMemInfo("nonsense"));
    EXPECT_FALSE(parseMemInfo("MemTotal: 0 kB\n"));
    EXPECT_TRUE(readMemoryStatus()); // this machine's own
}

TEST(AboutDialogTest, ShowsTheFiguresTakenWhenItWasMadeAndOpensTheLink)
{
    // The locale is set only while the dialog is built; the labels keep the Brazilian format after
    // the reset.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const MemoryStatus status{1073741824, 42};
    QList<QUrl> opened;
    // The opener records the URL instead of launching anything and reports success.
    TAboutDialog about(&status, [&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("SOBRE VORTIQ "));
    EXPECT_EQ(about.physicalMemoryLabel()->text(), QStringLiteral("1.048.576 KB"));
    EXPECT_EQ(about.memoryLoadLabel()->text(), QStringLiteral("42 %"));
    // Showing again after hiding leaves the labels as they were built.
    about.show();
    about.hide();
    about.show();
    EXPECT_EQ(about.physicalMemoryLabel()->text(), QStringLiteral("1.048.576 KB"));
    // The link goes to the opener as webAddress, and the dialog stays open.
    about.openLink();
    EXPECT_EQ(opened, QList<QUrl>{TAboutDialog::webAddress()});
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.linkLabel()->accessibleName().isEmpty());
}

TEST(HelpCommandTest, OpensTheGuideOrSaysItIsMissing)
{
    QTemporaryDir dir;
    // The program folder is passed with a trailing slash.
    const QString programDir = dir.path() + u'/';
    ScriptedMessages messages;
    QList<QUrl> opened;
    const auto open = [&](const QUrl &url) {
        opened.append(url);
        return true;
    };

    // Without the guide, one Inform message is shown and nothing is opened.
    showHelp(programDir, messages, open);
    EXPECT_EQ(messages.texts(ScriptedMessages::Kind::Inform),
              QStringList{QStringLiteral("Arquivo de ajuda não foi localizado!.")});
    EXPECT_TRUE(opened.isEmpty());

    // An empty file with the help file's name is enough for the guide to be opened.
    QFile guide(dir.filePath(QString::fromUtf16(kHelpFileName)));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.close();
    messages.clear();
    showHelp(programDir, messages, open);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(guide.fileName())});

    QFile::remove(guide.fileName()); // deleted while the program runs
    showHelp(programDir, messages, open);
    // The second call showed nothing, so after the removal there is exactly one Inform message
    // again.
    EXPECT_EQ(messages.texts(ScriptedMessages::Kind::Inform).size(), 1);
}

} // namespace
} // namespace vq
