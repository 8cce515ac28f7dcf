/*
 * Reads and writes the two protection settings in the program directory's configuration file
 * through IniFile. Each value passes through scrambleText on the way in and on the way out. Every
 * read or write locates the file again. It loads the whole file before writing, so other sections
 * and keys survive a save.
 */
#include "shell/ConfigFile.h"

#include "kernel/IniFile.h"
#include "kernel/VortiqError.h"
#include "shell/ScrambleText.h"

#include <QDir>

namespace vq {

namespace {

const QString kSection = QStringLiteral("Dados");
const QString kPasswordKey = QStringLiteral("Senha");
const QString kActiveKey = QStringLiteral("Ativo");
const QString kFileName = QStringLiteral("Config.ini");

} // namespace

QString ConfigFile::locate(const QString &programDir)
{
    const QDir dir(programDir);
    // On a case-sensitive file system several spellings may exist side by side.
    QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // compare() returns nonzero for a name that differs from "Config.ini" ignoring case, so only
    // case-insensitive matches stay. For example, "CONFIG.INI" stays and "Config.bak" is removed.
    names.removeIf([](const QString &n) { return n.compare(kFileName, Qt::CaseInsensitive); });
    if (names.isEmpty())
        return {};
    // Without the exact spelling, the first match in the directory's name order is used.
    const QString name = names.contains(kFileName) ? kFileName : names.constFirst();
    return dir.filePath(name);
}

ConfigFile::ConfigFile(QString programDir) : m_programDir(std::move(programDir)) {}

bool ConfigFile::canStore(const QString &value)
{
    for (QChar ch : value)
        if (ch.unicode() > 0xFF)
            return false;
    return !scrambleText(value).contains(u'\n');
}

QString ConfigFile::path() const
{
    const QString found = locate(m_programDir);
    // When no file exists, the path names "Config.ini" in the program directory, so the first
    // write creates it there.
    return found.isEmpty() ? QDir(m_programDir).filePath(kFileName) : found;
}

ConfigFile::ProtectionSettings ConfigFile::readProtectionSettings(
    const ProtectionSettings &defaults) const
{
    IniFile ini(path());
    ini.load();
    // A missing key reads as the given value, which must come out of unscrambling unchanged.
    const auto read = [&](const QString &key, const QString &given) {
        return scrambleText(ini.readString(kSection, key, scrambleText(given)));
    };
    return {read(kPasswordKey, defaults.adminPassword),
            read(kActiveKey, defaults.protectionActive)};
}

void ConfigFile::writeProtectionSettings(const ProtectionSettings &settings) const
{
    // Both values are checked before the file is loaded, so a refused value leaves the file
    // untouched.
    if (!canStore(settings.adminPassword) || !canStore(settings.protectionActive))
        throw VortiqError(QStringLiteral("A senha contém caracteres que não podem ser gravados!."));
    IniFile ini(path());
    ini.load();
    ini.writeString(kSection, kPasswordKey, scrambleText(settings.adminPassword));
    ini.writeString(kSection, kActiveKey, scrambleText(settings.protectionActive));
    ini.save();
}

} // namespace vq
