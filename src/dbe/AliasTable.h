#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vq::dbe {

// One database alias: a name the user picks, where the data lives and which driver reads it.
// The path's meaning depends on the driver: a directory for "STANDARD", a file for "SQLITE",
// "host=... port=... dbname=... user=..." for "POSTGRESQL" (never a password).
struct Alias
{
    QString name;
    QString path;
    QString driverType;

    // The alias list's fields: "NAME", "PHYNAME" and "DBTYPE" (letter case ignored).
    static const QStringList &fieldNames();
    // Throws VortiqError for a field name that is not one of fieldNames().
    QString fieldValue(const QString &fieldName) const;

    bool operator==(const Alias &other) const = default;
};

// The engine's persistent alias table, kept in its own INI file: one section per alias with
// the keys "TYPE" and "PATH". Names match without regard to letter case. Texts are stored
// as UTF-8; a hand-edited file in Latin-1 still reads.
class AliasTable
{
public:
    // $VORTIQ_DBE_CONFIG when set, else dbe.ini in the user's Vortiq configuration folder.
    static QString defaultConfigPath();

    explicit AliasTable(QString path = defaultConfigPath());

    const QString &path() const { return m_path; }

    // Reads the file; a missing file is an empty table. Throws VortiqError when it exists
    // but cannot be read.
    void load();
    // Writes the whole table (creating the folder when needed) through a temporary file, so a
    // failed save leaves the old file intact. Throws VortiqError on failure.
    void save() const;

    bool contains(const QString &name) const;
    std::optional<Alias> find(const QString &name) const;
    // The first alias whose path equals `path` without regard to letter case.
    std::optional<Alias> findByPath(const QString &path) const;
    QList<Alias> aliases() const { return m_aliases; }
    QStringList aliasNames() const;

    // Adds an alias in memory (save() makes it persist). Throws VortiqError when the name is
    // taken or unusable, the driver type is empty, or the path holds a password.
    void addStandardAlias(const QString &name, const QString &path, const QString &driverType);
    // Returns false when there was no such alias.
    bool removeAlias(const QString &name);

private:
    QString m_path;
    QList<Alias> m_aliases;
};

} // namespace vq::dbe
