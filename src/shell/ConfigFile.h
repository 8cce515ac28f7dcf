#pragma once

#include <QString>

namespace vq {

// The program's configuration file "Config.ini" in the program directory: section "Dados" with
// the scrambled protection settings "Senha" and "Ativo". Nothing else is read or written.
class ConfigFile
{
public:
    struct ProtectionSettings
    {
        QString adminPassword;
        QString protectionActive;
        bool operator==(const ProtectionSettings &) const = default;
    };

    // The existing file in programDir named "config.ini" in any letter case, or an empty text
    // when there is none. "Config.ini" itself wins when several names match.
    static QString locate(const QString &programDir);

    explicit ConfigFile(QString programDir);

    // Whether a clear value comes back unchanged after a write and a read: its characters must
    // be 8-bit and its scrambled form must not hold a line break.
    static bool canStore(const QString &value);

    // Reads and unscrambles both settings; a missing key keeps the value given in defaults.
    // Throws VortiqError when the file exists but cannot be read.
    ProtectionSettings readProtectionSettings(const ProtectionSettings &defaults) const;
    // Scrambles and writes "Senha", then "Ativo", keeping the rest of the file. Throws
    // VortiqError when a value cannot be stored (see canStore()) or the file cannot be
    // written; the file is then left as it was.
    void writeProtectionSettings(const ProtectionSettings &settings) const;

private:
    QString path() const;

    QString m_programDir;
};

} // namespace vq
